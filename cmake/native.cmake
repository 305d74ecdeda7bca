# Native build: unit tests of the window-free code under AddressSanitizer and UBSan, and a
# replay of the presets fuzz corpus.
set(SANITIZE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)

add_library(tintwell_core STATIC ${WINDOW_FREE_SOURCES})
target_include_directories(tintwell_core PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/res)
target_compile_options(tintwell_core PUBLIC ${SANITIZE} -Wall -Wextra)
target_link_options(tintwell_core PUBLIC ${SANITIZE})

file(GLOB UNIT_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/unit/*.cpp)
add_executable(tintwell_unit_tests ${UNIT_TEST_SOURCES})
target_link_libraries(tintwell_unit_tests tintwell_core gtest_main)
add_test(NAME unit COMMAND tintwell_unit_tests --gtest_output=xml:${TINTWELL_RESULTS_DIR}/unit.xml)

if(EXISTS ${CMAKE_SOURCE_DIR}/tests/fuzz/presets_fuzz.cpp)
  add_executable(presets_fuzz_replay tests/fuzz/presets_fuzz.cpp)
  target_compile_definitions(presets_fuzz_replay PRIVATE PRESETS_FUZZ_REPLAY_MAIN)
  target_link_libraries(presets_fuzz_replay tintwell_core)
  add_test(NAME fuzz_corpus_replay
           COMMAND ${CMAKE_SOURCE_DIR}/tools/replay-corpus.sh $<TARGET_FILE:presets_fuzz_replay>
                   ${CMAKE_SOURCE_DIR}/tests/fuzz/corpus ${TINTWELL_RESULTS_DIR}/fuzz_corpus_replay.xml)
endif()

# The palette readers, one fuzz target each, and their committed corpora replayed.
foreach(pair gpl:ReadGimpPalette hex:ReadHexPalette ase:ReadSwatchExchange aco:ReadPhotoshopSwatches)
  string(REPLACE ":" ";" pair ${pair})
  list(GET pair 0 kind)
  list(GET pair 1 reader)
  add_executable(palette_${kind}_fuzz_replay tests/fuzz/palette_fuzz.cpp)
  target_compile_definitions(palette_${kind}_fuzz_replay PRIVATE PALETTE_FUZZ_REPLAY_MAIN PALETTE_FUZZ_READER=${reader})
  target_link_libraries(palette_${kind}_fuzz_replay tintwell_core)
  add_test(NAME palette_${kind}_corpus_replay
           COMMAND ${CMAKE_SOURCE_DIR}/tools/replay-corpus.sh $<TARGET_FILE:palette_${kind}_fuzz_replay>
                   ${CMAKE_SOURCE_DIR}/tests/fuzz/palette-${kind}-corpus
                   ${TINTWELL_RESULTS_DIR}/palette_${kind}_corpus_replay.xml)
endforeach()

# Real palettes from Debian's gimp-data, found with dpkg when the test runs.
add_executable(tintwell_real_palette_tests tests/realfiles/gimp_palettes_test.cpp)
target_link_libraries(tintwell_real_palette_tests tintwell_core gtest_main)
add_test(NAME real_palettes COMMAND tintwell_real_palette_tests
         --gtest_output=xml:${TINTWELL_RESULTS_DIR}/real_palettes.xml)
