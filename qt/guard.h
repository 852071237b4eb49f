#pragma once
// Qt's libraries are built without exception support: an exception must never
// unwind through Qt's frames. Every handler that runs the core's logic or
// drawing runs it through RunGuarded(), which reports what escapes; the rest
// (the focus ring, a note shown or hidden) only move widgets and raise
// nothing.

#include "qt/error_report.h"

#include <functional>

namespace resonaut::qt {

// Runs `event` now as a handler of its own: an error that leaves it is
// reported by the error dialog before the next event runs.
inline void RunGuarded(const std::function<void()> &event) noexcept { RunReported(event, ReportCurrentException); }

}  // namespace resonaut::qt
