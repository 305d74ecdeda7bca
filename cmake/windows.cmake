# Cross build: the program, its resources, the help file and the two Win32 test layers,
# which ctest runs under Wine through tools/wine-run.sh.
set(WINE_PREFIX_DIR "${CMAKE_BINARY_DIR}/wineprefix" CACHE PATH "Wine prefix of the tests")
set(WINE_RUN ${CMAKE_SOURCE_DIR}/tools/wine-run.sh --prefix ${WINE_PREFIX_DIR})

add_compile_options(-Wall -Wextra -Wno-unused-parameter -Wno-cast-function-type)
# Double arithmetic in true double precision, as on x86-64: the x87 unit keeps 64-bit
# mantissas between steps, and the adjustments then truncated some channels one too low.
add_compile_options(-msse2 -mfpmath=sse)
add_compile_definitions(WINVER=0x0501 _WIN32_WINNT=0x0501 _WIN32_IE=0x0600 NOMINMAX)
set(STATIC_LINK -static -static-libgcc -static-libstdc++)

# The window-free code and its unit tests with the options above, run under Wine: the
# shipped compiler and flags are what the tables check.
set(WINDOW_FREE_TEST_SUFFIX _win)
set(WINDOW_FREE_TEST_RUNNER ${WINE_RUN})
set(WINDOW_FREE_HOST_PATH Z:)
set(WINDOW_FREE_LINK_OPTIONS ${STATIC_LINK})
include(cmake/window_free.cmake)

# Pictures: text sources drawn by us, turned into .bmp/.ico/.cur by a host tool.
find_program(HOST_CXX NAMES c++ g++ REQUIRED NO_CMAKE_FIND_ROOT_PATH)
set(ARTGEN ${CMAKE_BINARY_DIR}/tools/artgen)
add_custom_command(OUTPUT ${ARTGEN}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/tools
  COMMAND ${HOST_CXX} -O2 -std=c++17 ${CMAKE_SOURCE_DIR}/tools/artgen.cpp -o ${ARTGEN}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/artgen.cpp
  COMMENT "Building the art generator")

set(ART_DIR ${CMAKE_BINARY_DIR}/art)
set(ART_FILES)
foreach(pair icon110.txt:icon110.ico eyedropper133.txt:eyedropper133.bmp pin135.txt:pin135.bmp
             pin136.txt:pin136.bmp toolbar137.txt:toolbar137.bmp cursor134.txt:cursor134.cur
             eyedropper233.txt:eyedropper233.bmp pin235.txt:pin235.bmp pin236.txt:pin236.bmp
             toolbar237.txt:toolbar237.bmp)
  string(REPLACE ":" ";" pair ${pair})
  list(GET pair 0 source)
  list(GET pair 1 output)
  add_custom_command(OUTPUT ${ART_DIR}/${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ART_DIR}
    COMMAND ${ARTGEN} ${CMAKE_SOURCE_DIR}/res/art/${source} ${ART_DIR}/${output}
    DEPENDS ${ARTGEN} ${CMAKE_SOURCE_DIR}/res/art/${source})
  list(APPEND ART_FILES ${ART_DIR}/${output})
endforeach()

set(RESOURCE_OBJECT ${CMAKE_BINARY_DIR}/tintwell_res.o)
add_custom_command(OUTPUT ${RESOURCE_OBJECT}
  COMMAND ${CMAKE_RC_COMPILER} -O coff -I ${CMAKE_SOURCE_DIR}/res -I ${ART_DIR}
          -i ${CMAKE_SOURCE_DIR}/res/tintwell.rc -o ${RESOURCE_OBJECT}
  DEPENDS ${CMAKE_SOURCE_DIR}/res/tintwell.rc ${CMAKE_SOURCE_DIR}/res/resource.h ${ART_FILES}
  COMMENT "Compiling resources")
add_custom_target(tintwell_resources DEPENDS ${RESOURCE_OBJECT})

