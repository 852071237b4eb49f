// The supply-voltage spin edit: its value follows every change of its text,
// steps stop at the limits, the wheel does nothing, and leaving it rewrites
// the text to the value.
#include "qt/cancel_mode.h"
#include "core/number_text.h"
#include "qt/spin_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

namespace resonaut::qt {

class SpinEditTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> window;
    SpinEdit *spin = nullptr;
    QLineEdit *other = nullptr;
    QLineEdit *edit() const { return spin->findChild<QLineEdit *>(); }

    QPoint UpArrow() const
    {
        QStyleOptionSpinBox option;
        option.initFrom(spin);
        option.subControls = QStyle::SC_All;
        return spin->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, spin).center();
    }

    static void Compose(QWidget *target, const QString &committed)
    {
        QInputMethodEvent event;
        event.setCommitString(committed);
        QApplication::sendEvent(target, &event);
    }

private slots:
    void init()
    {
        SetNumberSettings('.', ',');
        window = std::make_unique<QWidget>();
        spin = new SpinEdit(window.get());
        spin->setMinimum(5);
        spin->setMaximum(15);
        spin->setValue(5);
        other = new QLineEdit(window.get());
        other->move(0, 40);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        spin->setFocus();
    }
    void cleanup() { window.reset(); }

    // Typed text, key by key: the value after each key and one change event each.
    void typing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int>>("values");
        QTest::newRow("12") << "12" << QList<int>{5, 12};
        QTest::newRow("20") << "20" << QList<int>{5, 15};
        QTest::newRow("99") << "99" << QList<int>{9, 15};
        QTest::newRow("007") << "007" << QList<int>{5, 5, 7};
        QTest::newRow("+8") << "+8" << QList<int>{5, 8};
        QTest::newRow("-9") << "-9" << QList<int>{5, 5};
        QTest::newRow("7") << "7" << QList<int>{7};
    }

    void typing()
    {
        QFETCH(QString, typed);
        QFETCH(QList<int>, values);
        edit()->selectAll();
        QSignalSpy changes(spin, &SpinEdit::changed);
        QList<int> seen;
        QObject scope;
        connect(spin, &SpinEdit::changed, &scope, [&] { seen << spin->value(); });
        QTest::keyClicks(spin, typed);
        QCOMPARE(seen, values);
        QCOMPARE(changes.size(), typed.size());
    }

    void refusedCharacters()
    {
        edit()->setText("7");
        edit()->end(false);
        QSignalSpy changes(spin, &SpinEdit::changed);
        for (Qt::Key key : {Qt::Key_Period, Qt::Key_Comma, Qt::Key_A, Qt::Key_Space, Qt::Key_E})
            QTest::keyClick(spin, key);
        QCOMPARE(edit()->text(), QString("7"));
        QCOMPARE(changes.size(), 0);
    }

    // What an input method composes, and Ctrl with a keypad key, meet the
    // rule for typed keys: only digits, "+" and "-" get in.
    void composedTextAndCtrlKeypad()
    {
        edit()->setText("7");
        edit()->end(false);
        QSignalSpy changes(spin, &SpinEdit::changed);
        Compose(spin, QString::fromUtf8("é"));
        Compose(spin, QString::fromUtf8("５"));
        QTest::keyClick(spin, Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
        QTest::keyClick(spin, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
        QCOMPARE(edit()->text(), QString("7"));
        QCOMPARE(changes.size(), 0);
        edit()->setText("");
        Compose(spin, QString::fromUtf8("1é2"));
        QCOMPARE(edit()->text(), QString("12"));
        QCOMPARE(spin->value(), 12);
    }

    void backspaceAndEmptyText()
    {
        edit()->setText("12");
        edit()->end(false);
        QSignalSpy changes(spin, &SpinEdit::changed);
        QTest::keyClick(spin, Qt::Key_Backspace);
        QCOMPARE(spin->value(), 5);  // "1" gives the lower limit
        QTest::keyClick(spin, Qt::Key_Backspace);
        QCOMPARE(edit()->text(), QString());
        QCOMPARE(spin->value(), 5);  // empty keeps the previous value
        QCOMPARE(changes.size(), 2);
    }

    void clipboardShortcutsWork()
    {
        QApplication::clipboard()->setText("13.5");
        edit()->selectAll();
        QSignalSpy changes(spin, &SpinEdit::changed);
        QTest::keyClick(spin, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit()->text(), QString("13.5"));
        QCOMPARE(spin->value(), 14);  // a pasted fraction rounds half to even
        QCOMPARE(changes.size(), 1);
        QApplication::clipboard()->setText("12.5");
        edit()->selectAll();
        QTest::keyClick(spin, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(spin->value(), 12);
    }

    void stepsStopAtTheLimits()
    {
        QSignalSpy changes(spin, &SpinEdit::changed);
        QTest::keyClick(spin, Qt::Key_Down);  // at the minimum already
        QCOMPARE(changes.size(), 0);
        QTest::keyClick(spin, Qt::Key_Up);
        QCOMPARE(spin->value(), 6);
        QCOMPARE(changes.size(), 1);
        spin->setValue(15);
        changes.clear();
        QTest::keyClick(spin, Qt::Key_Up);
        spin->stepBy(1);
        QCOMPARE(changes.size(), 0);
        QCOMPARE(spin->value(), 15);
        QTest::keyClick(spin, Qt::Key_PageDown);
        QCOMPARE(spin->value(), 5);
    }

    void wheelDoesNothing()
    {
        QSignalSpy changes(spin, &SpinEdit::changed);
        QWheelEvent wheel(QPointF(10, 10), spin->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(spin, &wheel);
        QCOMPARE(spin->value(), 5);
        QCOMPARE(changes.size(), 0);
    }

    void leavingRewritesTheText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("extraChanges");
        QTest::newRow("99 becomes 15") << "99"
                                       << "15" << 1;
        QTest::newRow("007 becomes 7") << "007"
                                       << "7" << 1;
        QTest::newRow("9 stays") << "9"
                                 << "9" << 0;
    }

    void leavingRewritesTheText()
    {
        QFETCH(QString, typed);
        QFETCH(QString, after);
        QFETCH(int, extraChanges);
        edit()->selectAll();
        QTest::keyClicks(spin, typed);
        QSignalSpy changes(spin, &SpinEdit::changed);
        other->setFocus();
        QCOMPARE(edit()->text(), after);
        QCOMPARE(changes.size(), extraChanges);
    }

    // Another window taking the focus (an error dialog) or a menu popping up
    // is not leaving the field: the text stays, nothing fires.
    void activatingAnotherWindowRewritesNothing_data()
    {
        QTest::addColumn<int>("reason");
        QTest::newRow("another window") << int(Qt::ActiveWindowFocusReason);
        QTest::newRow("a pop-up menu") << int(Qt::PopupFocusReason);
    }

    void activatingAnotherWindowRewritesNothing()
    {
        QFETCH(int, reason);
        edit()->selectAll();
        QTest::keyClicks(spin, "1");
        QSignalSpy changes(spin, &SpinEdit::changed);
        QFocusEvent out(QEvent::FocusOut, Qt::FocusReason(reason));
        QApplication::sendEvent(spin, &out);
        QCOMPARE(edit()->text(), QString("1"));
        QCOMPARE(changes.size(), 0);
        other->setFocus(Qt::TabFocusReason);  // leaving it for a control does
        QCOMPARE(edit()->text(), QString("5"));
        QCOMPARE(changes.size(), 1);
    }

    // A press on the arrow whose step raises the cancel-mode event (as an
    // error report does) steps once; the held arrow does not repeat, and the
    // arrows and keys work again afterwards.
    void cancelModeStopsAHeldArrow()
    {
        int steps = 0;
        QObject scope;
        connect(spin, &SpinEdit::changed, &scope, [&] {
            ++steps;
            QEvent cancel(CancelModeEvent());
            QApplication::sendEvent(spin, &cancel);
        });
        QTest::mousePress(spin, Qt::LeftButton, Qt::NoModifier, UpArrow());
        QTest::qWait(1200);  // past the repeat threshold and several repeats
        QCOMPARE(steps, 1);
        QCOMPARE(spin->value(), 6);
        QTest::mouseRelease(spin, Qt::LeftButton, Qt::NoModifier, UpArrow());
        QTest::keyClick(spin, Qt::Key_Up);
        QCOMPARE(spin->value(), 7);
        QTest::mouseClick(spin, Qt::LeftButton, Qt::NoModifier, UpArrow());
        QCOMPARE(spin->value(), 8);
    }

    // Without the event a held arrow repeats: the test above can see a repeat.
    void heldArrowRepeats()
    {
        QTest::mousePress(spin, Qt::LeftButton, Qt::NoModifier, UpArrow());
        QTRY_VERIFY_WITH_TIMEOUT(spin->value() >= 8, 3000);
        QTest::mouseRelease(spin, Qt::LeftButton, Qt::NoModifier, UpArrow());
    }

    void emptyTextGetsTheLastValueBack()
    {
        edit()->selectAll();
        QTest::keyClicks(spin, "11");
        edit()->selectAll();
        QTest::keyClick(spin, Qt::Key_Backspace);
        QCOMPARE(spin->value(), 11);
        other->setFocus();
        QCOMPARE(edit()->text(), QString("11"));
    }
};

}  // namespace resonaut::qt

QTEST_MAIN(resonaut::qt::SpinEditTest)
#include "spin_edit_test.moc"
