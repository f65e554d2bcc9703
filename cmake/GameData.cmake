# Stages the data the game reads at run time into ${GAME_DIR}: the shipped
# files of sys/ and the generated dictionaries and pictures.
file(GLOB_RECURSE SHIPPED_DATA CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/sys/*)
set(STAGED_DATA "")
foreach(data_file ${SHIPPED_DATA})
  add_custom_command(OUTPUT ${GAME_DIR}/${data_file}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/${data_file} ${GAME_DIR}/${data_file}
    DEPENDS ${CMAKE_SOURCE_DIR}/${data_file}
    COMMENT "Staging ${data_file}")
  list(APPEND STAGED_DATA ${GAME_DIR}/${data_file})
endforeach()
add_custom_target(game_data ALL DEPENDS ${STAGED_DATA})
