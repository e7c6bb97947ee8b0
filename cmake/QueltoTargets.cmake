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
if(QUELTO_FUZZ)
  # Coverage feedback for libFuzzer in all code; only the fuzz targets link its driver.
  target_compile_options(quelto_options INTERFACE -fsanitize=fuzzer-no-link)
endif()

# Qt's strictness for the interface layers: no implicit conversions from char*.
add_library(quelto_qt_options INTERFACE)
target_compile_definitions(quelto_qt_options INTERFACE
  QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_CAST_FROM_BYTEARRAY
  QT_NO_URL_CAST_FROM_STRING QT_USE_QSTRINGBUILDER QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)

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
