# Native build: unit tests of the window-free code under AddressSanitizer and UBSan, and a
# replay of the presets fuzz corpus.
set(SANITIZE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
add_compile_options(${SANITIZE} -Wall -Wextra)
add_link_options(${SANITIZE})

set(WINDOW_FREE_TEST_SUFFIX "")
set(WINDOW_FREE_TEST_RUNNER)
set(WINDOW_FREE_HOST_PATH "")
set(WINDOW_FREE_LINK_OPTIONS)
include(cmake/window_free.cmake)

# The Wine prefix preparation of the scripts, with stand-ins for Wine's commands.
add_test(NAME wine_prefix
         COMMAND ${CMAKE_SOURCE_DIR}/tests/scripts/wine_prefix_test.sh ${TINTWELL_RESULTS_DIR}/wine_prefix.xml)

# Real palettes from Debian's gimp-data, found with dpkg when the test runs.
add_executable(tintwell_real_palette_tests tests/realfiles/gimp_palettes_test.cpp)
target_link_libraries(tintwell_real_palette_tests tintwell_core gtest_main)
add_test(NAME real_palettes COMMAND tintwell_real_palette_tests
         --gtest_output=xml:${TINTWELL_RESULTS_DIR}/real_palettes.xml)
