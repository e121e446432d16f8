# Shared settings for the project's targets.

# Precompiled headers. Parsing the Qt headers a window file includes costs about 3 s of CPU and
# the GoogleTest header about 1 s, more than most of the project's own files take to compile;
# each set below is compiled once per build and reused by every target of its kind. GCC uses a
# header only where the code-generation flags match those it was made with (-fPIC for libraries,
# the default -fPIE for executables), so libraries and executables have owners of their own; a
# mismatch falls back to reading the headers, with a -Winvalid-pch warning.
set(BRINDLECAST_PCH_gtest <gtest/gtest.h> <algorithm> <cstdint> <filesystem> <functional>
                          <memory> <optional> <string> <vector>)
set(BRINDLECAST_PCH_qt_library <QApplication> <QDialog> <QDir> <QFileInfo> <QImage> <QLabel>
                               <QLineEdit> <QPainter> <QPushButton> <QString> <QTimer> <QWidget>
                               <functional> <memory> <optional> <string> <vector>)
set(BRINDLECAST_PCH_qtest ${BRINDLECAST_PCH_qt_library} <QSignalSpy> <QTest>)

# Gives TARGET the precompiled headers of KIND (gtest, qt_library or qtest): the first target of
# a kind makes them, the others reuse them. A GROUP after KIND makes a set of its own for the
# targets given that group.
function(brindlecast_precompiled_headers target kind)
  set(owner_property "BRINDLECAST_PCH_OWNER_${kind}_${ARGN}")
  get_property(owner GLOBAL PROPERTY ${owner_property})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${BRINDLECAST_PCH_${kind}})
    set_property(GLOBAL PROPERTY ${owner_property} ${target})
  endif()
endfunction()

# Core libraries build with strict warnings: a bit field that does not fit shows up as a
# conversion warning.
function(brindlecast_core_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wconversion)
endfunction()

# A GoogleTest executable registered with CTest.
#   brindlecast_add_gtest(NAME SOURCES src... LIBS lib... [LABELS label...])
function(brindlecast_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
                             BRINDLECAST_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
  # Qt compiles the programs that use it with -fPIC; every test program does, so that one set
  # of precompiled headers serves them all.
  target_compile_options(${name} PRIVATE -fPIC)
  brindlecast_precompiled_headers(${name} gtest)
  # With the standard headers precompiled, GCC 12 no longer treats the string copies it inlines
  # from them as system code and reports some as overflows, which they are not.
  target_compile_options(${name} PRIVATE
                         "$<$<CXX_COMPILER_ID:GNU>:-Wno-stringop-overflow;-Wno-stringop-overread>")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${ARG_LABELS}")
endfunction()

# A fuzz target: a file defining LLVMFuzzerTestOneInput.
#   brindlecast_add_fuzzer(NAME SOURCES src... LIBS lib...)
# Always builds NAME_replay, which CTest runs over the saved inputs in
# tests/fuzz/corpus/NAME and tests/fuzz/regressions/NAME; with BRINDLECAST_FUZZ it also
# builds the libFuzzer executable NAME_fuzzer.
function(brindlecast_add_fuzzer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  set(inputs ${PROJECT_SOURCE_DIR}/tests/fuzz/corpus/${name}
             ${PROJECT_SOURCE_DIR}/tests/fuzz/regressions/${name})
  # The replaying main() is compiled once for all of them.
  if(NOT TARGET brindlecast_fuzz_replay_main)
    add_library(brindlecast_fuzz_replay_main OBJECT ${PROJECT_SOURCE_DIR}/tests/fuzz/replay_main.cpp)
  endif()
  add_executable(${name}_replay ${ARG_SOURCES})
  target_link_libraries(${name}_replay PRIVATE ${ARG_LIBS} brindlecast_fuzz_replay_main)
  add_test(NAME fuzz_replay.${name} COMMAND ${name}_replay ${inputs})
  set_tests_properties(fuzz_replay.${name} PROPERTIES LABELS fuzz-replay)
  if(BRINDLECAST_FUZZ)
    add_executable(${name}_fuzzer ${ARG_SOURCES})
    target_compile_options(${name}_fuzzer PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(${name}_fuzzer PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(${name}_fuzzer PRIVATE ${ARG_LIBS})
  endif()
endfunction()

# The Qt program's targets: the same warnings but -Wconversion, which Qt's int and qsizetype
# mix would bury in noise.
function(brindlecast_app_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow)
endfunction()

# Sets RESULT to whether any of LIBS brings in the Qt library QT_TARGET (such as Qt6::Widgets),
# itself or through what it links.
function(brindlecast_links_qt result qt_target)
  set(${result} FALSE PARENT_SCOPE)
  foreach(lib IN LISTS ARGN)
    if(lib STREQUAL qt_target)
      set(${result} TRUE PARENT_SCOPE)
      return()
    endif()
    if(TARGET ${lib})
      get_target_property(linked ${lib} INTERFACE_LINK_LIBRARIES)
      if(linked)
        brindlecast_links_qt(found ${qt_target} ${linked})
        if(found)
          set(${result} TRUE PARENT_SCOPE)
          return()
        endif()
      endif()
    endif()
  endforeach()
endfunction()

# A Qt Test executable registered with CTest, run on the offscreen platform with its settings
# in a fresh folder of the build tree.
#   brindlecast_add_qtest(NAME SOURCES src... LIBS lib... [LABELS label...])
function(brindlecast_add_qtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test)
  target_compile_definitions(${name} PRIVATE
                             BRINDLECAST_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
  brindlecast_app_warnings(${name})
  # The precompiled headers are the widgets' and Qt Test's; a test of Qt Core alone reads its
  # own. Qt Test's headers depend on macros naming the test's folders and whether it links Qt
  # Network, so the tests that share those share a set.
  brindlecast_links_qt(uses_widgets Qt6::Widgets ${ARG_LIBS})
  if(uses_widgets)
    brindlecast_links_qt(uses_network Qt6::Network ${ARG_LIBS})
    brindlecast_precompiled_headers(${name} qtest "${CMAKE_CURRENT_SOURCE_DIR}:${uses_network}")
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    LABELS "app;${ARG_LABELS}"
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/${name}.config;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/app/lsan.supp")
endfunction()
