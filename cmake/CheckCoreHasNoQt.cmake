# The core layer (src/core) is shared by the editor, the command-line tool and
# the tests, and must build without Qt. Fails when a core file includes a Qt
# header or a header of the layers above it.
# Run as a script: cmake -DROOT=<source folder> -P CheckCoreHasNoQt.cmake
if(NOT ROOT)
  set(ROOT ${CMAKE_CURRENT_LIST_DIR}/..)
endif()
file(GLOB_RECURSE core_files ${ROOT}/src/core/*.h ${ROOT}/src/core/*.cpp)
set(offences "")
foreach(f ${core_files})
  file(STRINGS ${f} bad REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]|qt|gui/|app/|cli/)")
  foreach(line ${bad})
    file(RELATIVE_PATH rel ${ROOT} ${f})
    string(APPEND offences "\n  ${rel}: ${line}")
  endforeach()
endforeach()
if(offences)
  message(FATAL_ERROR "The core (src/core) must not include Qt or the layers above it:${offences}")
endif()
