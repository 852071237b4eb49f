#pragma once
// Where an error that escaped a handler of the Windows program is reported:
// the rules of the core's report with WM_CANCELMODE and a native OK/Abort
// dialog. No exception may cross a window procedure: every procedure runs its
// body through RunGuardedMessage().

#include "core/window/error_reporting.h"

#include <windows.h>

#include <functional>
#include <string>

namespace resonaut::win32 {

// The application title: the program file's name without folder and extension.
std::wstring ApplicationTitle();

// Reports the exception being handled (call it inside a catch block). Returns
// when the user answers OK; ends the process with exit code 0 on Abort, or
// when an error arrives while another is being reported.
void ReportCurrentException() noexcept;

// Runs a window procedure's body under the error trap; an escaped error is
// reported and the message counts as handled with `fallback`.
template <typename Body>
LRESULT RunGuardedMessage(Body &&body, LRESULT fallback = 0) noexcept
{
    try {
        return body();
    } catch (...) {
        ReportCurrentException();
        return fallback;
    }
}

// Runs one of several events that a single message fires, under the same
// trap: each error is reported on its own before the next event runs.
inline void RunGuarded(const std::function<void()> &event) noexcept { RunReported(event, ReportCurrentException); }

}  // namespace resonaut::win32
