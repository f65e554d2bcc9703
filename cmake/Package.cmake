# The Debian package, by CPack's DEB generator: it packages exactly what
# `cmake --install` puts under /usr, from the build already made, and
# dpkg-shlibdeps works out the libraries' packages from the executable.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lexitura)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "${LEXITURA_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${LEXITURA_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The font is read at run time, not linked, so it is named by hand; so is
# SDL, which the game opens only when it opens a window
# (platform/sdl_library.cpp). 2.0.10 has every entry point the window uses.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-2.0-0 (>= 2.0.10), fonts-dejavu-core")
# The companion panel says what a word played means where these are installed.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "wordnet-base, dict-freedict-ita-eng")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "crossword tile-placement word game for two to four players")
# CPack puts the summary above this as the synopsis line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Lexitura is a word game for two to four players sharing one keyboard or
game controller. Each seat holds a rack of eight tiles drawn from a
shuffled bag; on a turn the player arranges the rack, chooses how many
tiles to lay and in which direction, and places them on the board.
.
Every word a move forms must be in the word list of the game's language,
Italian or English; letters score their values with the premiums of the
squares they land on.")

include(CPack)
