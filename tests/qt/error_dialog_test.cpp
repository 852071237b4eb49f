// The error report: the dialog's text, caption, buttons and answers, and the
// process exit codes of the frame.
#include "qt/error_report.h"
#include "qt/guard.h"
#include "core/error_kinds.h"

#include <QFontDatabase>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QAbstractTextDocumentLayout>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace resonaut::qt {

// Raises errors through RunGuarded inside the test process and inspects the message box from a
// zero-delay timer that fires once the box's own event loop is running. The tests copy what they
// need out of the live box, have it answered, and mostly do their comparisons after reportWhile
// has returned. Exit codes can't be observed that way, so exitCodes starts frame_harness as a
// separate process and compares its code and output. Methods ending in _data fill the rows which
// Qt Test feeds one by one to the method of the same name without the suffix.
class ErrorDialogTest : public QObject {
    Q_OBJECT

private:
    // Runs `act` with the dialog up, then raises an error through the trap.
    QString reportWhile(const std::function<void(QMessageBox &)> &act, const std::exception_ptr &error)
    {
        // The order matters: the timer has to be queued first, because RunGuarded doesn't come
        // back until the box is answered. The callback therefore runs inside the box's loop, and
        // `act` must close the box or the test waits there. The references it captures stay valid
        // because this frame is still on the stack.
        QString seen;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            // Copied before `act` runs, since `act` closes the box.
            seen = box->text();
            act(*box);
        });
        // Rethrowing from an exception_ptr keeps the concrete type, so one helper serves
        // EConvertError, EOverflow and EZeroDivide alike.
        RunGuarded([&] { std::rethrow_exception(error); });
        return seen;
    }

