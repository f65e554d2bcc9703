# Stages the data the game reads at run time into ${GAME_DIR}: the shipped
# files of sys/ and the generated dictionaries and pictures.

# The fuzz build feeds every loader its own inputs: it needs none of the
# generated data, which would be slow to build under the sanitizers.
if(LEXITURA_FUZZ)
  add_custom_target(game_data)
  return()
endif()

# The dictionaries are built from Debian's word lists; nothing of them is
# committed, so the lists must be on the machine. English comes from the
# scowl folder, of which make_dictionary reads the English and American word
# lists of sizes up to 70 (not the abbreviation, contraction, proper-name and
# upper-case lists).
set(ITALIAN_WORD_LIST /usr/share/dict/italian)
set(ENGLISH_WORD_LIST /usr/share/dict/scowl)
foreach(word_list_and_package "${ITALIAN_WORD_LIST}|witalian" "${ENGLISH_WORD_LIST}|scowl")
  string(REPLACE "|" ";" word_list_and_package "${word_list_and_package}")
  list(GET word_list_and_package 0 word_list)
  list(GET word_list_and_package 1 word_list_package)
  if(NOT EXISTS ${word_list})
    message(FATAL_ERROR
      "The word list ${word_list} is missing; the game's dictionaries are built from it.\n"
      "Install the Debian package ${word_list_package}:\n"
      "  sudo apt-get install ${word_list_package}\n"
      "(or run scripts/install-deps.sh, which installs everything the build needs).")
  endif()
endforeach()
file(GLOB ENGLISH_SOURCE_LISTS ${ENGLISH_WORD_LIST}/english-words.* ${ENGLISH_WORD_LIST}/american-words.*)

add_subdirectory(${CMAKE_SOURCE_DIR}/tools ${CMAKE_BINARY_DIR}/tools)

