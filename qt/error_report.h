#pragma once
// Where an error that escaped an event handler of the Qt program is
// reported: the rules of the core's report with the toolkit's cancel mode and
// its OK/Abort dialog.

#include "core/window/error_reporting.h"

#include <string>

namespace resonaut::qt {

// The application title: the program file's name without folder and extension.
std::string ApplicationTitle();

// Reports the exception being handled (call it inside a catch block).
// Returns when the user answers OK; ends the process with exit code 0 on
// Abort, or when an error arrives while another is being reported.
void ReportCurrentException() noexcept;

}  // namespace resonaut::qt
