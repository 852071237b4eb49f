#include "web/error_report.h"

#include "core/window/error_reporting.h"
#include "core/window/error_dialog.h"
#include "web/page_texts.h"
#include "core/translation.h"
#include "web/dom.h"
#include "web/guard.h"

#include <deque>
#include <exception>
#include <utility>
#include <vector>

#ifndef RESONAUT_PROGRAM_FILE
#define RESONAUT_PROGRAM_FILE "resonaut.js"
#endif

namespace resonaut::web {
namespace {

bool gEnded = false;
bool gShown = false;
std::vector<std::function<void()>> gCancelModes;
std::deque<std::function<void()>> gWaiting;  // what runs after the dialog on the desktop
val gReturnFocus = val::null();
bool gLeaving = false;      // answered, in the tree until the focus is back
bool gMovingFocus = false;  // the focus passing through the dialog's closing and showing

void CancelMode()
{
    for (const auto &action : gCancelModes)
        action();
}

// CR LF as the desktop breaks lines; the page breaks at LF alone.
std::string PageLines(const std::string &text)
{
    std::string out;
    for (const char c : text)
        if (c != '\r')
            out += c;
    return out;
}

void Answer(bool abort);

val Dialog()
{
    val dialog = ElementById("ErrorDialog");
    if (!dialog.isNull())
        return dialog;
    dialog = Create("dialog", "error-dialog");
    dialog.set("id", "ErrorDialog");
    SetAttribute(dialog, "role", "alertdialog");
    SetAttribute(dialog, "aria-modal", "true");
    SetAttribute(dialog, "aria-labelledby", "ErrorDialogCaption");
    SetAttribute(dialog, "aria-describedby", "ErrorDialogSpoken");
    // The message's lines as wide as the desktop's dialog makes them, where the screen allows.
    SetProperty(dialog, "--line-width", Pixels(kErrorDialog.lineWidth));
    SetProperty(dialog, "--min-line-width", Pixels(kErrorDialog.minLineWidth));
    val caption = Create("h2", "caption");
    caption.set("id", "ErrorDialogCaption");
    val message = Create("p", "message");
    message.set("id", "ErrorDialogMessage");
    // The caption and message are said as the dialog's name and description,
    // once; as its text too, Orca in Chromium says them again for the alert's
    // coming and each time the tree takes it in.
    SetAttribute(caption, "aria-hidden", "true");
    SetAttribute(message, "aria-hidden", "true");
    // What readers speak as the dialog comes: a long message shortened.
    val spoken = Create("p");
    spoken.set("id", "ErrorDialogSpoken");
    SetHidden(spoken, true);
    val buttons = Create("div", "buttons");
    val ok = Create("button");
    ok.set("id", "ErrorDialogOk");
    ok.set("type", "button");
    SetText(ok, WithoutAccessKey(Translate(kErrorDialog.okCaption)));
    val abort = Create("button");
    abort.set("id", "ErrorDialogAbort");
    abort.set("type", "button");
    SetText(abort, WithoutAccessKey(Translate(kErrorDialog.abortCaption)));
    Append(buttons, ok);
    Append(buttons, abort);
    Append(dialog, caption);
    Append(dialog, message);
    Append(dialog, spoken);
    Append(dialog, buttons);
    val body = Document()["body"];
    Append(body, dialog);
    OnClick("ErrorDialogOk", [] {
        Answer(false);
        return true;
    });
    OnClick("ErrorDialogAbort", [] {
        Answer(true);
        return true;
    });
    // Tab goes round the dialog's two buttons and never out of it.
    OnKeyDown("ErrorDialog", [](const KeyPress &key) {
        if (key.key != "Tab" || key.ctrl || key.alt || key.meta)
            return false;
        val ok = ElementById("ErrorDialogOk");
        val abort = ElementById("ErrorDialogAbort");
        if (HasFocus(ok))
            Focus(abort);
        else
            Focus(ok);
        return true;
    });
    return dialog;
}

void ShowDialog(const std::string &message)
{
    val dialog = Dialog();
    val caption = ElementById("ErrorDialogCaption");
    SetText(caption, ApplicationTitle());
    val shown = ElementById("ErrorDialogMessage");
    SetText(shown, PageLines(ErrorDialogText(message)));
    val spoken = ElementById("ErrorDialogSpoken");
    SetText(spoken, PageLines(SpokenErrorDialogText(message)));
    gReturnFocus = Document()["activeElement"];
    gShown = true;
    if (gLeaving) {
        gLeaving = false;
        dialog.call<void>("close");
        dialog["classList"].call<void>("remove", std::string("leaving"));
    }
    dialog.call<void>("showModal");
    val ok = ElementById("ErrorDialogOk");
    Focus(ok);
}

// The window is replaced by the sentence that it was ended and a button that
// starts it again.
void EndCalculator()
{
    gEnded = true;
    gWaiting.clear();
    CancelMode();
    val calculator = ElementById("calculator");
    if (calculator.isNull())
        return;
    calculator.call<void>("replaceChildren");
    calculator.call<void>("setAttribute", std::string("class"), std::string("ended"));
    val said = Create("p", "ended");
    said.set("id", "Ended");
    SetAttribute(said, "role", "alert");
    SetText(said, std::string(Translate(kCalculatorEnded)));
    val again = Create("button", "start-again");
    again.set("id", "StartAgain");
    again.set("type", "button");
    SetText(again, std::string(Translate(kStartAgain)));
    Append(calculator, said);
    Append(calculator, again);
    Focus(again);
    OnClick("StartAgain", [] {
        val::global("location").call<void>("reload");
        return true;
    });
}

void RunWaiting();

// The dialog answered, its window no longer inert, stays unseen in the
// accessibility tree until the focus has come back to the window: a screen
// reader whose place was on the dialog's button follows the focus and says
// where it landed, which it does not when that place has already gone.
void KeepInTreeUnseen(val &dialog)
{
    gMovingFocus = true;
    dialog.call<void>("close");
    dialog["classList"].call<void>("add", std::string("leaving"));
    dialog.call<void>("show");
    gMovingFocus = false;
    gLeaving = true;
}

void LeaveTreeAfterFocus(val &dialog)
{
    AfterNextFrame([dialog]() mutable {
        if (!gLeaving)
            return;
        gLeaving = false;
        dialog.call<void>("close");
        dialog["classList"].call<void>("remove", std::string("leaving"));
    });
}

void Answer(bool abort)
{
    if (!gShown)
        return;
    gShown = false;
    val dialog = Dialog();
    KeepInTreeUnseen(dialog);
    if (AnswerErrorReport(abort)) {
        EndCalculator();
        LeaveTreeAfterFocus(dialog);
        return;
    }
    // OK: back to the window as the failed step left it.
    if (!gReturnFocus.isNull() && !gReturnFocus.isUndefined() && gReturnFocus["isConnected"].as<bool>())
        gReturnFocus.call<void>("focus");
    gReturnFocus = val::null();
    LeaveTreeAfterFocus(dialog);
    RunWaiting();
}

// The events that waited run in their order, each guarded again; a new
// dialog stops the run until it is answered.
void RunWaiting()
{
    while (!gWaiting.empty() && !gShown && !gEnded) {
        const std::function<void()> event = std::move(gWaiting.front());
        gWaiting.pop_front();
        RunGuarded(event);
    }
}

void Report(const std::exception_ptr &error) noexcept
{
    const ReportStart start = StartErrorReport(error, &CancelMode);
    try {
        switch (start.verdict) {
        case ReportStart::Verdict::Done: return;
        case ReportStart::Verdict::End: EndCalculator(); return;
        case ReportStart::Verdict::Ask: ShowDialog(start.message); return;
        }
    } catch (...) {
        // The dialog could not be shown: the report ends as an error during it does.
        AnswerErrorReport(true);
        gShown = false;
        try {
            EndCalculator();
        } catch (...) {
        }
    }
}

}  // namespace

std::string ApplicationTitle() { return ApplicationTitleOf(RESONAUT_PROGRAM_FILE); }

void ReportCurrentException() noexcept { Report(std::current_exception()); }

void OnCancelMode(std::function<void()> action) { gCancelModes.push_back(std::move(action)); }

bool ErrorDialogShown() { return gShown; }

bool ErrorDialogMovingFocus() { return gMovingFocus; }

bool CalculatorEnded() { return gEnded; }

void RunGuarded(const std::function<void()> &event) noexcept
{
    if (!gEnded)
        RunReported(event, ReportCurrentException);
}

void GuardedAfterReport(const std::function<void()> &event) noexcept
{
    if (gEnded)
        return;
    if (gShown || ErrorReportOpen()) {
        try {
            gWaiting.push_back(event);
        } catch (...) {
        }
        return;
    }
    RunGuarded(event);
}

bool ErrorDialogEvent(const std::string &type, const std::string &id, val event)
{
    if (type == "cancel" && id == "ErrorDialog") {
        event.call<void>("preventDefault");  // the dialog closes by its answer only
        Answer(!kErrorDialog.escapeAnswersOk);
        return true;
    }
    return false;
}

}  // namespace resonaut::web
