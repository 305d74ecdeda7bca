# The window-free code and its tests, defined once for both trees. The including file sets
# its compile options first, so that the tests here are built exactly as that tree's code is,
# and says how its test programs run:
#   WINDOW_FREE_TEST_SUFFIX  added to each test's name, so that both trees' results count
#   WINDOW_FREE_TEST_RUNNER  the command a test program is run through (empty: directly)
#   WINDOW_FREE_HOST_PATH    what goes before a host path the program opens ("Z:" under Wine)
#   WINDOW_FREE_LINK_OPTIONS how its test programs are linked (static for Wine: no DLLs beside them)
add_library(tintwell_core STATIC ${WINDOW_FREE_SOURCES})
target_include_directories(tintwell_core PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/res)

file(GLOB UNIT_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/unit/*.cpp)
add_executable(tintwell_unit_tests ${UNIT_TEST_SOURCES})
target_link_libraries(tintwell_unit_tests tintwell_core gtest_main)
target_link_options(tintwell_unit_tests PRIVATE ${WINDOW_FREE_LINK_OPTIONS})
add_test(NAME unit${WINDOW_FREE_TEST_SUFFIX}
         COMMAND ${WINDOW_FREE_TEST_RUNNER} $<TARGET_FILE:tintwell_unit_tests>
                 --gtest_output=xml:${WINDOW_FREE_HOST_PATH}${TINTWELL_RESULTS_DIR}/unit${WINDOW_FREE_TEST_SUFFIX}.xml)

if(EXISTS ${CMAKE_SOURCE_DIR}/tests/fuzz/presets_fuzz.cpp)
  add_executable(presets_fuzz_replay tests/fuzz/presets_fuzz.cpp)
  target_compile_definitions(presets_fuzz_replay PRIVATE PRESETS_FUZZ_REPLAY_MAIN)
  target_link_libraries(presets_fuzz_replay tintwell_core)
  target_link_options(presets_fuzz_replay PRIVATE ${WINDOW_FREE_LINK_OPTIONS})
  set(name fuzz_corpus_replay${WINDOW_FREE_TEST_SUFFIX})
  add_test(NAME ${name}
           COMMAND ${CMAKE_SOURCE_DIR}/tools/replay-corpus.sh --host-path "${WINDOW_FREE_HOST_PATH}"
                   ${CMAKE_SOURCE_DIR}/tests/fuzz/corpus ${TINTWELL_RESULTS_DIR}/${name}.xml
                   ${WINDOW_FREE_TEST_RUNNER} $<TARGET_FILE:presets_fuzz_replay>)
endif()

# The palette readers, one fuzz target each, and their committed corpora replayed.
foreach(pair gpl:ReadGimpPalette hex:ReadHexPalette ase:ReadSwatchExchange aco:ReadPhotoshopSwatches)
  string(REPLACE ":" ";" pair ${pair})
  list(GET pair 0 kind)
  list(GET pair 1 reader)
  add_executable(palette_${kind}_fuzz_replay tests/fuzz/palette_fuzz.cpp)
  target_compile_definitions(palette_${kind}_fuzz_replay PRIVATE PALETTE_FUZZ_REPLAY_MAIN PALETTE_FUZZ_READER=${reader})
  target_link_libraries(palette_${kind}_fuzz_replay tintwell_core)
  target_link_options(palette_${kind}_fuzz_replay PRIVATE ${WINDOW_FREE_LINK_OPTIONS})
  set(name palette_${kind}_corpus_replay${WINDOW_FREE_TEST_SUFFIX})
  add_test(NAME ${name}
           COMMAND ${CMAKE_SOURCE_DIR}/tools/replay-corpus.sh --host-path "${WINDOW_FREE_HOST_PATH}"
                   ${CMAKE_SOURCE_DIR}/tests/fuzz/palette-${kind}-corpus ${TINTWELL_RESULTS_DIR}/${name}.xml
                   ${WINDOW_FREE_TEST_RUNNER} $<TARGET_FILE:palette_${kind}_fuzz_replay>)
endforeach()