# Everything but WinMain, so that the GUI tests link the real program.
file(GLOB APP_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/app/*.cpp ${CMAKE_SOURCE_DIR}/color/*.cpp
  ${CMAKE_SOURCE_DIR}/presets/*.cpp ${CMAKE_SOURCE_DIR}/controls/*.cpp)
list(REMOVE_ITEM APP_SOURCES ${CMAKE_SOURCE_DIR}/app/main.cpp)
list(TRANSFORM WINDOW_FREE_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/ OUTPUT_VARIABLE WINDOW_FREE_PATHS)
list(REMOVE_ITEM APP_SOURCES ${WINDOW_FREE_PATHS})  # they come with tintwell_core
add_library(tintwell_app STATIC ${APP_SOURCES})
target_include_directories(tintwell_app PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/res)
target_link_libraries(tintwell_app PUBLIC tintwell_core comctl32 version gdi32 user32 advapi32)
# The open and save dialogs of palette files, and dropped files.
target_link_libraries(tintwell_app PUBLIC comdlg32 shell32)

add_executable(tintwell WIN32 app/main.cpp ${RESOURCE_OBJECT})
add_dependencies(tintwell tintwell_resources)
target_link_libraries(tintwell tintwell_app)
target_link_options(tintwell PRIVATE ${STATIC_LINK})

# The help file beside the exe, when the CHM compiler is there.
file(GLOB HELP_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/res/help/*)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/tintwell.chm
  COMMAND ${CMAKE_SOURCE_DIR}/tools/build-help.sh ${CMAKE_BINARY_DIR}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/build-help.sh ${HELP_SOURCES}
  COMMENT "Compiling the help file")
add_custom_target(tintwell_help ALL DEPENDS ${CMAKE_BINARY_DIR}/tintwell.chm)

# Test support shared by the GUI and whole-program tests.
file(GLOB SUPPORT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
add_library(tintwell_test_support STATIC ${SUPPORT_SOURCES})
target_include_directories(tintwell_test_support PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/res)
target_link_libraries(tintwell_test_support PUBLIC gtest user32 gdi32 advapi32)

# In-process GUI tests: the real main dialog, driven with messages.
file(GLOB GUI_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/gui/*.cpp)
add_executable(tintwell_gui_tests ${GUI_TEST_SOURCES} ${RESOURCE_OBJECT})
add_dependencies(tintwell_gui_tests tintwell_resources)
target_link_libraries(tintwell_gui_tests tintwell_app tintwell_test_support gtest_main)
target_link_options(tintwell_gui_tests PRIVATE ${STATIC_LINK})
add_dependencies(tintwell_gui_tests tintwell_help)
add_test(NAME gui COMMAND ${WINE_RUN} --scratch ${CMAKE_BINARY_DIR}/scratch/gui --with ${CMAKE_BINARY_DIR}/tintwell.chm
         $<TARGET_FILE:tintwell_gui_tests> --gtest_output=xml:Z:${TINTWELL_RESULTS_DIR}/gui.xml)

# Whole-program tests: the real tintwell.exe started and driven from another process.
file(GLOB E2E_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/e2e/*.cpp)
add_executable(tintwell_e2e_tests ${E2E_TEST_SOURCES})
target_link_libraries(tintwell_e2e_tests tintwell_test_support gtest_main)
target_link_options(tintwell_e2e_tests PRIVATE ${STATIC_LINK})
add_dependencies(tintwell_e2e_tests tintwell)
add_test(NAME e2e COMMAND ${WINE_RUN} --scratch ${CMAKE_BINARY_DIR}/scratch/e2e
         $<TARGET_FILE:tintwell_e2e_tests> --gtest_output=xml:Z:${TINTWELL_RESULTS_DIR}/e2e.xml)
set_tests_properties(e2e PROPERTIES ENVIRONMENT "TINTWELL_EXE=Z:$<TARGET_FILE:tintwell>")
# The same tests on scaled screens, in a prefix of their own for each DPI.
foreach(dpi 120 144 192 288)
  add_test(NAME e2e_scaled_${dpi} COMMAND ${CMAKE_SOURCE_DIR}/tests/e2e/run-scaled.sh ${dpi} ${WINE_PREFIX_DIR}
           ${CMAKE_BINARY_DIR}/wineprefix-${dpi} ${CMAKE_BINARY_DIR}/scratch/e2e-scaled-${dpi}
           $<TARGET_FILE:tintwell_e2e_tests> --gtest_filter=ScaledScreenTest.*
           --gtest_output=xml:Z:${TINTWELL_RESULTS_DIR}/e2e_scaled_${dpi}.xml)
  set_tests_properties(e2e_scaled_${dpi} PROPERTIES ENVIRONMENT "TINTWELL_EXE=Z:$<TARGET_FILE:tintwell>")
endforeach()

if(EXISTS ${CMAKE_SOURCE_DIR}/bench/CMakeLists.txt)
  add_subdirectory(bench)
endif()
include(${CMAKE_SOURCE_DIR}/cmake/release.cmake)
