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
set(WEB_PAGE_LINK ${WEB_COMMON_LINK}
  -sENVIRONMENT=web,worker -sASYNCIFY=1 -sASYNCIFY_STACK_SIZE=65536 -sINVOKE_RUN=0 -sEXIT_RUNTIME=1
  -sMODULARIZE=0 -lidbfs.js -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  -sBINARYEN_EXTRA_PASSES=--one-caller-inline-max-function-size=200)

# Only the functions that may be on the stack at a wait are instrumented:
# the same program is linked first with none instrumented and its function
# names kept, scripts/web-asyncify.js reads from it every function from
# which a wait can be reached (through function pointers too), and the page
# is linked with those; the page's program is then checked to unwind in
# each of them, or the build fails.
set(WEB_ASYNCIFY_DIR ${CMAKE_BINARY_DIR}/asyncify)
add_executable(lexitura_call_graph ${CMAKE_SOURCE_DIR}/shell/main.cpp)
target_include_directories(lexitura_call_graph PRIVATE ${CMAKE_BINARY_DIR}/layers/shell)
target_link_libraries(lexitura_call_graph PRIVATE lexitura_shell)
set_target_properties(lexitura_call_graph PROPERTIES OUTPUT_NAME call-graph SUFFIX .js
  RUNTIME_OUTPUT_DIRECTORY ${WEB_ASYNCIFY_DIR})
target_link_options(lexitura_call_graph PRIVATE ${WEB_PAGE_LINK} -sASYNCIFY_REMOVE=[*] --profiling-funcs)
add_custom_command(OUTPUT ${WEB_ASYNCIFY_DIR}/waiting.txt
  COMMAND node ${CMAKE_SOURCE_DIR}/scripts/web-asyncify.js list ${WEB_ASYNCIFY_DIR}/call-graph.wasm
          >${WEB_ASYNCIFY_DIR}/waiting.txt
  DEPENDS lexitura_call_graph ${CMAKE_SOURCE_DIR}/scripts/web-asyncify.js
  COMMENT "Finding the functions that may wait")
add_custom_target(lexitura_waiting DEPENDS ${WEB_ASYNCIFY_DIR}/waiting.txt)
add_dependencies(lexitura lexitura_waiting)

set_target_properties(lexitura PROPERTIES SUFFIX .js)
target_link_options(lexitura PRIVATE ${WEB_PAGE_LINK} -sASYNCIFY_ONLY=@${WEB_ASYNCIFY_DIR}/waiting.txt
  --emit-symbol-map)
set_property(TARGET lexitura APPEND PROPERTY LINK_DEPENDS ${WEB_ASYNCIFY_DIR}/waiting.txt)
add_custom_command(OUTPUT ${WEB_ASYNCIFY_DIR}/checked
  COMMAND node ${CMAKE_SOURCE_DIR}/scripts/web-asyncify.js check $<TARGET_FILE_DIR:lexitura>/lexitura.wasm
  COMMAND ${CMAKE_COMMAND} -E touch ${WEB_ASYNCIFY_DIR}/checked
  DEPENDS lexitura $<TARGET_FILE:lexitura> ${CMAKE_SOURCE_DIR}/scripts/web-asyncify.js
  COMMENT "Checking that every function that may wait can unwind")
add_custom_target(lexitura_unwinds ALL DEPENDS ${WEB_ASYNCIFY_DIR}/checked)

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
  ${CMAKE_SOURCE_DIR}/tools/self_play_game.cpp ${CMAKE_SOURCE_DIR}/tools/novice_player.cpp
  ${CMAKE_SOURCE_DIR}/tools/self_play_pool.cpp
  ${CMAKE_SOURCE_DIR}/tools/self_play_summary.cpp ${CMAKE_SOURCE_DIR}/tools/self_play_setup.cpp
  ${CMAKE_SOURCE_DIR}/tools/self_play_options.cpp ${CMAKE_SOURCE_DIR}/tools/leave_fit.cpp
  ${CMAKE_SOURCE_DIR}/tools/tile_worth.cpp ${CMAKE_SOURCE_DIR}/tools/mid_game_positions.cpp)
target_include_directories(lexitura_selfplay_web PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(lexitura_selfplay_web PUBLIC lexitura_opponent)
add_executable(search_timing_node ${CMAKE_SOURCE_DIR}/tools/search_timing.cpp)
target_link_libraries(search_timing_node PRIVATE lexitura_selfplay_web)
set_target_properties(search_timing_node PROPERTIES OUTPUT_NAME search-timing SUFFIX .js
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/node)
target_link_options(search_timing_node PRIVATE ${WEB_COMMON_LINK} -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
  --pre-js ${CMAKE_SOURCE_DIR}/web/node-environment.js)

# The sealed lines in node, to be held to the desktop's (tests/web/seal_test.sh).
add_executable(seal_probe_node ${CMAKE_SOURCE_DIR}/tests/net/seal_probe.cpp)
target_include_directories(seal_probe_node PRIVATE ${CMAKE_BINARY_DIR}/layers/net)
target_link_libraries(seal_probe_node PRIVATE lexitura_net)
set_target_properties(seal_probe_node PROPERTIES OUTPUT_NAME seal-probe SUFFIX .js
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/node)
target_link_options(seal_probe_node PRIVATE -sENVIRONMENT=node -sEXIT_RUNTIME=1)
