# Fails when a file of the core library includes a header of Qt's GUI modules (QtGui, QtWidgets, QtPrintSupport) or
# one of this project's files outside the core: the core library is QtCore alone, so that tests, benchmarks and tools
# use its logic without a display.
#   cmake -DCONFIG=<file> [-DSTAMP=<file>] -P check_core_includes.cmake
# CONFIG sets `core_files` (absolute paths: the core library's sources and every file under its folders),
# `source_dir` (the folder the project's includes are written from) and `gui_header_dirs` (the GUI modules' include
# folders). STAMP is touched when every file passes, for the build to know the check is up to date.

cmake_minimum_required(VERSION 3.25)
include("${CONFIG}")

set(gui_modules "")
foreach(dir IN LISTS gui_header_dirs)
  string(REGEX MATCH "Qt[A-Za-z]+(\\.framework/Headers)?$" module "${dir}")
  string(REGEX REPLACE "\\.framework/Headers$" "" module "${module}")
  list(APPEND gui_modules "${module}")
  file(GLOB headers_of_${module} RELATIVE "${dir}" "${dir}/*")
endforeach()

set(faults "")
foreach(file IN LISTS core_files)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
      continue()
    endif()
    set(quote "${CMAKE_MATCH_1}")
    set(name "${CMAKE_MATCH_2}")
    if(quote STREQUAL "<")
      set(written "<${name}>")
    else()
      set(written "\"${name}\"")
    endif()
    set(fault "")
    string(REGEX MATCH "^[^/]+" first "${name}")
    if(name MATCHES "/" AND first IN_LIST gui_modules)
      set(fault "a header of ${first}")
    elseif(NOT name MATCHES "/")
      foreach(module IN LISTS gui_modules)
        if(name IN_LIST headers_of_${module})
          set(fault "a header of ${module}")
        endif()
      endforeach()
    endif()
    if(NOT fault AND quote STREQUAL "\"" AND EXISTS "${source_dir}/${name}"
       AND NOT "${source_dir}/${name}" IN_LIST core_files)
      set(fault "a file of the GUI library")
    endif()
    if(fault)
      file(RELATIVE_PATH shown "${source_dir}" "${file}")
      list(APPEND faults "  ${shown} includes ${written}, ${fault}")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n" listed)
  message(FATAL_ERROR "The core library (vantrel_core) builds on QtCore alone, without widgets:\n${listed}")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