file(GLOB_RECURSE SHIPPED_DATA CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/sys/*)
# What a player's run writes into a sys/ folder (the language and the
# panel's settings, a temporary file beside one) is never shipped, even when
# a run left it in the source tree.
list(FILTER SHIPPED_DATA EXCLUDE REGEX "(^|/)(lang|panel)\\.cfg$|(^|/)\\.")
set(STAGED_DATA "")
foreach(data_file ${SHIPPED_DATA})
  add_custom_command(OUTPUT ${GAME_DIR}/${data_file}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/${data_file} ${GAME_DIR}/${data_file}
    DEPENDS ${CMAKE_SOURCE_DIR}/${data_file}
    COMMENT "Staging ${data_file}")
  list(APPEND STAGED_DATA ${GAME_DIR}/${data_file})
endforeach()

# The dictionaries: sys/lang/dic.<code> from each language's word list.
# Every Italian word has a vowel: the few without one are abbreviations.
foreach(language_and_list "ita|--require-vowel|${ITALIAN_WORD_LIST}" "eng||${ENGLISH_WORD_LIST}")
  string(REPLACE "|" ";" language_and_list "${language_and_list}")
  list(GET language_and_list 0 language_code)
  list(GET language_and_list 1 word_rule)
  list(GET language_and_list 2 word_list)
  if(language_code STREQUAL "eng")
    set(word_list_files ${ENGLISH_SOURCE_LISTS})
  else()
    set(word_list_files ${word_list})
  endif()
  set(dictionary ${GAME_DIR}/sys/lang/dic.${language_code})
  add_custom_command(OUTPUT ${dictionary}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${GAME_DIR}/sys/lang
    COMMAND make_dictionary ${word_rule} ${word_list} ${dictionary}
    DEPENDS make_dictionary ${word_list_files}
    COMMENT "Building the dictionary sys/lang/dic.${language_code}"
    VERBATIM)
  list(APPEND STAGED_DATA ${dictionary})
endforeach()

# The common vocabularies a beginner plays from: sys/lang/voc.<code>, the
# words of the dictionary a learner knows. English from scowl's lists of
# sizes up to 35; Italian from Debian's Italian-English and English-Italian
# dictionaries (the dictd texts are unpacked first; they are gzip files);
# less the words of tools/vocabulary/excluded.<code>, read by a person.
set(FREEDICT_DIR /usr/share/dictd)
foreach(dictd_and_package "freedict-ita-eng|dict-freedict-ita-eng" "freedict-eng-ita|dict-freedict-eng-ita")
  string(REPLACE "|" ";" dictd_and_package "${dictd_and_package}")
  list(GET dictd_and_package 0 dictd_name)
  list(GET dictd_and_package 1 dictd_package)
  if(NOT EXISTS ${FREEDICT_DIR}/${dictd_name}.index OR NOT EXISTS ${FREEDICT_DIR}/${dictd_name}.dict.dz)
    message(FATAL_ERROR
      "The dictionary ${FREEDICT_DIR}/${dictd_name} is missing; the Italian common vocabulary is built from it.\n"
      "Install the Debian package ${dictd_package}:\n"
      "  sudo apt-get install ${dictd_package}\n"
      "(or run scripts/install-deps.sh, which installs everything the build needs).")
  endif()
endforeach()
file(GLOB ENGLISH_COMMON_LISTS ${ENGLISH_WORD_LIST}/english-words.[123]? ${ENGLISH_WORD_LIST}/american-words.[123]?)
set(ENG_ITA_TEXT ${CMAKE_BINARY_DIR}/freedict-eng-ita.dict)
find_program(GZIP_PROGRAM gzip REQUIRED)
add_custom_command(OUTPUT ${ENG_ITA_TEXT}
  COMMAND ${GZIP_PROGRAM} -dc ${FREEDICT_DIR}/freedict-eng-ita.dict.dz > ${ENG_ITA_TEXT}.part
  COMMAND ${CMAKE_COMMAND} -E rename ${ENG_ITA_TEXT}.part ${ENG_ITA_TEXT}
  DEPENDS ${FREEDICT_DIR}/freedict-eng-ita.dict.dz
  COMMENT "Unpacking the English-Italian dictionary")
set(VOCABULARY_EXCLUDED ${CMAKE_SOURCE_DIR}/tools/vocabulary/excluded)
add_custom_command(OUTPUT ${GAME_DIR}/sys/lang/voc.ita
  COMMAND make_vocabulary --exclude ${VOCABULARY_EXCLUDED}.ita ita ${FREEDICT_DIR}/freedict-ita-eng.index
          ${FREEDICT_DIR}/freedict-eng-ita.index ${ENG_ITA_TEXT} ${GAME_DIR}/sys/lang/dic.ita ${GAME_DIR}/sys/lang/voc.ita
  DEPENDS make_vocabulary ${GAME_DIR}/sys/lang/dic.ita ${ENG_ITA_TEXT} ${FREEDICT_DIR}/freedict-ita-eng.index
          ${FREEDICT_DIR}/freedict-eng-ita.index ${VOCABULARY_EXCLUDED}.ita
  COMMENT "Building the common vocabulary sys/lang/voc.ita"
  VERBATIM)
add_custom_command(OUTPUT ${GAME_DIR}/sys/lang/voc.eng
  COMMAND make_vocabulary --exclude ${VOCABULARY_EXCLUDED}.eng eng ${ENGLISH_WORD_LIST} ${GAME_DIR}/sys/lang/dic.eng
          ${GAME_DIR}/sys/lang/voc.eng
  DEPENDS make_vocabulary ${GAME_DIR}/sys/lang/dic.eng ${ENGLISH_COMMON_LISTS} ${VOCABULARY_EXCLUDED}.eng
  COMMENT "Building the common vocabulary sys/lang/voc.eng"
  VERBATIM)
list(APPEND STAGED_DATA ${GAME_DIR}/sys/lang/voc.ita ${GAME_DIR}/sys/lang/voc.eng)

# The pictures: the board from the premium table, the cursor and the preview.
set(GAME_IMAGES
  ${GAME_DIR}/img/table.png
  ${GAME_DIR}/img/sel.png
  ${GAME_DIR}/img/sel1.png
  ${GAME_DIR}/img/0.png)
add_custom_command(OUTPUT ${GAME_IMAGES}
  COMMAND make_images ${CMAKE_SOURCE_DIR}/sys/table.txt ${GAME_DIR}
  DEPENDS make_images ${CMAKE_SOURCE_DIR}/sys/table.txt
  COMMENT "Drawing the board, cursor and preview pictures"
  VERBATIM)
list(APPEND STAGED_DATA ${GAME_IMAGES})

add_custom_target(game_data ALL DEPENDS ${STAGED_DATA})

# The word meanings' tables the page fetches when a player first needs one:
# the meanings of the dictionaries' words as the installed dictionaries of
# meanings give them. Only the browser build asks for them (they need
# wordnet-base and dict-freedict-ita-eng, and the English one takes half a
# minute).
set(MEANING_TABLES ${CMAKE_BINARY_DIR}/meanings/meanings.ita ${CMAKE_BINARY_DIR}/meanings/meanings.eng)
file(GLOB WORDNET_INDEXES /usr/share/wordnet/index.* /usr/share/wordnet/*.exc)
foreach(language_code ita eng)
  if(language_code STREQUAL "eng")
    set(meaning_sources ${WORDNET_INDEXES})
  else()
    set(meaning_sources ${FREEDICT_DIR}/freedict-ita-eng.index)
  endif()
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/meanings/meanings.${language_code}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/meanings
    COMMAND make_meanings ${language_code} ${GAME_DIR}/sys/lang/dic.${language_code}
            ${CMAKE_BINARY_DIR}/meanings/meanings.${language_code}.part
    COMMAND ${CMAKE_COMMAND} -E rename ${CMAKE_BINARY_DIR}/meanings/meanings.${language_code}.part
            ${CMAKE_BINARY_DIR}/meanings/meanings.${language_code}
    DEPENDS make_meanings ${GAME_DIR}/sys/lang/dic.${language_code} ${meaning_sources}
    COMMENT "Writing the word meanings' table meanings.${language_code}"
    VERBATIM)
endforeach()
add_custom_target(meaning_tables DEPENDS ${MEANING_TABLES})

# The staged files by name, one a line, in game-data-files.txt: what an
# install and the browser's page take from the game folder. Whatever else
# is there is what a run of the build's own game left (a kept game, records,
# files moved aside, settings, screenshots): the player's, and it goes
# nowhere.
set(STAGED_DATA_NAMES "")
foreach(staged ${STAGED_DATA})
  file(RELATIVE_PATH name ${GAME_DIR} ${staged})
  string(APPEND STAGED_DATA_NAMES "${name}\n")
endforeach()
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/game-data-files.txt CONTENT "${STAGED_DATA_NAMES}" @ONLY)
