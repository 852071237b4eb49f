// What assistive tools read of the window's fields through the program's own
// accessible interfaces: every boundary at every offset of a one-line field,
// the attribute run over the whole text, the field's own name in place of
// its label's, the spin box's value, and the pictures as graphics.
#include "core/build_info.h"
#include "form_fixture.h"

#include <QAccessible>
#include <QAccessibleTextInterface>

namespace resonaut::qt {

class AccessibleTextTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormFixture> fixture;
    const FormWidgets &ui() const { return fixture->ui(); }

private slots:
    void init()
    {
        QAccessible::setActive(true);
        fixture = std::make_unique<FormFixture>();
    }
    void cleanup() { fixture.reset(); }

    // A line, a sentence and a paragraph are the whole text; a character is
    // the one at the offset, none at the end; a word is the run around it.
    void boundaries_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("number") << "5400";
        QTest::newRow("two words") << "12 34";
        QTest::newRow("exponent") << "1.5e-3";
    }
    void boundaries()
    {
        QFETCH(QString, text);
        ui().frequency->setText(text);
        QAccessibleInterface *field = QAccessible::queryAccessibleInterface(ui().frequency);
        QAccessibleTextInterface *t = field->textInterface();
        QVERIFY(t);
        const int length = static_cast<int>(text.size());
        QCOMPARE(t->characterCount(), length);
        for (int offset = 0; offset <= length; ++offset) {
            int start = -1, end = -1;
            for (const auto whole : {QAccessible::SentenceBoundary, QAccessible::LineBoundary,
                                     QAccessible::ParagraphBoundary, QAccessible::NoBoundary}) {
                QCOMPARE(t->textAtOffset(offset, whole, &start, &end), text);
                QCOMPARE(start, 0);
                QCOMPARE(end, length);
                QCOMPARE(t->textBeforeOffset(offset, whole, &start, &end), QString());
                QCOMPARE(t->textAfterOffset(offset, whole, &start, &end), QString());
            }
            QCOMPARE(t->textAtOffset(offset, QAccessible::CharBoundary, &start, &end), text.mid(offset, 1));
            const QString word = t->textAtOffset(offset, QAccessible::WordBoundary, &start, &end);
            QVERIFY(start <= end && end <= length);
            QCOMPARE(word, text.mid(start, end - start));
            if (length > 0)
                QVERIFY2(start <= std::min(offset, length - 1) && std::min(offset, length - 1) < end,
                         qPrintable(QString("word at %1").arg(offset)));
            QCOMPARE(t->attributes(offset, &start, &end), QString());
            QCOMPARE(start, 0);
            QCOMPARE(end, length);
        }
        int start = -1, end = -1;
        if (text == "12 34") {
            QCOMPARE(t->textAtOffset(5, QAccessible::WordBoundary, &start, &end), QString("34"));
            QCOMPARE(t->textBeforeOffset(3, QAccessible::WordBoundary, &start, &end), QString(" "));
            QCOMPARE(t->textAfterOffset(0, QAccessible::WordBoundary, &start, &end), QString(" "));
        }
    }

    // The field is named by its own name; the label before it is no label relation.
    void nameAndRelations()
    {
        QAccessibleInterface *field = QAccessible::queryAccessibleInterface(ui().resistance);
        QCOMPARE(field->text(QAccessible::Name), QString("R = resistance, kΩ"));
        QCOMPARE(field->role(), QAccessible::EditableText);
        QVERIFY(field->state().editable);
        QVERIFY(field->relations(QAccessible::Label).isEmpty());
        QVERIFY(field->editableTextInterface());
        ui().resistance->setText("100");
        QCOMPARE(field->text(QAccessible::Value), QString("100"));
        ui().resistance->setSelection(1, 2);
        int start = -1, end = -1;
        field->textInterface()->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(1, 3));
    }

    void spinBox()
    {
        QAccessibleInterface *spin = QAccessible::queryAccessibleInterface(ui().voltage);
        QCOMPARE(spin->role(), QAccessible::SpinBox);
        QCOMPARE(spin->text(QAccessible::Name), QString("Vdd = supply voltage, V"));
        QCOMPARE(spin->valueInterface()->currentValue().toInt(), 5);
        QCOMPARE(spin->valueInterface()->maximumValue().toInt(), 15);
        int start = -1, end = -1;
        QCOMPARE(spin->textInterface()->textAtOffset(1, QAccessible::WordBoundary, &start, &end), QString("5"));
    }

    // The link reads as on Windows: named by what it shows, its description says
    // what it does, its value is the website.
    void link()
    {
        QAccessibleInterface *link = QAccessible::queryAccessibleInterface(ui().link);
        QCOMPARE(link->role(), QAccessible::Link);
        QCOMPARE(link->text(QAccessible::Name), QString("Visit site: ") + QString::fromUtf8(kWebsite));
        QCOMPARE(link->text(QAccessible::Description), QString("Opens the maker's website in the web browser"));
        QCOMPARE(link->text(QAccessible::Value), QString::fromUtf8(kWebsite));
        QVERIFY(link->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }

    void pictures()
    {
        for (CircuitPicture *picture : {ui().type1Picture, ui().type2Picture}) {
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(picture);
            QCOMPARE(a->role(), QAccessible::Graphic);
            QVERIFY(a->text(QAccessible::Description).contains("NAND gates"));
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(ui().type1Picture)->text(QAccessible::Name),
                 QString("Type 1 circuit, three gates"));
        QTest::mouseClick(ui().type2, Qt::LeftButton);
        QVERIFY(QAccessible::queryAccessibleInterface(ui().type1Picture)->state().invisible);
    }
};

}  // namespace resonaut::qt

QTEST_MAIN(resonaut::qt::AccessibleTextTest)
#include "accessible_text_test.moc"
