# `cmake --install`: the usual layout of a game. Under the prefix: the
# executable in games/, the game folder's data in share/games/lexitura/, the
# menu entry, icons, AppStream metadata, manual page and copyright notes.
# The installed game finds its data from its own place (../share/games/
# lexitura seen from games/), so a DESTDIR tree works once moved.

set(LEXITURA_INSTALL_GAMESDIR games CACHE STRING "Where the executable goes, under the prefix")
set(LEXITURA_INSTALL_DATADIR share/games/lexitura CACHE STRING "Where the game's data goes, under the prefix")
set(LEXITURA_PACKAGE_MAINTAINER "Lexitura developers <lexitura@example.org>"
  CACHE STRING "The maintainer named in the package and its changelog")
set(LEXITURA_APP_ID org.lexitura.Lexitura)

file(RELATIVE_PATH installed_data_from_games
  /prefix/${LEXITURA_INSTALL_GAMESDIR} /prefix/${LEXITURA_INSTALL_DATADIR})
target_compile_definitions(lexitura PRIVATE LEXITURA_INSTALLED_DATA="${installed_data_from_games}")

install(TARGETS lexitura RUNTIME DESTINATION ${LEXITURA_INSTALL_GAMESDIR})

# The data the build staged, each file by name (cmake/GameData.cmake's
# list), so new data files come along without edits here; what a run of the
# build's own game leaves in its folder (a kept game, records, settings,
# screenshots) is the player's and never goes into an install or a package.
foreach(staged ${STAGED_DATA})
  file(RELATIVE_PATH staged_name ${GAME_DIR} ${staged})
  get_filename_component(staged_folder ${staged_name} DIRECTORY)
  install(FILES ${staged} DESTINATION ${LEXITURA_INSTALL_DATADIR}/${staged_folder})
endforeach()

# The fuzz build makes none of the data or the tools.
if(LEXITURA_FUZZ)
  return()
endif()

set(PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)

# The icons, drawn from the board picture the game shows.
add_custom_command(OUTPUT ${PACKAGING_OUT}/icons/hicolor/256x256/apps/${LEXITURA_APP_ID}.png
  COMMAND make_icons ${CMAKE_SOURCE_DIR}/sys/table.txt ${PACKAGING_OUT}/icons ${LEXITURA_APP_ID}
  DEPENDS make_icons ${CMAKE_SOURCE_DIR}/sys/table.txt
  COMMENT "Drawing the desktop icons"
  VERBATIM)

# Debian wants the manual page and the changelog compressed, reproducibly.
configure_file(${PACKAGING_DIR}/changelog.in ${PACKAGING_OUT}/changelog @ONLY)
foreach(compressed lexitura.6 changelog)
  if(compressed STREQUAL "lexitura.6")
    set(source ${PACKAGING_DIR}/lexitura.6)
  else()
    set(source ${PACKAGING_OUT}/changelog)
  endif()
  add_custom_command(OUTPUT ${PACKAGING_OUT}/${compressed}.gz
    COMMAND gzip -9nc ${source} > ${PACKAGING_OUT}/${compressed}.gz
    DEPENDS ${source}
    COMMENT "Compressing ${compressed}")
endforeach()

add_custom_target(install_files ALL DEPENDS
  ${PACKAGING_OUT}/icons/hicolor/256x256/apps/${LEXITURA_APP_ID}.png
  ${PACKAGING_OUT}/lexitura.6.gz
  ${PACKAGING_OUT}/changelog.gz)

install(FILES ${PACKAGING_DIR}/${LEXITURA_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${PACKAGING_DIR}/${LEXITURA_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(DIRECTORY ${PACKAGING_OUT}/icons/hicolor DESTINATION share/icons)
install(FILES ${PACKAGING_OUT}/lexitura.6.gz DESTINATION share/man/man6)
install(FILES ${PACKAGING_DIR}/copyright ${PACKAGING_OUT}/changelog.gz DESTINATION share/doc/lexitura)
install(FILES ${PACKAGING_DIR}/lintian-overrides DESTINATION share/lintian/overrides RENAME lexitura)

include(${CMAKE_SOURCE_DIR}/cmake/Package.cmake)
