# The portable release for Windows users: an optimised, stripped tintwell.exe beside the help
# file and a README.txt, packed by CPack into tintwell-3.0-win32.zip with
#     cmake --build build/win --target package
# The same sources give the same bytes: the exe carries no link time stamp, the help file's
# compile times are cleared, and every file in the zip has one fixed time.
set(TINTWELL_RELEASE_EPOCH 1704067200 CACHE STRING "File time of everything in the release zip, seconds since 1970")
set(RELEASE_DIR ${CMAKE_BINARY_DIR}/release)
set(RELEASE_STAGE ${RELEASE_DIR}/stage)

# The program code is the tree's own optimised build (-O2); the link strips every symbol and
# the debugging information, which otherwise makes up most of the exe and is read into memory
# at every start.
add_executable(tintwell_release WIN32 app/main.cpp ${RESOURCE_OBJECT})
add_dependencies(tintwell_release tintwell_resources)
target_link_libraries(tintwell_release tintwell_app)
target_link_options(tintwell_release PRIVATE ${STATIC_LINK} -s -Wl,--no-insert-timestamp -Wl,--build-id=none)
set_target_properties(tintwell_release PROPERTIES OUTPUT_NAME tintwell RUNTIME_OUTPUT_DIRECTORY ${RELEASE_DIR}/link)

# The help file compiled again for the release, with the compiler's file times taken from the
# fixed epoch; the time of day it also writes is cleared when staging. The compiler also writes
# two bytes it never set into the keyword index, which vary with where memory is placed: with
# address randomisation off they are the same at every run.
file(GLOB RELEASE_HELP_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/res/help/*)
add_custom_command(OUTPUT ${RELEASE_DIR}/help/tintwell.chm
  COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${TINTWELL_RELEASE_EPOCH}
          setarch ${CMAKE_HOST_SYSTEM_PROCESSOR} -R ${CMAKE_SOURCE_DIR}/tools/build-help.sh ${RELEASE_DIR}/help
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/build-help.sh ${RELEASE_HELP_SOURCES}
  COMMENT "Compiling the release's help file")

set(RELEASE_FILES ${RELEASE_STAGE}/tintwell.exe ${RELEASE_STAGE}/tintwell.chm ${RELEASE_STAGE}/README.txt)
add_custom_command(OUTPUT ${RELEASE_FILES}
  COMMAND ${CMAKE_SOURCE_DIR}/cmake/stage-release.sh ${RELEASE_STAGE} $<TARGET_FILE:tintwell_release>
          ${RELEASE_DIR}/help/tintwell.chm ${CMAKE_SOURCE_DIR}/res/release/README.txt ${TINTWELL_RELEASE_EPOCH}
  DEPENDS tintwell_release ${RELEASE_DIR}/help/tintwell.chm ${CMAKE_SOURCE_DIR}/res/release/README.txt
          ${CMAKE_SOURCE_DIR}/cmake/stage-release.sh
  COMMENT "Staging the release files")
add_custom_target(tintwell_release_stage ALL DEPENDS ${RELEASE_FILES})

# The zip holds the staged copies; installing keeps their file times.
install(PROGRAMS ${RELEASE_STAGE}/tintwell.exe DESTINATION .)
install(FILES ${RELEASE_STAGE}/tintwell.chm ${RELEASE_STAGE}/README.txt DESTINATION .)
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME tintwell)
set(CPACK_PACKAGE_VENDOR Quillbrook)
set(CPACK_PACKAGE_VERSION 3.0)
set(CPACK_PACKAGE_FILE_NAME tintwell-3.0-win32)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_TINTWELL_EPOCH ${TINTWELL_RELEASE_EPOCH})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/cmake/release-cpack.cmake)
set(TINTWELL_PACKAGE ${CMAKE_BINARY_DIR}/tintwell-3.0-win32.zip)
include(CPack)

# The whole-program smoke test (start, Copy Hex, close) on the exe unpacked from the zip.
add_test(NAME zip COMMAND ${CMAKE_SOURCE_DIR}/cmake/zip-smoke.sh ${TINTWELL_PACKAGE} ${CMAKE_BINARY_DIR}/scratch/zip
         $<TARGET_FILE:tintwell_e2e_tests> ${TINTWELL_RESULTS_DIR}/zip.xml ${WINE_RUN})
