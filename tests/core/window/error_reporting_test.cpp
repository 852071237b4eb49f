// The rules of the error report, with a frame that records what the report
// asks of it instead of showing a dialog.
#include "core/window/error_reporting.h"
#include "core/window/error_dialog.h"
#include "core/error_kinds.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace resonaut {
namespace {

// What the report did, in order: "cancel", "ask:<message>".
std::vector<std::string> gCalls;
bool gAnswerAbort = false;

void RecordCancelMode() { gCalls.push_back("cancel"); }

bool RecordAsk(const std::string &message)
{
    gCalls.push_back("ask:" + message);
    return gAnswerAbort;
}

const ReportFrame kFrame{&RecordCancelMode, &RecordAsk};

class ErrorReportingTest : public testing::Test {
protected:
    void SetUp() override
    {
        gCalls.clear();
        gAnswerAbort = false;
        SetErrorDialogAvailable(true);
    }
    void TearDown() override { SetErrorDialogAvailable(false); }
};

TEST_F(ErrorReportingTest, CancelModeBeforeTheDialogThenOkCarriesOn)
{
    ReportError(std::make_exception_ptr(EZeroDivide()), kFrame);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"cancel", "ask:Floating point division by zero"}));
    EXPECT_FALSE(ErrorMessagesOff());
    // A second error is reported on its own.
    ReportError(std::make_exception_ptr(EConvertError("\"x\" is an invalid float")), kFrame);
    EXPECT_EQ(gCalls.size(), 4u);
    EXPECT_EQ(gCalls[3], "ask:\"x\" is an invalid float");
}

TEST_F(ErrorReportingTest, SilentKindShowsNothing)
{
    ReportError(std::make_exception_ptr(EAbort("quiet")), kFrame);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"cancel"}));
}

TEST_F(ErrorReportingTest, WithoutTheDialogTheErrorGoesToTheErrorStream)
{
#ifdef __EMSCRIPTEN__
    // Under Node, emscripten's host files lose the error stream once dup2 has
    // redirected it and put it back, which is how the capture works.
    GTEST_SKIP() << "the error stream cannot be captured and given back under emscripten's host files";
#endif
    SetErrorDialogAvailable(false);
    testing::internal::CaptureStderr();
    ReportError(std::make_exception_ptr(EOverflow()), kFrame);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Floating point overflow\n");
    EXPECT_EQ(gCalls, (std::vector<std::string>{"cancel"}));
}

using ErrorReportingDeathTest = ErrorReportingTest;

// The process ends with exit code 0. WebAssembly has no process to fork for a
// death test: there the tests that end the program are skipped.
#if GTEST_HAS_DEATH_TEST
#define EXPECT_ENDS_WITH_ZERO(...) EXPECT_EXIT(__VA_ARGS__, testing::ExitedWithCode(0), "")
#else
#define EXPECT_ENDS_WITH_ZERO(...)                                      \
    if (true)                                                           \
        GTEST_SKIP() << "ending the program needs a death test's fork"; \
    else                                                                \
        [&] { __VA_ARGS__; }()
#endif

TEST_F(ErrorReportingDeathTest, AbortEndsTheProcessWithZero)
{
    EXPECT_ENDS_WITH_ZERO({
        gAnswerAbort = true;
        ReportError(std::make_exception_ptr(EZeroDivide()), kFrame);
        std::exit(3);  // not reached
    });
}

bool AskAndFailAgain(const std::string &)
{
    ReportError(std::make_exception_ptr(EOverflow()), kFrame);  // an error while reporting
    std::exit(3);                                               // not reached
}

TEST_F(ErrorReportingDeathTest, AnErrorDuringAReportEndsTheProcessWithZero)
{
    EXPECT_ENDS_WITH_ZERO(
        ReportError(std::make_exception_ptr(EZeroDivide()), ReportFrame{&RecordCancelMode, &AskAndFailAgain}));
}

// The page's report in two halves: while the dialog waits for its answer the
// report stays open, and a second error ends the program instead of a
// second dialog; OK closes it and the next error is asked again.
TEST_F(ErrorReportingTest, TheTwoHalvesKeepTheReportOpenUntilTheAnswer)
{
    using Verdict = ReportStart::Verdict;
    const ReportStart first = StartErrorReport(std::make_exception_ptr(EZeroDivide()), &RecordCancelMode);
    EXPECT_EQ(first.verdict, Verdict::Ask);
    EXPECT_EQ(first.message, "Floating point division by zero");
    EXPECT_TRUE(ErrorReportOpen());
    EXPECT_EQ(StartErrorReport(std::make_exception_ptr(EOverflow()), &RecordCancelMode).verdict, Verdict::End);

    EXPECT_FALSE(AnswerErrorReport(false));
    EXPECT_FALSE(ErrorReportOpen());
    EXPECT_FALSE(ErrorMessagesOff());
    EXPECT_EQ(StartErrorReport(std::make_exception_ptr(EOverflow()), &RecordCancelMode).verdict, Verdict::Ask);
    EXPECT_FALSE(AnswerErrorReport(false));

    // The silent kind shows nothing and leaves no report open.
    EXPECT_EQ(StartErrorReport(std::make_exception_ptr(EAbort("quiet")), &RecordCancelMode).verdict, Verdict::Done);
    EXPECT_FALSE(ErrorReportOpen());
    EXPECT_EQ(gCalls, (std::vector<std::string>{"cancel", "cancel", "cancel"}));
}

