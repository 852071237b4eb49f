// What the window does: the two calculations, the highlight, the repetition
// on a change of type or voltage, the picture, the link line, the settings
// change, and a seeded random soak.
#include "core/build_info.h"
#include "form_fixture.h"
#include "qt/regional_settings.h"

#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QMenu>
#include <QRandomGenerator>
#include <QScreen>

#include <cstdlib>

namespace resonaut::qt {

// Catches the addresses the window hands to the desktop.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    // The desktop service finds this slot by its name and passes the address as a QUrl, so it must
    // stay a slot with this one argument.
    void open(const QUrl &url) { opened << url; }
};

// Counts the Escape presses that reach the object it watches.
class EscapeCounter : public QObject {
public:
    int escapes = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
            ++escapes;
        return QObject::eventFilter(watched, event);
    }
};

class BehaviourTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormFixture> f;

    // The texts as a paste over each field's whole text puts them: an edit
    // of the user's, past the key filter.
    void Fill(const QString &fText, const QString &rText, const QString &cText = {})
    {
        for (const auto &[field, text] : {std::pair{f->ui().frequency, fText}, std::pair{f->ui().resistance, rText},
                                          std::pair{f->ui().capacitance, cText}}) {
            field->selectAll();
            field->insert(text);
        }
    }
    void Click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }

