/*
 * Carries an escaped exception from the handler to the user's answer. RunReported catches it,
 * StartErrorReport turns it into a verdict, and AnswerErrorReport closes a report that asked. The
 * state is shared by the whole process and has no lock.
 */
#include "core/window/error_reporting.h"

#include "core/error_kinds.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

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
        // The text is copied, so it outlives the exception; an exception of another type gives an
        // empty message, which is still reported.
        return e.what();
    } catch (...) {
    }
    return {};
}

// Ends the process at once with exit code 0, as Abort does.
[[noreturn]] void EndProcess()
{
    // _Exit runs no destructors or atexit handlers and need not flush streams, so buffered output
    // is written first.
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace

void SetErrorDialogAvailable(bool available) { gDialogAvailable = available; }

bool ErrorMessagesOff() { return gMessagesOff; }

bool ErrorReportOpen() { return gDepth > 0; }

ReportStart StartErrorReport(const std::exception_ptr &error, void (*cancelMode)()) noexcept
{
    if (gDepth > 0)
        return {ReportStart::Verdict::End, {}};  // an error while another is being reported
    // Marked open before cancelMode runs, so an error reported from inside it gets End.
    gDepth = 1;

    cancelMode();

    bool silent = false;
    std::string message;
    try {
        message = MessageOf(error, silent);
    } catch (...) {
        return {ReportStart::Verdict::End, {}};  // no memory left for the message
    }
    if (silent || gMessagesOff) {
        gDepth = 0;
        return {};
    }
    if (!gDialogAvailable) {
        std::fprintf(stderr, "%s\n", message.c_str());
        gDepth = 0;
        return {};
    }
    // The depth stays 1 here until AnswerErrorReport; without that call each later error would get
    // End.
    return {ReportStart::Verdict::Ask, std::move(message)};
}

bool AnswerErrorReport(bool abort) noexcept
{
    gDepth = 0;
    if (abort)
        gMessagesOff = true;
    return abort;
}

void ReportError(const std::exception_ptr &error, const ReportFrame &frame) noexcept
{
    const ReportStart start = StartErrorReport(error, frame.cancelMode);
    if (start.verdict == ReportStart::Verdict::End)
        EndProcess();
    if (start.verdict == ReportStart::Verdict::Done)
        return;
    bool abort = false;
    try {
        abort = frame.askOkOrAbort(start.message);
    } catch (...) {
        // Leaving this noexcept function by exception would call std::terminate, so a failing
        // dialog ends the process with code 0 instead.
        EndProcess();
    }
    if (AnswerErrorReport(abort))
        EndProcess();
}

void RunReported(const std::function<void()> &event, void (*report)()) noexcept
{
    try {
        event();
    } catch (...) {
        report();
    }
}

}  // namespace resonaut
