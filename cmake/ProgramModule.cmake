# A part of the program the editor loads when first used (dlopen), so that
# its libraries cost nothing at start-up: a module named OUTPUT.so in the
# build folder beside the programs, of SOURCE over LIBRARY. Only its entry
# point is seen from outside; its copy of the core stays its own.
function(drova_add_program_module target output source library)
  add_library(${target} MODULE ${source})
  target_link_libraries(${target} PRIVATE ${library})
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME ${output} PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}
    CXX_VISIBILITY_PRESET hidden)
  target_link_options(${target} PRIVATE -Wl,--exclude-libs,ALL -Wl,--no-undefined)
endfunction()
