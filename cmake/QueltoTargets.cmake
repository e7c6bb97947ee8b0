# Shared compile options for every target of the project.
add_library(quelto_options INTERFACE)
target_compile_features(quelto_options INTERFACE cxx_std_20)
target_compile_options(quelto_options INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(QUELTO_WERROR)
  target_compile_options(quelto_options INTERFACE -Werror)
endif()
target_include_directories(quelto_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
if(QUELTO_SANITIZE)
  # Any finding stops the program, so a test that provokes one fails.
  set(quelto_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_compile_options(quelto_options INTERFACE ${quelto_sanitizers})
  target_link_options(quelto_options INTERFACE ${quelto_sanitizers})
endif()
# quelto_fuzz_coverage(<target>...) gives libFuzzer its coverage feedback in
# the layers the fuzz targets reach; only the fuzz targets link its driver.
# The interface layers and the tests are left without it: no fuzz target runs
# them, and the counters only slowed their build and their tests.
function(quelto_fuzz_coverage)
  if(QUELTO_FUZZ)
    foreach(target IN LISTS ARGN)
      target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
    endforeach()
  endif()
endfunction()

# Qt's strictness for the interface layers: no implicit conversions from char*.
# Qt's `emit` keyword is off (Q_EMIT instead): the project's own signals have
# an emit() member, and both meet in every source through the precompiled header.
add_library(quelto_qt_options INTERFACE)
target_compile_definitions(quelto_qt_options INTERFACE
  QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_CAST_FROM_BYTEARRAY
  QT_NO_URL_CAST_FROM_STRING QT_USE_QSTRINGBUILDER QT_NO_NARROWING_CONVERSIONS_IN_CONNECT QT_NO_EMIT)

# quelto_sources(<var> <dir>...) collects the .cpp files of the given folders.
# New files are picked up at build time, so adding a source never needs a
# CMake edit.
function(quelto_sources out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp")
    list(APPEND files ${found})
  endforeach()
  list(SORT files)
  if(NOT files)
    # A layer that has no code yet still needs one source to be a library.
    set(empty "${CMAKE_BINARY_DIR}/empty_layer.cpp")
    if(NOT EXISTS "${empty}")
      file(WRITE "${empty}" "// Placeholder for a layer without sources.\n")
    endif()
    set(files "${empty}")
  endif()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# quelto_precompile(<target> [QT] [TEST]) gives a target a precompiled header
# of the standard, Qt and GoogleTest headers its sources include most. Parsing
# those headers again in every source was about half of a build's time; the
# project's own headers stay out, so that editing one rebuilds no more than before.
function(quelto_precompile target)
  cmake_parse_arguments(arg "QT;TEST" "" "" ${ARGN})
  set(headers <algorithm> <cstdint> <functional> <map> <memory> <optional> <string>
    <string_view> <utility> <vector>)
  if(arg_QT)
    list(APPEND headers <QApplication> <QComboBox> <QDialog> <QHBoxLayout> <QLabel> <QLineEdit>
      <QPainter> <QPointer> <QPushButton> <QScrollArea> <QString> <QTimer> <QToolButton>
      <QVBoxLayout> <QWidget>)
  endif()
  if(arg_TEST)
    list(APPEND headers <gtest/gtest.h>)
    if(arg_QT)
      list(APPEND headers <QTest>)
    endif()
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
