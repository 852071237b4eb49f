#pragma once
// The rules of reporting an error that escaped a handler, the same in every
// window: an error during a report ends the process; whatever holds the mouse
// is brought to rest first; the silent kind shows nothing; after Abort no
// error is shown again; before the application is initialised and once it
// is stopping, the error goes to the plain report on the standard error
// stream. How the OK/Abort dialog looks is the window's.

#include <exception>
#include <functional>
#include <string>

namespace resonaut {

// What a window toolkit supplies to the report.
struct ReportFrame {
    void (*cancelMode)();                              // stop captures and auto-repeats
    bool (*askOkOrAbort)(const std::string &message);  // the modal dialog; true on Abort
};

// Runs one event as a handler of its own: an error that leaves it goes to
// `report` (the window's report of the error being handled) before anything
// else runs.
void RunReported(const std::function<void()> &event, void (*report)()) noexcept;

// Reports `error` by the rules above. Returns when the user answers OK or
// nothing is shown; ends the process with exit code 0 on Abort, or when an
// error arrives while another is being reported. A window that can wait for
// the dialog's answer; it is the two halves below, run one after the other.
void ReportError(const std::exception_ptr &error, const ReportFrame &frame) noexcept;

// The report in two halves, for a window that cannot wait for the answer
// (the page): the start brings held controls to rest and says what to do;
// after Ask, the window shows the dialog and gives the answer when it comes.
// Until then the report is open: an error arriving meanwhile ends the
// program, and what would have run after the dialog waits for the answer.
struct ReportStart {
    enum class Verdict {
        Done,  // nothing to show (the silent kind, messages off, or written to the error stream)
        Ask,   // show the dialog with `message`, then AnswerErrorReport
        End,   // end the program now, as Abort does: an error during a report
    };
    Verdict verdict = Verdict::Done;
    std::string message;
};
ReportStart StartErrorReport(const std::exception_ptr &error, void (*cancelMode)()) noexcept;

// The dialog's answer; closes the report. True when the program ends (Abort,
// after which no error is shown again).
bool AnswerErrorReport(bool abort) noexcept;

// True while a report waits for the dialog's answer.
bool ErrorReportOpen();

// The process's exit code when an error escaped start-up and the report was
// answered with OK (Abort ends the process with 0).
inline constexpr int kStartupErrorExitCode = 217;

// Set once the application is initialised; cleared when it is stopping.
void SetErrorDialogAvailable(bool available);

// True once Abort has been chosen (error messages are then off).
bool ErrorMessagesOff();

}  // namespace resonaut
