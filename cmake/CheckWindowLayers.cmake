# The window's folders: gui/shared at the bottom includes no other window
# folder; each feature includes gui/shared, itself and the features it is
# built on (below); only gui/mainwindow, which builds the features, includes
# them all, and no feature reaches back into it.
# Run as a script: cmake -DROOT=<source folder> -P CheckWindowLayers.cmake
cmake_policy(SET CMP0057 NEW) # IN_LIST, also when run as a script
set(features about book calculator export i18n problems screen send settings spelling tags)
set(about_builds_on i18n) # the guide in the window's language
set(send_builds_on export) # Send is an export to the cable
set(calculator_builds_on export) # the name Send would give the text
if(NOT ROOT)
  set(ROOT ${CMAKE_CURRENT_LIST_DIR}/..)
endif()
set(offences "")
file(GLOB folders LIST_DIRECTORIES true ${ROOT}/src/gui/*)
foreach(folder ${folders})
  if(NOT IS_DIRECTORY ${folder})
    continue()
  endif()
  get_filename_component(name ${folder} NAME)
  if(name STREQUAL "mainwindow")
    continue()
  elseif(name STREQUAL "shared")
    set(allowed shared)
  elseif(name IN_LIST features)
    set(allowed shared ${name} ${${name}_builds_on})
  else()
    string(APPEND offences "\n  src/gui/${name}: a folder not in the list")
    continue()
  endif()
  file(GLOB files ${folder}/*.h ${folder}/*.cpp)
  foreach(f ${files})
    file(STRINGS ${f} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"gui/")
    foreach(line ${includes})
      string(REGEX REPLACE ".*\"gui/([^/]*)/.*" "\\1" target "${line}")
      if(NOT target IN_LIST allowed)
        file(RELATIVE_PATH rel ${ROOT} ${f})
        string(APPEND offences "\n  ${rel}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(offences)
  message(FATAL_ERROR "A window folder includes one it may not (gui/shared, then the features, then gui/mainwindow):${offences}")
endif()
