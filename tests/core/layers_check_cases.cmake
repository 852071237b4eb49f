# The faults the layers check must refuse, each planted alone in a clean tree
# (layers_check_test.cmake): the file, its include, and the reason the check
# gives. Read by the tests' registration and by the planting.
set(layers_check_faults
    model_includes_window core_includes_front_end window_includes_front_end
    qt_header qt_module_header windows_header windows_header_capitalised shellapi_header emscripten_header
    posix_header window_platform_header indented_platform_header
    parent_relative dot_relative bare_name front_end_bare_name rooted_then_relative
    qt_includes_win32 win32_includes_web web_includes_qt)

set(model "the model including the window's layer")
set(core "the core including a front end")
set(platform "a header in the core other than a C++ standard one, fast_float's or {fmt}'s")
set(relative "a relative include")
set(other "a front end including another")
set(layers_check_model_includes_window core/fault.cpp [[#include "core/window/color.h"]] ${model})
set(layers_check_core_includes_front_end core/fault.cpp [[#include "qt/form.h"]] ${core})
set(layers_check_window_includes_front_end core/window/fault.cpp [[#include "win32/form.h"]] ${core})
set(layers_check_qt_header core/fault.h [[#include <QString>]] ${platform})
set(layers_check_qt_module_header core/fault.h [[#include <QtCore/qstring.h>]] ${platform})
set(layers_check_windows_header core/fault.cpp [[#include <windows.h>]] ${platform})
set(layers_check_windows_header_capitalised core/fault.cpp [[#include <Windows.h>]] ${platform})
set(layers_check_shellapi_header core/fault.cpp [[#include <shellapi.h>]] ${platform})
set(layers_check_emscripten_header core/fault.cpp [[#include <emscripten/val.h>]] ${platform})
set(layers_check_posix_header core/fault.cpp [[#include <langinfo.h>]] ${platform})
set(layers_check_window_platform_header core/window/fault.cpp [[#include <commctrl.h>]] ${platform})
set(layers_check_indented_platform_header core/fault.cpp [[  #  include <windows.h>]] ${platform})
set(layers_check_parent_relative qt/fault.cpp [[#include "../core/number_text.h"]] ${relative})
set(layers_check_dot_relative core/fault.cpp [[#include "./number_text.h"]] ${relative})
set(layers_check_bare_name core/window/fault.cpp [[#include "color.h"]] ${relative})
set(layers_check_front_end_bare_name web/fault.cpp [[#include "form.h"]] ${relative})
set(layers_check_rooted_then_relative win32/fault.cpp [[#include "win32/../qt/form.h"]] ${relative})
set(layers_check_qt_includes_win32 qt/fault.cpp [[#include "win32/form.h"]] ${other})
set(layers_check_win32_includes_web win32/fault.cpp [[#include "web/dom.h"]] ${other})
set(layers_check_web_includes_qt web/fault.cpp [[#include "qt/form.h"]] ${other})
unset(model)
unset(core)
unset(platform)
unset(relative)
unset(other)
