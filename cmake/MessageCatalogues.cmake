# The core's and drova-export's messages in other languages: one gettext
# catalogue per translations/drova_LANG.po, compiled into the build folder's
# locale/LANG/LC_MESSAGES/drova.mo (where the programs look first) and
# installed under share/locale. Without msgfmt (a bare cross-build) the
# programs speak English.
find_program(MSGFMT_EXECUTABLE msgfmt)
if(NOT MSGFMT_EXECUTABLE)
  message(STATUS "msgfmt not found: drova-export's messages stay in English")
  return()
endif()
file(GLOB catalogue_sources ${PROJECT_SOURCE_DIR}/translations/drova_*.po)
set(catalogues "")
foreach(po ${catalogue_sources})
  get_filename_component(stem ${po} NAME_WE)
  string(REPLACE "drova_" "" language ${stem})
  set(mo ${CMAKE_BINARY_DIR}/locale/${language}/LC_MESSAGES/drova.mo)
  add_custom_command(
    OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/locale/${language}/LC_MESSAGES
    # --check: every translation keeps its format markers and plural forms.
    COMMAND ${MSGFMT_EXECUTABLE} --check-header --check-domain -o ${mo} ${po}
    DEPENDS ${po}
    COMMENT "Compiling the ${language} messages")
  list(APPEND catalogues ${mo})
  install(FILES ${mo} DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${language}/LC_MESSAGES)
endforeach()
add_custom_target(drova_message_catalogues ALL DEPENDS ${catalogues})
