#pragma once
// The one place where an error that escaped an event handler is reported: the
// modal OK/Abort dialog, or, before the application is initialised or after
// it was told to stop, a line on the standard error stream.

#include <exception>
#include <string>

namespace resonaut {

// The application title: the program file's name without folder and extension.
std::string ApplicationTitle();

// Whether the dialog may be shown (set once the application is initialised;
// cleared when it has been told to stop).
void SetErrorDialogAvailable(bool available);

// Reports the exception being handled (call it inside a catch block).
// Returns when the user answers OK; ends the process with exit code 0 on
// Abort, or when an error arrives while another is being reported.
void ReportCurrentException() noexcept;

// True once Abort has been chosen (error messages are then off).
bool ErrorMessagesOff();

}  // namespace resonaut
