# One library per folder, the layers bottom to top. A layer links only the
# layers below it, and its sources see only those folders: each library is
# compiled against a folder of links (build/layers/<layer>/) holding its own
# folder and the ones below, so an include that runs upward fails to build.
# scripts/check-layers.sh names such includes without building.
set(LEXITURA_LAYERS platform core lang game opponent net shell)

# lexitura_layer(<folder> [SOURCES_EXCLUDE file...])
# Creates lexitura_<folder> from the .cpp files of <folder> and its
# subfolders (an excluded file is named by its path inside <folder>), linked
# to the layer just below (and through it to every lower one). A folder
# without sources yet gives an interface library, so the layers above can
# link it already.
function(lexitura_layer folder)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "SOURCES_EXCLUDE")
  list(FIND LEXITURA_LAYERS ${folder} rank)
  if(rank LESS 0)
    message(FATAL_ERROR "lexitura_layer: ${folder} is not one of ${LEXITURA_LAYERS}")
  endif()

  set(view ${CMAKE_BINARY_DIR}/layers/${folder})
  file(MAKE_DIRECTORY ${view})
  foreach(index RANGE ${rank})
    list(GET LEXITURA_LAYERS ${index} visible)
    if(NOT EXISTS ${view}/${visible})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${visible} ${view}/${visible} SYMBOLIC)
    endif()
  endforeach()

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  foreach(excluded ${layer_SOURCES_EXCLUDE})
    list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/${folder}/${excluded})
  endforeach()

  set(target lexitura_${folder})
  if(rank GREATER 0)
    math(EXPR below_index "${rank} - 1")
    list(GET LEXITURA_LAYERS ${below_index} below)
  endif()
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PRIVATE ${view})
    if(rank GREATER 0)
      target_link_libraries(${target} PUBLIC lexitura_${below})
    endif()
  else()
    add_library(${target} INTERFACE)
    if(rank GREATER 0)
      target_link_libraries(${target} INTERFACE lexitura_${below})
    endif()
  endif()
endfunction()
