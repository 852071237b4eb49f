/*
 * Reports one caught exception, on standard error or through the frame's dialog, and ends the
 * process if the user chooses abort. ReportError first lets the frame cancel its current mode,
 * then extracts the message and shows it. File-wide flags carry the state from one report to the
 * next.
 */
#include "core/error_reporting.h"

#include "core/error_kinds.h"

#include <cstdio>
#include <cstdlib>

namespace resonaut {
namespace {

bool gDialogAvailable = false;
bool gMessagesOff = false;
int gDepth = 0;  // 1 while an error is being reported

std::string MessageOf(const std::exception_ptr &error, bool &silent)
{
    silent = false;
    try {
        std::rethrow_exception(error);
    } catch (const EAbort &) {
        silent = true;
    } catch (const std::exception &e) {
        return e.what();
    } catch (...) {
    }
    // An EAbort and an object outside std::exception both end up here with an empty text; only the
    // silent flag tells them apart.
    return {};
}

// Ends the process at once with exit code 0, as Abort does.
[[noreturn]] void EndProcess()
{
    // _Exit runs no destructors or exit handlers, so open output streams are flushed first.
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace

void SetErrorDialogAvailable(bool available) { gDialogAvailable = available; }

bool ErrorMessagesOff() { return gMessagesOff; }

void ReportError(const std::exception_ptr &error, const ReportFrame &frame) noexcept
{
    if (gDepth > 0)
        EndProcess();  // an error while another is being reported
    gDepth = 1;

    frame.cancelMode();

    bool silent = false;
    const std::string message = MessageOf(error, silent);
    if (!silent && !gMessagesOff) {
        if (!gDialogAvailable) {
            std::fprintf(stderr, "%s\n", message.c_str());
        } else {
            try {
                if (frame.askOkOrAbort(message)) {
                    gMessagesOff = true;
                    EndProcess();
                }
            } catch (...) {
                // ReportError is noexcept, so an exception escaping from the dialog would call
                // std::terminate; this exits with code 0 instead.
                EndProcess();
            }
        }
    }
    gDepth = 0;
}

}  // namespace resonaut
