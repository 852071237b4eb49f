// The value fields' key filter with real key events: every case the windows
// share and the Qt window's own keys, under "." and under "," as the
// decimal separator.
#include "form_fixture.h"
#include "tests/core/window/key_filter_cases.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QLabel>

namespace resonaut::qt {
namespace {

// One keystroke: a Qt key with modifiers, or a raw character; or text an
// input method commits.
struct Stroke {
    // Sent with keyClick, but only when `text` is empty and `composed` is false.
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    // When not empty, this is what gets sent and `key` is ignored.
    QString text;
    // Sends `text` as one input method commit instead of as key events, which is a separate way
    // into the field.
    bool composed = false;
};
using Strokes = QList<Stroke>;

Stroke K(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { return {key, modifiers, {}}; }
Stroke T(const QString &text) { return {Qt::Key_unknown, Qt::NoModifier, text}; }
Stroke C(const char *utf8) { return {Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8(utf8), true}; }

// The keys that type a case's characters: a digit's, a letter's (with Shift
// for a capital), a punctuation key's, Backspace, Return, Escape, Ctrl with
// a letter for the other control characters; a character outside ASCII
// comes as itself.
Strokes StrokesTyping(const std::string &typed)
{
    Strokes strokes;
    for (const char32_t c : QString::fromStdString(typed).toStdU32String()) {
        if (c >= 'a' && c <= 'z')
            strokes << K(Qt::Key(Qt::Key_A + static_cast<int>(c - 'a')));
        else if (c >= 'A' && c <= 'Z')
            strokes << K(Qt::Key(c), Qt::ShiftModifier);
        else if (c >= ' ' && c < 0x7F)
            strokes << K(Qt::Key(c));  // Qt's keys for digits and punctuation are their ASCII codes
        else if (c == '\b')
            strokes << K(Qt::Key_Backspace);
        else if (c == '\r')
            strokes << K(Qt::Key_Return);
        else if (c == 0x1B)
            strokes << K(Qt::Key_Escape);
        else if (c >= 1 && c <= 26)
            strokes << K(Qt::Key(Qt::Key_A + static_cast<int>(c - 1)), Qt::ControlModifier);
        else
            strokes << T(QString::fromUcs4(&c, 1));
    }
    return strokes;
}

}  // namespace
}  // namespace resonaut::qt

Q_DECLARE_METATYPE(resonaut::qt::Stroke)

namespace resonaut::qt {

class KeyFilterTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormFixture> f;

    // Finds a field by its object name (edF, edR or edC), so that a data row can name the field it
    // types into.
    QLineEdit *Field(const QString &name) const { return f->form->findChild<QLineEdit *>(name); }

private slots:
    void init()
    {
        SetNumberSettings('.', ',');
        f = std::make_unique<FormFixture>();
        // A highlighted result to see whether a keystroke withdraws it.
        f->ui().frequency->setText("1");
        f->ui().resistance->setText("100");
        QTest::mouseClick(f->ui().calculateC, Qt::LeftButton);
        QCOMPARE(f->Highlighted(), QString("edC"));
    }
    void cleanup()
    {
        f.reset();
        SetNumberSettings('.', ',');
    }

