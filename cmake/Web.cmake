# The game for a browser and for node, compiled by emscripten. The data is
# not built here: scripts/build-web.sh stages the native build's game folder
# and the fonts, and packs them beside the page.
#   WEB_LIBS    the prefix of zlib, libpng and FreeType built for WebAssembly
#   WEB_DATA    the folder to pack as /game (sys/, img/) and /fonts
set(WEB_LIBS "" CACHE PATH "zlib, libpng and FreeType built for WebAssembly")
list(APPEND CMAKE_FIND_ROOT_PATH ${WEB_LIBS})
set(ZLIB_ROOT ${WEB_LIBS})
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(Freetype REQUIRED)

# No test programs: the tests run the native build, and this one in node.
set(LEXITURA_TESTS OFF)
set(LEXITURA_BENCH OFF)
# shell/ puts the page's program here.
set(GAME_DIR ${CMAKE_BINARY_DIR}/page)

include(cmake/Layers.cmake)
foreach(layer ${LEXITURA_LAYERS})
  add_subdirectory(${layer} ${CMAKE_BINARY_DIR}/lib/${layer})
endforeach()

# The page's game: its frame loop sleeps inside the C++ call stack, so the
# stack is unwound and rewound around every wait (ASYNCIFY). Its files live
# in memory, the player's own folder in IndexedDB (mounted by the page).
set(WEB_COMMON_LINK
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sEXPORTED_RUNTIME_METHODS=FS,callMain,HEAPU8 -sFORCE_FILESYSTEM=1)
set_target_properties(lexitura PROPERTIES SUFFIX .js)
target_link_options(lexitura PRIVATE ${WEB_COMMON_LINK}
  -sENVIRONMENT=web,worker -sASYNCIFY=1 -sASYNCIFY_STACK_SIZE=65536 -sINVOKE_RUN=0 -sEXIT_RUNTIME=1
  -sMODULARIZE=0 -lidbfs.js -sEXPORTED_FUNCTIONS=_main,_malloc,_free)

# The same program for node, with the machine's own files (NODERAWFS): the
# tests run the native tests' scripted games with it and compare.
add_executable(lexitura_node ${CMAKE_SOURCE_DIR}/shell/main.cpp)
target_include_directories(lexitura_node PRIVATE ${CMAKE_BINARY_DIR}/layers/shell)
target_link_libraries(lexitura_node PRIVATE lexitura_shell)
set_target_properties(lexitura_node PROPERTIES OUTPUT_NAME lexitura-node SUFFIX .js
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/node)
target_link_options(lexitura_node PRIVATE ${WEB_COMMON_LINK} -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
  --pre-js ${CMAKE_SOURCE_DIR}/web/node-environment.js)
set_property(TARGET lexitura_node APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/node-environment.js)

# The computer's search timed on the best-move benchmark's positions, for
# node (scripts/web-benchmark.js compares it with the native tools/ one).
add_library(lexitura_selfplay_web STATIC
  ${CMAKE_SOURCE_DIR}/tools/self_play_game.cpp ${CMAKE_SOURCE_DIR}/tools/self_play_pool.cpp
  ${CMAKE_SOURCE_DIR}/tools/self_play_summary.cpp ${CMAKE_SOURCE_DIR}/tools/self_play_setup.cpp
  ${CMAKE_SOURCE_DIR}/tools/self_play_options.cpp ${CMAKE_SOURCE_DIR}/tools/leave_fit.cpp
  ${CMAKE_SOURCE_DIR}/tools/tile_worth.cpp)
target_include_directories(lexitura_selfplay_web PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(lexitura_selfplay_web PUBLIC lexitura_opponent)
add_executable(search_timing_node ${CMAKE_SOURCE_DIR}/tools/search_timing.cpp)
target_link_libraries(search_timing_node PRIVATE lexitura_selfplay_web)
set_target_properties(search_timing_node PROPERTIES OUTPUT_NAME search-timing SUFFIX .js
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/node)
target_link_options(search_timing_node PRIVATE ${WEB_COMMON_LINK} -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
  --pre-js ${CMAKE_SOURCE_DIR}/web/node-environment.js)
