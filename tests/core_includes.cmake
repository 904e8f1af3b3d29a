# The check that keeps the core library free of widgets (cmake/check_core_includes.cmake), run on a small source
# tree of its own: each case is a core file with one include, and what the check must say of it.
#   cmake -DCHECK=<check script> -DCONFIG=<the build's core_includes_config.cmake> -DWORK=<folder> -P core_includes.cmake

cmake_minimum_required(VERSION 3.25)
include("${CONFIG}") # the GUI modules' include folders, as the build found them

set(tree "${WORK}/src")
file(REMOVE_RECURSE "${WORK}")
file(WRITE "${tree}/data/registry_model.h" "#pragma once\n")
file(WRITE "${tree}/widgets/tool_tip.h" "#pragma once\n#include <QWidget>\n")

# name | the include line | what the check says: empty when it passes
set(cases
  "Qt Core and a core file|#include <QString>\n#include \"data/registry_model.h\"|"
  "a widget class|#include <QLabel>|includes <QLabel>, a header of QtWidgets"
  "a widget class with its module|#include <QtWidgets/QWidget>|includes <QtWidgets/QWidget>, a header of QtWidgets"
  "a widget module's lower-case header|#include <QtWidgets/qwidget.h>|includes <QtWidgets/qwidget.h>, a header of QtWidgets"
  "a spaced directive|  #  include <QWidget>|includes <QWidget>, a header of QtWidgets"
  "a print dialog|#include <QPrintDialog>|includes <QPrintDialog>, a header of QtPrintSupport"
  "a QtGui class|#include <QColor>|includes <QColor>, a header of QtGui"
  "a file of the GUI library|#include \"widgets/tool_tip.h\"|includes \"widgets/tool_tip.h\", a file of the GUI library"
  "an include in a comment|// #include <QWidget>|")

set(failures "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 line)
  list(GET fields 2 expected)
  file(WRITE "${tree}/civic/probe.cpp" "${line}\n")
  file(WRITE "${WORK}/config.cmake"
       "set(core_files \"${tree}/civic/probe.cpp;${tree}/data/registry_model.h\")\n"
       "set(source_dir \"${tree}\")\n"
       "set(gui_header_dirs \"${gui_header_dirs}\")\n")
  execute_process(COMMAND "${CMAKE_COMMAND}" "-DCONFIG=${WORK}/config.cmake" -P "${CHECK}"
                  RESULT_VARIABLE result ERROR_VARIABLE said OUTPUT_QUIET)
  if(expected STREQUAL "")
    if(NOT result EQUAL 0)
      list(APPEND failures "${name}: refused, but must pass:\n${said}")
    endif()
  elseif(result EQUAL 0)
    list(APPEND failures "${name}: passed, but must be refused")
  else()
    string(FIND "${said}" "civic/probe.cpp ${expected}" at)
    if(at EQUAL -1)
      list(APPEND failures "${name}: refused without saying \"civic/probe.cpp ${expected}\":\n${said}")
    endif()
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n" listed)
  message(FATAL_ERROR "${listed}")
endif()