    void keys_data()
    {
        QTest::addColumn<char>("separator");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("selectAll");
        QTest::addColumn<Strokes>("strokes");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("highlightKept");

        const auto row = [](const QByteArray &name, char sep, const char *field, const char *before, bool select,
                            Strokes strokes, const char *after, bool kept) {
            QTest::newRow(name.constData()) << sep << QString(field) << QString::fromUtf8(before) << select << strokes
                                            << QString::fromUtf8(after) << kept;
        };
        const char *fields[] = {"edF", "edR", "edC"};
        for (char sep : {'.', ','}) {
            const QString s(sep);
            const QByteArray tag = sep == '.' ? "point: " : "comma: ";
            const auto name = [&](const char *n) { return tag + n; };
            // The cases every window types (tests/data/key_filter_cases.txt), into each field: a key
            // handler bound to the wrong field would filter against the wrong text.
            for (const resonaut::test::KeyFilterCase &c : resonaut::test::ReadKeyFilterCases())
                for (const char *field : fields)
                    row(tag + field + ": " + c.name.c_str(), sep, field,
                        resonaut::test::UnderSeparator(c.before, sep).c_str(), c.selected, StrokesTyping(c.typed),
                        resonaut::test::UnderSeparator(c.after, sep).c_str(), c.highlightKept);
            // Keys of the Qt window's own: the keypad, editing keys, Ctrl with what types no character,
            // and an input method's text.
            row(name("keypad digit"), sep, "edF", "", false, {K(Qt::Key_5, Qt::KeypadModifier)}, "5", false);
            row(name("keypad enter"), sep, "edF", "1", false, {K(Qt::Key_Enter)}, "1", true);
            row(name("delete keeps highlight"), sep, "edF", "12", false, {K(Qt::Key_Home), K(Qt::Key_Delete)}, "2",
                true);
            row(name("arrows home end insert F5"), sep, "edF", "12", false,
                {K(Qt::Key_Left), K(Qt::Key_Right), K(Qt::Key_Home), K(Qt::Key_End), K(Qt::Key_Insert), K(Qt::Key_F5)},
                "12", true);
            row(name("ctrl+a then digit replaces all"), sep, "edF", "123", false,
                {K(Qt::Key_A, Qt::ControlModifier), K(Qt::Key_9)}, "9", false);
            row(name("ctrl+backspace deletes nothing"), sep, "edF", "12", false,
                {K(Qt::Key_Backspace, Qt::ControlModifier)}, "12", true);
            row(name("ctrl with keypad operators"), sep, "edF", "1", false,
                {K(Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier),
                 K(Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier),
                 K(Qt::Key_Asterisk, Qt::ControlModifier | Qt::KeypadModifier),
                 K(Qt::Key_Slash, Qt::ControlModifier | Qt::KeypadModifier)},
                "1", true);
            row(name("composed accented letter"), sep, "edF", "1", false, {C("é"), C("ж")}, "1", true);
            row(name("composed text, character by character"), sep, "edR", "", false, {C("1é2")}, "12", false);
            row(name("composed separator"), sep, "edC", "3", false, {C(".")}, "3" + s.toUtf8(), false);
        }
        // The test looks for the current separator only.
        row("comma held, point separator", '.', "edF", ",", false, {K(Qt::Key_Comma)}, ",.", false);
        row("point held, comma separator", ',', "edF", ".", false, {K(Qt::Key_Period)}, ".,", false);
    }

    void keys()
    {
        QFETCH(char, separator);
        QFETCH(QString, field);
        QFETCH(QString, before);
        QFETCH(bool, selectAll);
        QFETCH(Strokes, strokes);
        QFETCH(QString, after);
        QFETCH(bool, highlightKept);

        SetNumberSettings(separator, separator == '.' ? ',' : ' ');
        QApplication::clipboard()->setText("99");
        QLineEdit *edit = Field(field);
        edit->setText(before);
        edit->setFocus();
        if (selectAll)
            edit->selectAll();
        else
            edit->end(false);
        for (const Stroke &s : strokes) {
            if (s.composed) {
                QInputMethodEvent commit;
                commit.setCommitString(s.text);
                QApplication::sendEvent(edit, &commit);
            } else if (s.text.isEmpty())
                QTest::keyClick(edit, s.key, s.modifiers);
            else
                FormFixture::TypeCharacter(edit, s.text);
        }
        QCOMPARE(edit->text(), after);
        QCOMPARE(f->Highlighted(), highlightKept ? QString("edC") : QString());
        QCOMPARE(QApplication::clipboard()->text(), QString("99"));  // nothing copied or cut
    }

    void ctrlASelectsAll()
    {
        QLineEdit *edit = f->ui().resistance;
        edit->setFocus();
        // Clears any selection first, so the one found below comes from Ctrl+A.
        edit->end(false);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(edit->selectedText(), QString("100"));
        QCOMPARE(f->Highlighted(), QString("edC"));
    }

    void enterSelectsAllOnRelease()
    {
        QLineEdit *edit = f->ui().frequency;
        edit->setText("1.5");
        edit->setFocus();
        edit->end(false);
        // Press and release are sent separately, as keyClick would hide which of the two selects
        // the text.
        QTest::keyPress(edit, Qt::Key_Return);
        QCOMPARE(edit->selectedText(), QString());
        QTest::keyRelease(edit, Qt::Key_Return);
        QCOMPARE(edit->selectedText(), QString("1.5"));
    }

    void tabMovesFocusAndSelectsAll()
    {
        f->ui().frequency->setFocus();
        QTest::keyClick(f->ui().frequency, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f->ui().resistance);
        QCOMPARE(f->ui().resistance->selectedText(), QString("100"));
        // Shift+Tab reaches a widget as Key_Backtab with the Shift modifier, so it is sent in that
        // form.
        QTest::keyClick(f->ui().resistance, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), f->ui().frequency);
        QCOMPARE(f->ui().frequency->selectedText(), QString("1"));
        QCOMPARE(f->ui().frequency->text(), QString("1"));
        QCOMPARE(f->Highlighted(), QString("edC"));
    }

