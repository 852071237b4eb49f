#pragma once
// The error dialog of the page: a modal alert dialog with the desktop's
// caption, message, OK and Abort. The page cannot wait for the answer, so the
// core's report runs in its two halves: the start when the error comes, the
// answer when a button (or Escape, as OK) is chosen. Abort ends the
// calculator: the page says so and offers to start it again.

#include <emscripten/val.h>

#include <functional>
#include <string>

namespace resonaut::web {

// The caption, the application title as the desktop gives it for the
// program's file.
std::string ApplicationTitle();

// Reports the exception being handled.
void ReportCurrentException() noexcept;

// Brings held controls to rest when a dialog comes (the held arrow of the
// spin edit); one action per control that holds anything.
void OnCancelMode(std::function<void()> action);

// The dialog's events from the page's dispatcher: Escape, as the dialog's
// cancel event, answers OK.
bool ErrorDialogEvent(const std::string &type, const std::string &id, emscripten::val event);

// True while the dialog waits for its answer.
bool ErrorDialogShown();
// True while the answered dialog passes the focus through its own steps on
// its way back: no control's focus handling hears of that.
bool ErrorDialogMovingFocus();

}  // namespace resonaut::web