TEST_F(ErrorReportingDeathTest, AbortAnsweredLaterEndsAndSilencesTheReport)
{
    EXPECT_ENDS_WITH_ZERO({
        const bool asked = StartErrorReport(std::make_exception_ptr(EZeroDivide()), &RecordCancelMode).verdict ==
                           ReportStart::Verdict::Ask;
        const bool ends = AnswerErrorReport(true);
        const bool silent = StartErrorReport(std::make_exception_ptr(EOverflow()), &RecordCancelMode).verdict ==
                            ReportStart::Verdict::Done;
        std::exit(asked && ends && silent && ErrorMessagesOff() && !ErrorReportOpen() ? 0 : 1);
    });
}

bool AskAndThrow(const std::string &) { throw EInvalidOp(); }

TEST(StartupError, ExitCodeIs217) { EXPECT_EQ(kStartupErrorExitCode, 217); }

// The dialog's caption: the program file's name, either kind of slash, the
// last extension dropped.
TEST(ApplicationTitle, ProgramFileNameWithoutFolderAndExtension)
{
    const std::pair<const char *, const char *> cases[] = {
        {"/usr/bin/resonaut", "resonaut"},
        {"C:\\Program Files\\Resonaut\\resonaut.exe", "resonaut"},
        {"Z:\\tmp/build.1\\resonaut.exe", "resonaut"},
        {"/opt/calc/resonaut.test.exe", "resonaut.test"},
        {"/home/user/.resonaut", ".resonaut"},
        {"resonaut", "resonaut"},
        {"", ""},
    };
    for (const auto &[path, title] : cases)
        EXPECT_EQ(ApplicationTitleOf(path), title) << path;
}

// Screen readers hear a short message whole; a long one up to a word before
// 500 bytes, or whole characters up to 500 where no space comes, then that it
// goes on in the dialog; the buttons' lines always.
TEST(SpokenErrorDialogText, LongMessagesAreCutForSpeech)
{
    const std::string shortOne = "Floating point division by zero";
    EXPECT_EQ(SpokenErrorDialogText(shortOne), ErrorDialogText(shortOne));
    const std::string digits = "\"" + std::string(256, '7') + "\" is an invalid float";
    EXPECT_EQ(SpokenErrorDialogText(digits), ErrorDialogText(digits));

    const std::string words = "\"" + std::string(480, '1') + " " + std::string(600, '2') + "\" is an invalid float";
    const std::string spokenWords = SpokenErrorDialogText(words);
    EXPECT_EQ(spokenWords.find('2'), std::string::npos);
    EXPECT_NE(spokenWords.find(std::string(480, '1') + " \u2026 the message is shortened here"), std::string::npos);
    EXPECT_NE(spokenWords.find("Press Abort to kill the program."), std::string::npos);

    // Two-byte characters after one of one byte: byte 500 is inside a
    // character, so the cut falls before it.
    std::string omegas = "x";
    for (int i = 0; i < 400; ++i)
        omegas += "\u03A9";
    const std::string spokenOmegas = SpokenErrorDialogText(omegas);
    const std::size_t kept = spokenOmegas.find(" \u2026");
    EXPECT_EQ(kept, 499u);
    EXPECT_EQ(spokenOmegas.substr(0, kept), omegas.substr(0, 499));
}

// The page draws no access keys: the marker goes, and so does a key written
// in parentheses after a Chinese or Japanese word.
TEST(WithoutAccessKey, ShowsTheCaptionAsAWindowWithoutAccessKeys)
{
    const std::pair<const char *, const char *> cases[] = {
        {"&OK", "OK"},
        {"Abort", "Abort"},
        {"Alles &markieren", "Alles markieren"},
        {"R && C", "R & C"},
        {"\u786E\u5B9A(&O)", "\u786E\u5B9A"},
        {"\u30AD\u30E3\u30F3\u30BB\u30EB (&C)", "\u30AD\u30E3\u30F3\u30BB\u30EB"},
        {"(&&)", "(&)"},
        {"ends with &", "ends with &"},
        {"", ""},
    };
    for (const auto &[caption, shown] : cases)
        EXPECT_EQ(WithoutAccessKey(caption), shown) << caption;
}

TEST_F(ErrorReportingDeathTest, ADialogThatFailsEndsTheProcessWithZero)
{
    EXPECT_ENDS_WITH_ZERO(
        ReportError(std::make_exception_ptr(EZeroDivide()), ReportFrame{&RecordCancelMode, &AskAndThrow}));
}

int gReported = 0;
void CountReport() { ++gReported; }

// An event runs once; what leaves it is reported once, and nothing leaves
// the guard.
TEST(RunReported, AnErrorLeavingTheEventIsReportedOnce)
{
    const struct {
        const char *what;
        std::function<void()> event;
        int reported;
    } cases[] = {
        {"returns", [] {}, 0},
        {"a conversion error", [] { throw EConvertError("\"x\" is an invalid float."); }, 1},
        {"a math error", [] { throw EZeroDivide(); }, 1},
        {"anything else", [] { throw 42; }, 1},
    };
    for (const auto &c : cases) {
        gReported = 0;
        RunReported(c.event, CountReport);
        EXPECT_EQ(gReported, c.reported) << c.what;
    }
}

}  // namespace
}  // namespace resonaut