    void clickEntersWithWholeTextSelected()
    {
        // Takes the focus out of the field first, since only the click that brings the focus in
        // selects the whole text.
        f->ui().calculateC->setFocus();
        QLineEdit *edit = f->ui().resistance;
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
        QCOMPARE(edit->selectedText(), QString("100"));
        // A further click in the focused field places the caret.
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
        QCOMPARE(edit->selectedText(), QString());
    }

    void contextMenuPasteIsUnfiltered()
    {
        QLineEdit *edit = f->ui().frequency;
        edit->clear();
        QApplication::clipboard()->setText("a1,2.3b");
        // The caller owns the menu that Qt creates here, hence the unique_ptr.
        std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
        QAction *paste = nullptr;
        // Only the start of the label is compared, because Qt may append the shortcut to it.
        for (QAction *action : menu->actions())
            if (action->text().startsWith("&Paste"))
                paste = action;
        QVERIFY(paste);
        paste->trigger();
        QCOMPARE(edit->text(), QString("a1,2.3b"));
        // Pasting from the menu changes the text without going through the key filter, so the
        // highlight stays as well.
        QCOMPARE(f->Highlighted(), QString("edC"));
        // A point typed afterwards is refused: the text holds the separator.
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Period);
        QCOMPARE(edit->text(), QString("a1,2.3b"));
        QCOMPARE(f->Highlighted(), QString());
    }

    void eachFieldTestsItsOwnText()
    {
        // The frequency holds a separator and the resistance does not, so the point typed into the
        // resistance must be accepted.
        f->ui().frequency->setText("1.5");
        f->ui().resistance->setText("2");
        f->ui().resistance->setFocus();
        f->ui().resistance->end(false);
        QTest::keyClick(f->ui().resistance, Qt::Key_Period);
        QCOMPARE(f->ui().resistance->text(), QString("2."));
    }

    // The word beside a control on a refused key: a popup of the window's.
    QLabel *Hint() const { return f->form->findChild<QLabel *>(QStringLiteral("KeyHint")); }

    // A refused printable character is explained beside the field in its
    // unit; the field keeps what the key rules leave; the word stays while
    // typing goes on, and Escape closes it.
    void refusedKeysAreExplained_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("hint");
        QTest::newRow("R 4k7") << "edR"
                               << "4k"
                               << "4"
                               << "kΩ: digits and one decimal point only (4k7 is 4.7)";
        QTest::newRow("F 1e3") << "edF"
                               << "1e"
                               << "1"
                               << "kHz: digits and one decimal point only (2 Hz is 0.002)";
        QTest::newRow("C -5") << "edC"
                              << "-"
                              << ""
                              << "pF: digits and one decimal point only (4n7 is 4700)";
        QTest::newRow("R second separator") << "edR"
                                            << "1.5."
                                            << "1.5"
                                            << "kΩ: digits and one decimal point only (4k7 is 4.7)";
    }
    void refusedKeysAreExplained()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, left);
        QFETCH(QString, hint);
        QLineEdit *edit = Field(field);
        edit->clear();
        edit->setFocus();
        Hint()->hide();
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), left);
        QTRY_VERIFY(Hint()->isVisible());
        QCOMPARE(Hint()->text(), hint);
        QTest::keyClick(edit, Qt::Key_7);
        QCOMPARE(edit->text(), left + "7");
        QVERIFY2(Hint()->isVisible(), "the word closed at the next digit");
        QTest::keyClick(edit, Qt::Key_Escape);
        QVERIFY(!Hint()->isVisible());

        QTest::keyClick(edit, Qt::Key_Return);
        QTest::qWait(50);
        QVERIFY(!Hint()->isVisible());  // Return refused, and silent
    }

    // What closes the word: the focus leaving its control, or a calculation.
    void theWordGoesWithTheFocusOrACalculation()
    {
        Field("edF")->setText("1");
        QLineEdit *edit = Field("edR");
        edit->setText("100");
        edit->setFocus();
        QTest::keyClicks(edit, "k");
        QTRY_VERIFY(Hint()->isVisible());
        Field("edF")->setFocus();
        QTRY_VERIFY(!Hint()->isVisible());
        edit->setFocus();
        QTest::keyClicks(edit, "k");
        QTRY_VERIFY(Hint()->isVisible());
        f->ui().calculateC->click();  // the focus stays in R
        QTRY_VERIFY(!Hint()->isVisible());
    }

    void refusedVoltageKeysAreExplained()
    {
        f->ui().voltage->setFocus();
        QTest::keyClick(f->ui().voltage, Qt::Key_A);
        QTRY_VERIFY(Hint()->isVisible());
        QCOMPARE(Hint()->text(), QString("V: a whole number from 5 to 15"));
        QCOMPARE(f->ui().voltage->value(), 5);
    }
};

}  // namespace resonaut::qt

QTEST_MAIN(resonaut::qt::KeyFilterTest)
#include "key_filter_test.moc"