private slots:
    void init()
    {
        SetNumberSettings('.', ',');
        f = std::make_unique<FormFixture>();
    }
    void cleanup() { f.reset(); }

    void beforeAnyCalculationOnlyThePictureChanges()
    {
        Fill("1", "100");
        Click(f->ui().type2);
        QVERIFY(!f->ui().type1Picture->isVisible());
        f->TypeVoltage("9");
        QCOMPARE(f->ui().capacitance->text(), QString());
        QCOMPARE(f->Highlighted(), QString());
        QCOMPARE(f->form->lastCalculation(), Calculation::None);
        Click(f->ui().type1);
        QVERIFY(f->ui().type1Picture->isVisible());
    }

    // The standard parts go with the highlight: on the result field only,
    // renewed by the repeat rule, gone when typing withdraws the highlight,
    // untouched by a failed or an empty calculation.
    void standardPartsFollowTheResult()
    {
        // The tooltip, when the screen reader's description says the same.
        const auto note = [](const QLineEdit *field) {
            return field->accessibleDescription() == field->toolTip() ? field->toolTip() : QString("(differs)");
        };
        Fill("1", "100");
        Click(f->ui().calculateC);
        QCOMPARE(f->ui().capacitance->text(), QString("5400"));
        QVERIFY(note(f->ui().capacitance)
                    .startsWith("Standard capacitors near 5.4 nF (wanted 1 kHz):\n"
                                "E6: 4.7 nF gives 1.149 kHz (+14.9 %); 6.8 nF gives 794.1 Hz (\u221220.6 %)\n"));
        QCOMPARE(note(f->ui().frequency), QString());
        QCOMPARE(note(f->ui().resistance), QString());

        f->TypeVoltage("15");  // 5940 pF: 5.6 nF now gives 1.061 kHz
        QCOMPARE(f->ui().capacitance->text(), QString("5940"));
        QVERIFY(note(f->ui().capacitance).contains("E12: 5.6 nF gives 1.061 kHz (+6.1 %)"));

        Click(f->ui().calculateR);  // R = 100 kΩ again, a standard value
        QCOMPARE(f->ui().resistance->text(), QString("100"));
        QCOMPARE(note(f->ui().capacitance), QString());
        QVERIFY(note(f->ui().resistance).contains("E24: 100 kΩ gives 1 kHz (0 %)"));

        const QString before = note(f->ui().resistance);
        f->ui().capacitance->setText("0");  // a failed repeat changes nothing
        Click(f->ui().type2);
        QCOMPARE(f->dialogs.messages.size(), 2);
        QCOMPARE(note(f->ui().resistance), before);
        f->ui().capacitance->setText("");  // nor does an empty text
        Click(f->ui().calculateR);
        QCOMPARE(note(f->ui().resistance), before);

        FormFixture::TypeInto(f->ui().frequency, "2");
        QCOMPARE(f->Highlighted(), QString());
        QCOMPARE(note(f->ui().resistance), QString());
    }

    void calculateThenChangeVoltageAndType()
    {
        Fill("1", "100");
        Click(f->ui().calculateC);
        QCOMPARE(f->ui().capacitance->text(), QString("5400"));
        QCOMPARE(f->Highlighted(), QString("edC"));
        QCOMPARE(f->form->lastCalculation(), Calculation::Capacitance);
        f->TypeVoltage("15");
        QCOMPARE(f->ui().capacitance->text(), QString("5940"));
        Click(f->ui().type2);
        QCOMPARE(f->ui().capacitance->text(), QString("5280"));
        QVERIFY(!f->ui().type1Picture->isVisible());
        QVERIFY(f->ui().type2Picture->isVisible());
        QVERIFY(f->dialogs.messages.isEmpty());
    }

    // Return and Enter on a focused push button press it, as Space does.
    void returnPressesTheFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    void returnPressesTheFocusedButton()
    {
        QFETCH(int, key);
        Fill("1", "", "5400");
        f->ui().calculateR->setFocus();
        QTest::keyClick(f->ui().calculateR, Qt::Key(key));
        QCOMPARE(f->ui().resistance->text(), QString("100"));
        QCOMPARE(f->form->lastCalculation(), Calculation::Resistance);
    }

    // Each new result, calculated or repeated, is announced to screen readers
    // by a notification that draws nothing; a failed calculation adds none.
    void resultsAreAnnounced()
    {
        // The widget is looked up by its object name, which must stay the same in the form for
        // this test to find it.
        QWidget *announcement = f->form->findChild<QWidget *>("ResultAnnouncement");
        QVERIFY(announcement);
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(announcement);
        QVERIFY(a);
        QCOMPARE(a->role(), QAccessible::Notification);
        QVERIFY(announcement->focusPolicy() == Qt::NoFocus);
        // It is hidden until there is a first result to tell; the calculation below makes it
        // visible.
        QVERIFY(!announcement->isVisible());

        Fill("1", "100");
        Click(f->ui().calculateC);
        QVERIFY(announcement->isVisible());
        QCOMPARE(a->text(QAccessible::Name), QString("Capacitance 5400 pF"));
        QCOMPARE(QApplication::focusWidget(), f->ui().calculateC);  // the focus stays
        Click(f->ui().type2);
        QCOMPARE(a->text(QAccessible::Name), QString("Capacitance 4800 pF"));
        // A zero R makes the calculation fail. The dialog reports that, and the announcement must
        // keep the last good result, not turn empty or repeat itself as new.
        f->ui().resistance->setText("0");
        Click(f->ui().calculateC);
        QCOMPARE(f->dialogs.messages.size(), 1);
        QCOMPARE(a->text(QAccessible::Name), QString("Capacitance 4800 pF"));
        // Type 2 is still chosen, so R comes out as 100 * 4800 / 5400 = 88.89 and not as 100.
        Fill("1", "", "5400");
        Click(f->ui().calculateR);
        QCOMPARE(a->text(QAccessible::Name), QString("Resistance 88.89 kΩ"));
    }

    // The fields' menu offers its actions without the shortcuts the fields refuse.
    void contextMenuShowsNoRefusedShortcut()
    {
        Fill("1", "100");
        ValueField *field = f->ui().frequency;
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), field->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(field, &event);
        QMenu *menu = nullptr;
        // The menu may open a moment after the event, so this polls until a popup is active and
        // keeps the pointer it found.
        QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
        QStringList texts;
        for (QAction *action : menu->actions())
            if (!action->isSeparator())
                texts << action->text();
        // The texts have been copied out by now, so the checks below do not touch the menu after
        // it closes.
        menu->close();
        // The filter matches part of a text, so "Copy results" would count as a second hit. No
        // calculation has been made here, and the field has just its own Copy.
        QVERIFY2(texts.filter("Copy").size() == 1, qPrintable(texts.join('|')));
        QVERIFY2(texts.filter("Paste").size() == 1, qPrintable(texts.join('|')));
        // Qt writes a shortcut into the text of such an entry after a tab, so a tab or the word
        // Ctrl would give one away.
        QVERIFY2(texts.filter("\t").isEmpty(), qPrintable(texts.join('|')));
        QVERIFY2(texts.filter("Ctrl").isEmpty(), qPrintable(texts.join('|')));
    }

    // Resting the pointer on the picture opens the timing beside it; the
    // picture's description says the same in words and follows the fields,
    // the type and the voltage. Nothing of it raises a dialog or touches a field.
    void circuitTimingFollowsTheFields()
    {
        // F is left empty: with R and C both given, the timing is worked out from them and needs
        // no wanted frequency.
        Fill("", "100", "5400");
        auto *popup = f->form->findChild<QWidget *>("TimingPopup");
        QVERIFY(popup);
        // The event is sent by hand in place of a resting pointer, so the test does not depend on
        // where the real pointer is or on the tooltip delay.
        QHelpEvent rest(QEvent::ToolTip, QPoint(50, 50), f->ui().type1Picture->mapToGlobal(QPoint(50, 50)));
        QApplication::sendEvent(f->ui().type1Picture, &rest);
        QTRY_VERIFY(popup->isVisible());
        const QRect picture(f->ui().type1Picture->mapToGlobal(QPoint(0, 0)), f->ui().type1Picture->size());
        QVERIFY(!popup->geometry().intersects(picture));
        QVERIFY2(popup->accessibleDescription().startsWith("With R 100 kΩ and C 5.4 nF this circuit runs at 1 kHz: "
                                                           "period 1 ms, output high 0.5 ms and low 0.5 ms"),
                 qPrintable(popup->accessibleDescription()));
        QVERIFY(f->ui().type1Picture->accessibleDescription().contains("runs at 1 kHz: period 1 ms"));

        Click(f->ui().type2);
        QTRY_VERIFY(!popup->isVisible());  // its picture went with the type
        // The same parts run at eight ninths of 1 kHz in type 2, which is 888.9 Hz; 15 V then adds
        // a tenth and gives 977.8 Hz.
        QVERIFY(f->ui().type2Picture->accessibleDescription().contains("runs at 888.9 Hz"));
        f->TypeVoltage("15");
        QVERIFY(f->ui().type2Picture->accessibleDescription().contains("runs at 977.8 Hz"));

        // With F alone the description falls back on the wanted frequency: 2 kHz has a period of
        // 0.5 ms.
        Fill("2", "", "");
        QVERIFY(f->ui().type2Picture->accessibleDescription().contains("period 0.5 ms"));
        // A value that would stop a calculation with a dialog is explained in the description
        // instead, and the popup still opens.
        Fill("", "0", "5400");
        QVERIFY(f->ui().type2Picture->accessibleDescription().endsWith("R must be above zero."));
        QApplication::sendEvent(f->ui().type2Picture, &rest);
        QTRY_VERIFY(popup->isVisible());
        // A dialog raised late would be missed by an immediate check, so the event loop runs for a
        // while before its absence is tested.
        QTest::qWait(50);
        QVERIFY(f->dialogs.messages.isEmpty());
        QCOMPARE(f->Highlighted(), QString());
        QCOMPARE(f->ui().resistance->text(), QString("0"));
    }

    // Shift+Tab into a highlighted result opens its note; Escape closes it and
    // leaves the focus, the text and the highlight; a field without a
    // result opens none.
    void noteByKeyboard()
    {
        Fill("1", "100");
        Click(f->ui().calculateC);
        auto *note = f->form->findChild<QWidget *>("NotePopup");
        QVERIFY(note);
        // Puts the focus on the button without a tab key, so that the Shift+Tab below is what
        // enters C. The test relies on the tab order R, C, Calculate C.
        f->ui().calculateC->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(f->ui().calculateC, Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_VERIFY(f->ui().capacitance->hasFocus());
        QTRY_VERIFY(note->isVisible());
        QVERIFY(note->findChild<QLabel *>()->text().startsWith("Standard capacitors near 5.4 nF"));
        QTest::qWait(400);  // the pointer is elsewhere: a note from the keyboard stays
        QVERIFY(note->isVisible());
        QTest::keyClick(f->ui().capacitance, Qt::Key_Escape);
        QTRY_VERIFY(!note->isVisible());
        // Escape closes the note and nothing else: the field keeps its focus, text and highlight,
        // so the note can be opened again by tabbing back.
        QVERIFY(f->ui().capacitance->hasFocus());
        QCOMPARE(f->ui().capacitance->text(), QString("5400"));
        QCOMPARE(f->Highlighted(), QString("edC"));
        QVERIFY(f->dialogs.messages.isEmpty());

        QTest::keyClick(f->ui().capacitance, Qt::Key_Backtab, Qt::ShiftModifier);  // into R: no note there
        QTRY_VERIFY(f->ui().resistance->hasFocus());
        // Time for a note to open, so that finding none is not just a matter of looking too early.
        QTest::qWait(50);
        QVERIFY(!note->isVisible());
        QTest::keyClick(f->ui().resistance, Qt::Key_Tab);  // back into C: the note again
        QTRY_VERIFY(note->isVisible());
        QTest::keyClick(f->ui().capacitance, Qt::Key_Tab);  // the focus leaves: it closes
        QTRY_VERIFY(!note->isVisible());
    }

    // The word on a refused key opens below its field where the screen has
    // room, at the popups' gap; at the screen's bottom edge it opens beside
    // the field on the screen, covering nothing of it.
    void keyHintStaysOnTheScreen_data()
    {
        QTest::addColumn<bool>("atBottomEdge");
        QTest::newRow("room below") << false;
        QTest::newRow("at the screen's bottom edge") << true;
    }

    void keyHintStaysOnTheScreen()
    {
        QFETCH(bool, atBottomEdge);
        auto *hint = f->form->findChild<QLabel *>("KeyHint");
        QVERIFY(hint);
        ValueField *field = f->ui().capacitance;
        const QRect screen = f->form->screen()->availableGeometry();
        // The window at the screen's top left, then moved down until the
        // field's lower edge is the screen's.
        f->form->move(screen.topLeft());
        QTRY_VERIFY(f->form->frameGeometry().topLeft() == screen.topLeft());
        if (atBottomEdge) {
            const int down = screen.bottom() - field->mapToGlobal(QPoint(0, field->height() - 1)).y();
            f->form->move(screen.topLeft() + QPoint(0, down));
            QTRY_VERIFY(f->form->frameGeometry().topLeft() == screen.topLeft() + QPoint(0, down));
        }
        FormFixture::TypeInto(field, "k");
        QTRY_VERIFY(hint->isVisible());
        const QRect shown(field->mapToGlobal(QPoint(0, 0)), field->size());
        QCOMPARE(shown.bottom() == screen.bottom(), atBottomEdge);
        QVERIFY2(screen.contains(hint->geometry()), qPrintable(QString("hint at %1,%2").arg(hint->x()).arg(hint->y())));
        QVERIFY(!hint->geometry().intersects(shown));
        if (!atBottomEdge)
            QCOMPARE(hint->pos(), QPoint(shown.x(), shown.bottom() + 1 + kPopups.gap));
    }

    // Escape closes the word while it is up, and nothing else reaches the
    // field; once its time is up, Escape closes nothing and goes on to the
    // field.
    void escapeClosesTheWordWhileItIsUp_data()
    {
        QTest::addColumn<bool>("timeUp");
        QTest::newRow("the word up") << false;
        QTest::newRow("its time up") << true;
    }

    void escapeClosesTheWordWhileItIsUp()
    {
        QFETCH(bool, timeUp);
        auto *hint = f->form->findChild<QLabel *>("KeyHint");
        QVERIFY(hint);
        ValueField *field = f->ui().resistance;
        FormFixture::TypeInto(field, "k");
        QTRY_VERIFY(hint->isVisible());
        if (timeUp)
            QTRY_VERIFY_WITH_TIMEOUT(!hint->isVisible(), kPopups.keyHintMilliseconds + 5000);
        EscapeCounter reaching;
        field->installEventFilter(&reaching);
        QTest::keyClick(field, Qt::Key_Escape);
        QCOMPARE(reaching.escapes, timeUp ? 1 : 0);
        QVERIFY(!hint->isVisible());
        QVERIFY(field->hasFocus());
    }

    // The focus leaving for another window closes the word, as it leaving
    // for another control does; coming back brings nothing back.
    void keyHintGoesWhenAnotherWindowTakesTheFocus()
    {
        auto *hint = f->form->findChild<QLabel *>("KeyHint");
        QVERIFY(hint);
        FormFixture::TypeInto(f->ui().resistance, "k");
        QTRY_VERIFY(hint->isVisible());
        QLineEdit other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        other.setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), &other);
        QTRY_VERIFY(!hint->isVisible());
        f->form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f->form.get()));
        QVERIFY(!hint->isVisible());
    }

    // The result field's menu ends with "Copy results"; the others' do not.
    void copyResultsFromTheResultMenu()
    {
        Fill("1", "100");
        Click(f->ui().calculateC);
        const auto menuOf = [](ValueField *field) {
            QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), field->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(field, &event);
            QMenu *menu = nullptr;
            (void)QTest::qWaitFor(
                [&menu] { return (menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())); });
            return menu;
        };
        QMenu *menu = menuOf(f->ui().capacitance);
        QVERIFY(menu);
        const QList<QAction *> actions = menu->actions();
        QCOMPARE(actions.last()->text(), QString("Copy results"));
        QVERIFY(actions[actions.size() - 2]->isSeparator());
        QVERIFY(actions.size() > 6);  // the field's own entries stay
        actions.last()->trigger();
        menu->close();
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY2(copied.startsWith("CD4011 Resonaut\nType 1, three gates; Vdd = 5 V\nF = 1 kHz\nR = 100 kΩ\n"
                                   "C = 5400 pF\n"),
                 qPrintable(copied));
        QVERIFY(copied.contains("period 1 ms, output high 0.5 ms and low 0.5 ms"));
        QVERIFY(copied.contains("Standard capacitors near 5.4 nF"));

        menu = menuOf(f->ui().frequency);
        QVERIFY(menu);
        QVERIFY(menu->actions().last()->text() != QString("Copy results"));
        menu->close();
    }

    void calculateRThenVoltageRepeatsR()
    {
        Fill("1", "", "5400");
        Click(f->ui().calculateR);
        QCOMPARE(f->ui().resistance->text(), QString("100"));
        QCOMPARE(f->Highlighted(), QString("edR"));
        QCOMPARE(f->form->lastCalculation(), Calculation::Resistance);
        f->ui().capacitance->setText("1000");
        f->ui().frequency->setText("10");
        f->TypeVoltage("12");
        QCOMPARE(f->ui().resistance->text(), QString("57.78"));
        QCOMPARE(f->ui().capacitance->text(), QString("1000"));
        QCOMPARE(f->Highlighted(), QString("edR"));
    }

    void emptyTextChangesNothing_data()
    {
        QTest::addColumn<QString>("fText");
        QTest::addColumn<QString>("rText");
        QTest::newRow("no frequency") << ""
                                      << "100";
        QTest::newRow("no resistance") << "1"
                                       << "";
    }

    void emptyTextChangesNothing()
    {
        QFETCH(QString, fText);
        QFETCH(QString, rText);
        Fill("10", "", "1000");
        Click(f->ui().calculateR);  // R highlighted, R calculated last
        Fill(fText, rText, "777");
        Click(f->ui().calculateC);
        QCOMPARE(f->ui().capacitance->text(), QString("777"));
        QCOMPARE(f->Highlighted(), QString("edR"));
        QCOMPARE(f->form->lastCalculation(), Calculation::Resistance);
        QVERIFY(f->dialogs.messages.isEmpty());
    }

    void typingWithdrawsTheHighlightButKeepsTheResult()
    {
        Fill("1", "100");
        Click(f->ui().calculateC);
        FormFixture::TypeInto(f->ui().frequency, "0");
        QCOMPARE(f->Highlighted(), QString());
        QCOMPARE(f->ui().capacitance->text(), QString("5400"));
        QCOMPARE(f->form->lastCalculation(), Calculation::Capacitance);
    }

    // A refused text stops the calculation: nothing changes, the error is
    // shown, and every repetition shows it again.
    void refusedTextIsReportedOnEveryRepeat()
    {
        Fill("1", "100");
        Click(f->ui().calculateC);
        f->ui().resistance->setText("abc");  // pasted
        Click(f->ui().calculateC);
        QCOMPARE(f->dialogs.messages, QStringList{"\"abc\" is an invalid float."});
        QCOMPARE(f->ui().capacitance->text(), QString("5400"));
        QCOMPARE(f->Highlighted(), QString("edC"));
        QCOMPARE(f->form->lastCalculation(), Calculation::Capacitance);
        f->dialogs.messages.clear();
        f->TypeVoltage("9");
        QCOMPARE(f->dialogs.messages.size(), 1);
        // One change of type fires the handler of both buttons: two repeats.
        Click(f->ui().type2);
        QCOMPARE(f->dialogs.messages.size(), 3);
        QCOMPARE(f->ui().capacitance->text(), QString("5400"));
    }

    void arithmeticFaultsReachTheDialog_data()
    {
        QTest::addColumn<QString>("fText");
        QTest::addColumn<QString>("rText");
        QTest::addColumn<QString>("message");
        QTest::newRow("lone separator") << "."
                                        << "100"
                                        << "Floating point division by zero.";
        QTest::newRow("zero") << "1"
                              << "0"
                              << "Floating point division by zero.";
        QTest::newRow("overflow") << "1e200"
                                  << "1e200"
                                  << "Floating point overflow.";
        QTest::newRow("nan") << "nan"
                             << "1"
                             << "Invalid floating point operation.";
        QTest::newRow("both bad names R") << "x"
                                          << "y"
                                          << "\"y\" is an invalid float.";
    }

    void arithmeticFaultsReachTheDialog()
    {
        QFETCH(QString, fText);
        QFETCH(QString, rText);
        QFETCH(QString, message);
        Fill(fText, rText, "12");
        Click(f->ui().calculateC);
        QCOMPARE(f->dialogs.messages, QStringList{message});
        QCOMPARE(f->ui().capacitance->text(), QString("12"));
        QCOMPARE(f->form->lastCalculation(), Calculation::None);
        QCOMPARE(f->Highlighted(), QString());
    }

    // Typing 12 into the voltage repeats twice: "1" (the lower limit), then 12.
    void typingTwelveRepeatsTwice()
    {
        Fill("1", "100");
        Click(f->ui().calculateC);
        QStringList results;
        // Ties the connection to this test. It is declared after results and so destroyed before
        // it, which cuts the connection while the list still exists; the form lives on until
        // cleanup.
        QObject scope;
        connect(f->ui().voltage, &SpinEdit::changed, &scope, [&] { results << f->ui().capacitance->text(); });
        f->TypeVoltage("12");
        // The first entry is the old 5400 again, because "1" counts as 5 V. The second belongs to
        // 12 V: 5400 * 1.07 = 5778.
        QCOMPARE(results, QStringList({"5400", "5778"}));
        // 20 is above the range and counts as 15 in the calculation at once, but the text is
        // corrected to 15 only when the focus leaves the box.
        f->TypeVoltage("20");
        QCOMPARE(f->ui().capacitance->text(), QString("5940"));
        f->ui().frequency->setFocus();
        QCOMPARE(f->ui().voltage->text(), QString("15"));
    }

    void clearedVoltageKeepsTheValue()
    {
        f->TypeVoltage("9");
        // The whole text is selected so that one Backspace empties it. The value stays 9 while
        // nothing is shown, and leaving the box writes it back.
        f->ui().voltage->findChild<QLineEdit *>()->selectAll();
        QTest::keyClick(f->ui().voltage, Qt::Key_Backspace);
        QCOMPARE(f->ui().voltage->value(), 9);
        f->ui().frequency->setFocus();
        QCOMPARE(f->ui().voltage->text(), QString("9"));
    }

    void labelsAndPicturesDoNothing()
    {
        Fill("1", "100");
        Click(f->ui().calculateC);
        for (QWidget *w : std::initializer_list<QWidget *>{f->ui().frequencyLabel, f->ui().resistanceUnit,
                                                           f->ui().voltageUnit, f->ui().type1Picture})
            Click(w);
        QCOMPARE(f->ui().capacitance->text(), QString("5400"));
        QCOMPARE(f->Highlighted(), QString("edC"));
        QCOMPARE(f->form->lastCalculation(), Calculation::Capacitance);
    }

    void linkOpensTheWebsite()
    {
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler("https", &catcher, "open");
        Click(f->ui().link);
        QDesktopServices::unsetUrlHandler("https");
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl(kWebsite)});
    }

    // A settings change re-reads the separators; the field texts stay.
    void settingsChangeRereadsTheSeparators()
    {
        resonaut::SetSeparatorReading(resonaut::qt::ReadRegionalSeparators);  // as the program's entry does
        Fill("1,5", "100");
        qputenv("LC_ALL", "de_DE.UTF-8");
        QEvent change(QEvent::LocaleChange);
        QApplication::sendEvent(f->form.get(), &change);
        qunsetenv("LC_ALL");
        QCOMPARE(DecimalSeparator(), ',');
        QCOMPARE(f->ui().frequency->text(), QString("1,5"));
        Click(f->ui().calculateC);
        QCOMPARE(f->ui().capacitance->text(), QString("3600"));
        f->ui().frequency->clear();
        FormFixture::TypeInto(f->ui().frequency, "2.5");
        QCOMPARE(f->ui().frequency->text(), QString("2,5"));

        QApplication::sendEvent(f->form.get(), &change);  // back to the C locale
        QCOMPARE(DecimalSeparator(), '.');
        Click(f->ui().calculateC);
        QCOMPARE(f->dialogs.messages, QStringList{"\"2,5\" is an invalid float."});
    }

    // Random keys and clicks; after each step at most one field is highlighted,
    // it is the last calculation's, and that changes only by a calculation.
    void randomSoak()
    {
        const quint32 seed = qEnvironmentVariableIsSet("SOAK_SEED") ? qEnvironmentVariableIntValue("SOAK_SEED")
                                                                    : QRandomGenerator::global()->generate();
        qInfo("soak seed %u (replay with SOAK_SEED=%u)", seed, seed);
        QRandomGenerator rng(seed);
        const auto &ui = f->ui();
        QWidget *fields[] = {ui.frequency, ui.resistance, ui.capacitance, ui.voltage};
        const Qt::Key keys[] = {Qt::Key_0,     Qt::Key_1,         Qt::Key_5,      Qt::Key_9,     Qt::Key_Period,
                                Qt::Key_Comma, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Minus, Qt::Key_E,
                                Qt::Key_Left,  Qt::Key_Up,        Qt::Key_Down,   Qt::Key_Home};
        for (int step = 0; step < 3000; ++step) {
            const int before = static_cast<int>(f->form->lastCalculation());
            const int action = rng.bounded(10);
            if (action < 6) {
                QWidget *w = fields[rng.bounded(4)];
                w->setFocus();
                QTest::keyClick(w, keys[rng.bounded(int(std::size(keys)))]);
            } else if (action == 6) {
                Click(ui.calculateC);
            } else if (action == 7) {
                Click(ui.calculateR);
            } else {
                Click(rng.bounded(2) ? ui.type1 : ui.type2);
            }
            const int mode = static_cast<int>(f->form->lastCalculation());  // none, C or R
            const QString lit = f->Highlighted();
            QVERIFY2(lit.isEmpty() || (lit == "edC" && mode == 1) || (lit == "edR" && mode == 2),
                     qPrintable(QString("step %1: %2 lit, last calculation %3").arg(step).arg(lit).arg(mode)));
            if (mode != before)  // only a calculation that succeeded changes it, and writes its result
                QVERIFY2((mode == 1 && lit == "edC") || (mode == 2 && lit == "edR"),
                         qPrintable(QString("step %1").arg(step)));
        }
    }
};

}  // namespace resonaut::qt

QTEST_MAIN(resonaut::qt::BehaviourTest)
#include "behaviour_test.moc"
