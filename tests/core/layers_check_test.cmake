cmake_minimum_required(VERSION 3.25)
# The layers check on a small planted tree, so that it cannot pass by finding
# nothing: the clean tree, which holds every include the layers allow, must
# pass; with one fault of layers_check_cases.cmake planted, the check must
# fail and name that file and include for that fault's reason.
# Run as: cmake -DCHECK=<layers_check.cmake> -DCASE=<clean or a fault> -DWORK=<folder> -P layers_check_test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/layers_check_cases.cmake)

file(REMOVE_RECURSE ${WORK})
function(plant path)
    list(JOIN ARGN "\n" text)
    file(WRITE ${WORK}/${path} "${text}\n")
endfunction()
# The model: enough files for the check's own count, the standard library and
# the core's two libraries in angle brackets, the build's generated settings.
foreach(i RANGE 1 8)
    plant(core/model_${i}.h "#pragma once" [[#include "core/number_text.h"]] "#include <string_view>")
endforeach()
plant(core/number_text.h "#pragma once" "#include <string>" [[  #  include <cstdint>  // indented]])
plant(core/number_text.cpp [[#include "core/number_text.h"]] [[#include "core/build_info.h"]]
      "#include <fast_float/fast_float.h>" "#include <fmt/format.h>")
plant(core/build_info.h.in "#pragma once")
# The window's layer over the model.
plant(core/window/form_logic.h "#pragma once" [[#include "core/number_text.h"]] [[#include "core/window/color.h"]])
plant(core/window/color.h "#pragma once" "#include <cstdint>")
# Each front end: its toolkit's or platform's headers, the core, itself.
plant(qt/form.h "#pragma once" "#include <QWidget>" "#include <QtCore/qstring.h>" [[#include "core/window/form_logic.h"]])
plant(qt/form.cpp [[#include "qt/form.h"]] [[#include "core/number_text.h"]] "#include <langinfo.h>")
plant(win32/form.h "#pragma once" "#include <windows.h>" "#include <shellapi.h>" [[#include "core/window/color.h"]])
plant(win32/form.cpp [[#include "win32/form.h"]] [[#include "core/number_text.h"]])
plant(web/dom.h "#pragma once" "#include <emscripten/val.h>" [[#include "core/window/form_logic.h"]])
plant(web/form.cpp [[#include "web/dom.h"]] [[#include "core/build_info.h"]])

if(NOT CASE STREQUAL "clean")
    if(NOT DEFINED layers_check_${CASE})
        message(FATAL_ERROR "no planted fault named ${CASE}")
    endif()
    list(GET layers_check_${CASE} 0 path)
    list(GET layers_check_${CASE} 1 include)
    list(GET layers_check_${CASE} 2 reason)
    plant(${path} "// planted" "${include}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK} -P ${CHECK}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(CASE STREQUAL "clean")
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "the check refused the clean tree:\n${output}")
    endif()
else()
    string(FIND "${output}" "${path}: ${include} (${reason})" found)
    if(result EQUAL 0 OR found EQUAL -1)
        message(FATAL_ERROR "the check did not refuse ${path}: ${include} as ${reason} "
                            "(exit ${result}):\n${output}")
    endif()
endif()