private slots:
    // Qt Test calls this once before the first test, so the flag is already set when the first
    // error is raised.
    void initTestCase() { SetErrorDialogAvailable(true); }

    void dialogText_data()
    {
        // The rule these rows fix: a full stop is added only when the message is not empty and
        // doesn't already end in one. "Ends here." stays as it is, while an empty message gives
        // the tail alone, which starts with its line breaks.
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        const QString tail = "\r\n\r\nPress OK to ignore and risk data corruption.\r\nPress Abort to kill the program.";
        QTest::newRow("full stop added") << "Floating point overflow"
                                         << "Floating point overflow." + tail;
        QTest::newRow("one full stop only") << "Ends here."
                                            << "Ends here." + tail;
        QTest::newRow("empty message") << "" << tail;
        QTest::newRow("conversion") << "\"abc\" is an invalid float"
                                    << "\"abc\" is an invalid float." + tail;
    }

    void dialogText()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        const QString seen = reportWhile([](QMessageBox &box) { box.buttons().first()->click(); },
                                         std::make_exception_ptr(EConvertError(message.toStdString())));
        QCOMPARE(seen, shown);
    }

    // A quoted text is shown exactly as typed, never read as markup.
    void markupShownAsTyped()
    {
        QString label, shown;
        // Starts as a value other than the expected one, so the comparison below can't pass unless
        // the callback really read the label.
        Qt::TextFormat format = Qt::AutoText;
        reportWhile(
            [&](QMessageBox &box) {
                // The name Qt gives the message box's own label. The text is checked there and in
                // the "ErrorText" view, and the view is the one that must be visible.
                auto *text = box.findChild<QLabel *>("qt_msgbox_label");
                QVERIFY(text);
                label = text->text();
                format = text->textFormat();
                auto *view = box.findChild<QTextEdit *>("ErrorText");
                QVERIFY(view);
                QVERIFY(view->isVisible());
                // The view's plain text has a single \n for each break, whereas the label keeps
                // \r\n, hence the different prefixes expected below.
                shown = view->toPlainText();
                box.defaultButton()->click();
            },
            std::make_exception_ptr(EConvertError("\"<i>1</i>x\" is an invalid float")));
        QCOMPARE(format, Qt::PlainText);
        QVERIFY(label.startsWith("\"<i>1</i>x\" is an invalid float.\r\n\r\n"));
        // What the user sees: the tags as typed, the breaks as lines.
        QVERIFY(shown.startsWith("\"<i>1</i>x\" is an invalid float.\n\nPress OK"));
    }

    // A text of 256 digits, and one as long as a field holds: the dialog and
    // its buttons stay inside the screen, the message wraps inside the run
    // and shows whole, scrolling when it is too tall.
    void longTextStaysOnTheScreen_data()
    {
        QTest::addColumn<int>("digits");
        QTest::addColumn<bool>("scrolls");
        // The two rows sit on either side of the scrolling limit: 256 digits must fit without a
        // scroll bar, 32767 must bring one up.
        QTest::newRow("256 digits") << 256 << false;
        QTest::newRow("32767 digits") << 32767 << true;
    }

    void longTextStaysOnTheScreen()
    {
        QFETCH(int, digits);
        QFETCH(bool, scrolls);
        QRect screen, dialog, ok, abort;
        // All three start false, so a callback that leaves early can't satisfy the checks on
        // `wrapped` and `whole`.
        bool scrollBar = false, wrapped = false, whole = false;
        reportWhile(
            [&](QMessageBox &box) {
                // Everything is measured while the box is up, in global coordinates. A button's
                // own position is relative to its parent, so it is mapped before being compared
                // with the screen.
                screen = box.screen()->availableGeometry();
                dialog = box.frameGeometry();
                ok = QRect(box.buttons()[0]->mapToGlobal(QPoint(0, 0)), box.buttons()[0]->size());
                abort = QRect(box.buttons()[1]->mapToGlobal(QPoint(0, 0)), box.buttons()[1]->size());
                auto *view = box.findChild<QTextEdit *>("ErrorText");
                QVERIFY(view);
                scrollBar = view->verticalScrollBar()->isVisible();
                // The four lines counted for the document are its paragraphs: the message, the
                // blank one and the two "Press" lines. Wrapping doesn't raise that number, so it
                // is proved separately by the first paragraph's layout having more than one line.
                // The size check rules out text running past the right edge.
                const QTextDocument *document = view->document();
                // Lines as long as the room allows (480 pixels here), not a narrow column.
                wrapped = view->viewport()->width() >= 400 &&
                          document->documentLayout()->documentSize().width() <= view->viewport()->width() &&
                          document->lineCount() == 4 && document->firstBlock().layout()->lineCount() > 1;
                // Neither the fixed wording nor the quotes contain a 7, so the count equals
                // `digits` only if no digit was dropped.
                whole = view->toPlainText().count('7') == digits;
                box.defaultButton()->click();
            },
            std::make_exception_ptr(EConvertError('"' + std::string(digits, '7') + "\" is an invalid float")));
        QVERIFY2(screen.contains(dialog), qPrintable(QString("dialog %1,%2 %3x%4")
                                                         .arg(dialog.x())
                                                         .arg(dialog.y())
                                                         .arg(dialog.width())
                                                         .arg(dialog.height())));
        QVERIFY(screen.contains(ok));
        QVERIFY(screen.contains(abort));
        QVERIFY(wrapped);
        QVERIFY(whole);
        QCOMPARE(scrollBar, scrolls);
    }

    void captionIconAndButtons()
    {
        reportWhile(
            [](QMessageBox &box) {
                // These comparisons run inside the callback because they need the live buttons.
                // The escape button being OK means that Escape and the close box carry on and
                // never abort.
                QCOMPARE(box.windowTitle(), QString("error_dialog_test"));
                QCOMPARE(box.icon(), QMessageBox::Critical);
                const auto buttons = box.buttons();
                QCOMPARE(buttons.size(), 2);
                // Laid out in this order, OK first and the default.
                QVERIFY(buttons[0]->x() < buttons[1]->x());
                QCOMPARE(buttons[0]->text(), QString("&OK"));
                QCOMPARE(buttons[1]->text(), QString("Abort"));
                QCOMPARE(box.defaultButton(), buttons[0]);
                QCOMPARE(box.escapeButton(), buttons[0]);
                box.defaultButton()->click();
            },
            std::make_exception_ptr(EOverflow()));
    }

    // The program makes its window's face the default; the dialog keeps the system's.
    void systemFaceWhateverTheDefault()
    {
        // Bold and 21 pixels make the window face differ from the system font even where both have
        // the same family.
        const QFont before = QApplication::font();
        QFont windowFace("Liberation Sans");
        windowFace.setBold(true);
        windowFace.setPixelSize(21);
        QApplication::setFont(windowFace);
        QFont shown;
        reportWhile(
            [&](QMessageBox &box) {
                shown = box.font();
                box.defaultButton()->click();
            },
            std::make_exception_ptr(EOverflow()));
        // Put back before the comparisons, because a failing one returns at once and would leave
        // the changed font to later tests.
        QApplication::setFont(before);
        QCOMPARE(shown, QFontDatabase::systemFont(QFontDatabase::GeneralFont));
        QVERIFY(shown != windowFace);
    }

    void answersThatCarryOn_data()
    {
        // Four ways of answering that must all count as OK. The numbers are the cases of the
        // switch in answersThatCarryOn.
        QTest::addColumn<int>("answer");
        QTest::newRow("OK") << 0;
        QTest::newRow("Enter") << 1;
        QTest::newRow("Escape") << 2;
        QTest::newRow("close box") << 3;
    }

    void answersThatCarryOn()
    {
        QFETCH(int, answer);
        bool closed = false;
        reportWhile(
            [&](QMessageBox &box) {
                switch (answer) {
                case 0: box.buttons().first()->click(); break;
                case 1: QTest::keyClick(&box, Qt::Key_Return); break;
                case 2: QTest::keyClick(&box, Qt::Key_Escape); break;
                case 3: box.close(); break;
                }
                // The box is still finishing its answer at this point, so the check is queued for
                // a later pass of the event loop. It may run only after reportWhile has returned,
                // which is why QTRY_VERIFY below keeps processing events until `closed` turns
                // true. `closed` belongs to the test method and outlives the timer.
                QTimer::singleShot(0, [&] { closed = !QApplication::activeModalWidget(); });
            },
            std::make_exception_ptr(EZeroDivide()));
        QTRY_VERIFY(closed);
        // Carrying on must leave later reports enabled, whichever way the box was answered.
        QVERIFY(!ErrorMessagesOff());
    }

    // Two errors in turn give two dialogs; OK switches nothing off.
    void sameErrorTwiceGivesTwoDialogs()
    {
        // Counted in the callback, so the total grows only when a box really was up and answered.
        int dialogs = 0;
        for (int i = 0; i < 2; ++i)
            reportWhile(
                [&](QMessageBox &box) {
                    ++dialogs;
                    box.buttons().first()->click();
                },
                std::make_exception_ptr(EConvertError("\"1,5\" is an invalid float")));
        QCOMPARE(dialogs, 2);
    }

    void silentKindShowsNothing()
    {
        bool shown = false;
        // With no dialog there is no nested loop, so this timer doesn't fire during RunGuarded.
        // The qWait below gives it the chance to run and look for a modal widget.
        QTimer::singleShot(0, [&] { shown = QApplication::activeModalWidget() != nullptr; });
        RunGuarded([] { throw EAbort("quiet"); });
        QTest::qWait(10);
        QVERIFY(!shown);
    }

    // The exit codes, from a child process on the real entry sequence.
    void exitCodes_data()
    {
        // `mode` and `answer` are passed to the child as its arguments, and `output` is its whole
        // standard output, so an extra or missing line fails the row.
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("output");
        QTest::newRow("window closed") << "close"
                                       << "ok" << 0 << "";
        QTest::newRow("handler error, OK, goes on")
            << "handler"
            << "ok" << 0 << "dialog: Floating point division by zero.\nstill running\n";
        QTest::newRow("handler error, Abort") << "handler"
                                              << "abort" << 0 << "dialog: Floating point division by zero.\n";
        // The only row with a code other than 0. The same start-up error answered with Abort ends
        // with 0, so the answer decides the code and not the error alone.
        QTest::newRow("start-up error, OK") << "startup"
                                            << "ok" << 217 << "dialog: \"x\" is an invalid float.\n";
        QTest::newRow("start-up error, Abort") << "startup"
                                               << "abort" << 0 << "dialog: \"x\" is an invalid float.\n";
        QTest::newRow("error during a report") << "nested"
                                               << "none" << 0 << "";
        QTest::newRow("silent kind") << "silent"
                                     << "ok" << 0 << "after silent\n";
        // With no dialog to show the message, exitCodes looks for it on standard error instead.
        QTest::newRow("error while stopping: no dialog") << "after-close"
                                                         << "ok" << 0 << "";
        QTest::newRow("version and title") << "version"
                                           << "ok" << 0 << "1.0.0.1 frame_harness\n";
    }

    void exitCodes()
    {
        QFETCH(QString, mode);
        QFETCH(QString, answer);
        QFETCH(int, code);
        QFETCH(QString, output);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Lets the child run without a display; the rest of the environment is inherited.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationDirPath() + "/frame_harness", {mode, answer});
        // Gives up after 20 seconds, so a child stuck on an unanswered dialog fails the row
        // instead of blocking the run.
        QVERIFY(child.waitForFinished(20000));
        // Checked before the code, because an exit code means nothing after a crash.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), code);
        // QProcess keeps the two output channels apart by default, so text on standard error
        // doesn't disturb this exact comparison.
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()), output);
        if (mode == "after-close")
            QVERIFY(child.readAllStandardError().contains("Floating point overflow"));
    }
};

}  // namespace resonaut::qt

QTEST_MAIN(resonaut::qt::ErrorDialogTest)
#include "error_dialog_test.moc"
