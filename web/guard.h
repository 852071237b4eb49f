#pragma once
// The page's handlers as handlers of their own: an error that leaves one is
// reported with the error dialog, and nothing runs once the calculator has
// been ended.

#include <functional>

namespace resonaut::web {

// Runs `event` now; an error that leaves it starts the error report.
void RunGuarded(const std::function<void()> &event) noexcept;

// The guard of the change events a type change fires: while the error
// dialog is up, an event waits for its answer (run on OK, in the order they
// came; dropped on Abort), as it would run after the dialog on the desktop.
void GuardedAfterReport(const std::function<void()> &event) noexcept;

// True once Abort (or an error during a report) has ended the calculator.
bool CalculatorEnded();

}  // namespace resonaut::web
