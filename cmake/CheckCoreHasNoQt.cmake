# The core layer (src/core) is shared by the editor, the command-line tool and
# the tests, and must build without Qt. Fails when a core file includes a Qt
# header or a header of the layers above it.
# Run as a script: cmake -DROOT=<source folder> -P CheckCoreHasNoQt.cmake
cmake_policy(SET CMP0057 NEW) # IN_LIST, also when run as a script
if(NOT ROOT)
  set(ROOT ${CMAKE_CURRENT_LIST_DIR}/..)
endif()
# The command-line exporter and the link to the calculator are held to the same
# rule: they build where Qt does not.
file(GLOB_RECURSE core_files ${ROOT}/src/core/*.h ${ROOT}/src/core/*.cpp)
file(GLOB_RECURSE cli_files ${ROOT}/src/cli/*.h ${ROOT}/src/cli/*.cpp ${ROOT}/src/link/*.h
     ${ROOT}/src/link/*.cpp)
set(offences "")
foreach(f ${core_files} ${cli_files})
  if(f IN_LIST core_files)
    set(above "|cli/")
  else()
    set(above "")
  endif()
  file(STRINGS ${f} bad REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]|qt|gui/|app/${above})")
  foreach(line ${bad})
    file(RELATIVE_PATH rel ${ROOT} ${f})
    string(APPEND offences "\n  ${rel}: ${line}")
  endforeach()
endforeach()
if(offences)
  message(FATAL_ERROR "The core (src/core), the command line (src/cli) and the link (src/link) must not include Qt or the window layers:${offences}")
endif()
