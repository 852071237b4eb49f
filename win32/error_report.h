#pragma once
// The one place where an error that escaped a handler is reported: the modal
// OK/Abort dialog, or, before the application is initialised, a line on the
// standard error stream. No exception may cross a window procedure: every
// procedure runs its body through Guarded().

#include <windows.h>

#include <string>

namespace resonaut::win32 {

// The application title: the program file's name without folder and extension.
std::wstring ApplicationTitle();

// Set once the application is initialised; until then errors go to stderr.
void SetErrorDialogAvailable(bool available);

// Reports the exception being handled (call it inside a catch block). Returns
// when the user answers OK; ends the process with exit code 0 on Abort, or
// when an error arrives while another is being reported.
void ReportCurrentException() noexcept;

// True while an error is being reported.
bool ReportInProgress();

// Runs a window procedure's body under the error trap; an escaped error is
// reported and the message counts as handled with `fallback`.
template <typename Body>
LRESULT Guarded(Body &&body, LRESULT fallback = 0) noexcept
{
    try {
        return body();
    } catch (...) {
        ReportCurrentException();
        return fallback;
    }
}

}  // namespace resonaut::win32
