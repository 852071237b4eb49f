// The window as it is first shown: every control's place, size, text, font and
// colour, the stacking and tab order, and the window's own settings.
#include "qt/form.h"
#include "form_widgets.h"
#include "qt/circuit_picture.h"
#include "qt/link.h"
#include "qt/spin_edit.h"
#include "qt/value_field.h"
#include <QPushButton>
#include <QRadioButton>

#include "core/build_info.h"
#include "qt/error_report.h"

#include <QAccessible>

#include <algorithm>
#include <QtTest>
#include <QFontDatabase>

namespace resonaut::qt {

// Compares a freshly built form with expected values written out as literals, so a change to the
// layout has to be repeated here to pass. The table in controls_data() drives controls() one row
// at a time, and tabOrder_data() does the same for tabOrder(). The remaining slots check the
// window's own settings, the starting values, the pictures and the accessible names. Qt Test runs
// init() before every slot and every data row and cleanup() after it, so the form is the only
// shared state and no check sees what another one clicked or focused.
class LayoutTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form;

private slots:
    // A failed QVERIFY here makes Qt Test skip the test function, so the checks can rely on a
    // window that is on screen.
    void init()
    {
        SetErrorDialogAvailable(true);
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup() { form.reset(); }

    // Each row is one run of controls(). The name serves both as the row's tag in the test output
    // and as the object name by which the control is found.
    void controls_data()
    {
        // The columns must agree with the order and types of the values streamed into each row,
        // and with the names and types that controls() fetches.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<QColor>("textColor");
        // The push buttons' text: the desktop's own, with its ground.
        const QColor white(255, 255, 255), black(0, 0, 0), link(189, 206, 251), system;
        // An empty expected text means the field starts empty; the rectangle is x, y, width and
        // height in the window's coordinates.
        QTest::newRow("edF") << "edF" << QRect(41, 47, 121, 21) << "" << 16 << false << black;
        QTest::newRow("Label1") << "Label1" << QRect(8, 47, 23, 21) << "F =" << 16 << false << white;
        QTest::newRow("edR") << "edR" << QRect(41, 74, 121, 21) << "" << 16 << false << black;
        QTest::newRow("Label2") << "Label2" << QRect(8, 74, 25, 21) << "R =" << 16 << false << white;
        QTest::newRow("edC") << "edC" << QRect(41, 101, 121, 21) << "" << 16 << false << black;
        QTest::newRow("Label3") << "Label3" << QRect(8, 101, 25, 21) << "C =" << 16 << false << white;
        // `system` is a default-constructed, invalid colour. It only fills the column: controls()
        // compares push buttons with the application's palette instead.
        QTest::newRow("Button1") << "Button1" << QRect(40, 128, 122, 25) << "Calculate C" << 13 << false << system;
        QTest::newRow("Label4") << "Label4" << QRect(170, 101, 18, 21) << "pF" << 16 << false << white;
        QTest::newRow("Label5") << "Label5" << QRect(170, 76, 21, 21) << "kΩ" << 16 << false << white;
        QTest::newRow("Label6") << "Label6" << QRect(170, 47, 29, 21) << "kHz" << 16 << false << white;
        QTest::newRow("RadioButton1") << "RadioButton1" << QRect(40, 9, 61, 21) << "Type 1" << 13 << false << white;
        QTest::newRow("RadioButton2") << "RadioButton2" << QRect(112, 9, 61, 21) << "Type 2" << 13 << false << white;
        QTest::newRow("Label7") << "Label7" << QRect(221, 9, 45, 21) << "Vdd =" << 16 << false << white;
        QTest::newRow("Label8") << "Label8" << QRect(337, 9, 11, 21) << "V" << 16 << false << white;
        QTest::newRow("seV") << "seV" << QRect(277, 9, 50, 25) << "5" << 13 << false << black;
        QTest::newRow("Label9") << "Label9" << QRect(8, 189, 319, 30) << QString("Visit site: ") + kWebsite << 21
                                << true << link;
        QTest::newRow("bnnCalcR") << "bnnCalcR" << QRect(40, 155, 122, 25) << "Calculate R" << 13 << false << system;
    }

    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(int, pixelSize);
        QFETCH(bool, underline);
        QFETCH(QColor, textColor);
        // The lookup goes by object name, so renaming a control breaks its row; the check stops
        // the run before a null pointer is used.
        auto *w = form->findChild<QWidget *>(name);
        QVERIFY(w);
        // Labels grow to the right to fit their captions in a face wider than
        // Segoe UI; radio buttons to fit caption and indicator, up to the next
        // control on their row.
        const bool autoSized = name.startsWith("Label") && name != "Label9";
        const auto *radio = qobject_cast<QRadioButton *>(w);
        // Place and height are exact for every control and font; only the width may vary, by the
        // three cases below.
        QCOMPARE(w->pos(), geometry.topLeft());
        QCOMPARE(w->height(), geometry.height());
        if (radio) {
            // Relies on WindowControls() holding an entry with this radio button's object name,
            // since the iterator is dereferenced straight away.
            const auto &d = *std::find_if(WindowControls().begin(), WindowControls().end(),
                                          [&](const auto &c) { return QString::fromUtf8(c.objectName) == name; });
            // The focus ring's gap and thickness come off the free space, so a widened button
            // still leaves room for its ring before the next control.
            const int room = RoomToTheRight(d) - kFocusRing.gap - kFocusRing.thickness;
            // The width is the size hint held between the designed width and the room. With a
            // designed width of 61, a hint of 55 gives 61 and a hint of 66 gives 66 if there is
            // that much room.
            QCOMPARE(w->width(), std::clamp(w->sizeHint().width(), geometry.width(), room));
        } else if (autoSized && QFontInfo(w->font()).family() != "Segoe UI") {
            // The exact width depends on the face in use, so only the lower bound can be fixed
            // here.
            QVERIFY(w->width() >= geometry.width());
        } else {
            QCOMPARE(w->width(), geometry.width());
        }
        // Reading through the property lets one comparison serve labels, buttons and edits; the
        // spin box cast is used only where there is no such property.
        const QVariant property = w->property("text");
        QCOMPARE(property.isValid() ? property.toString() : qobject_cast<QAbstractSpinBox *>(w)->text(), text);
        // pixelSize() is -1 for a font set in points, so this also requires the size to be given
        // in pixels.
        QCOMPARE(w->font().pixelSize(), pixelSize);
        QVERIFY(w->font().bold());
        QCOMPARE(w->font().underline(), underline);
        QCOMPARE(w->font().styleStrategy() & QFont::NoAntialias, QFont::NoAntialias);
        // Segoe UI where installed, else the metric stand-in, never a fallback face.
        const bool hasSegoe = QFontDatabase::families().contains("Segoe UI", Qt::CaseInsensitive);
        // QFontInfo reports the face actually chosen, while the font's own family() would only
        // repeat the one asked for.
        QCOMPARE(QFontInfo(w->font()).family(), hasSegoe ? QString("Segoe UI") : QString("Liberation Sans"));
        const bool isEdit = qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractSpinBox *>(w);
        const bool isButton = qobject_cast<QPushButton *>(w);
        const auto role = isEdit ? QPalette::Text : isButton ? QPalette::ButtonText : QPalette::WindowText;
        // Push buttons must match the application's palette for their class, so a colour of their
        // own fails here.
        if (isButton) {
            for (const auto r : {QPalette::ButtonText, QPalette::Button})
                QCOMPARE(w->palette().color(r), QApplication::palette(w).color(r));
        } else {
            QCOMPARE(w->palette().color(role), textColor);
        }
        // Every caption's ink fits its box.
        if (!isEdit && !text.isEmpty())
            QVERIFY2(QFontMetrics(w->font()).tightBoundingRect(text).right() < w->width(), qPrintable(name));
        // Stricter than the width check above: with a hint of 75 and room for 70, the clamp
        // accepts 70, but this fails because the caption would not fit.
        if (radio)
            QVERIFY2(radio->sizeHint().width() <= radio->width(), qPrintable(name));
    }

    void window()
    {
        QCOMPARE(form->windowTitle(), QString("CD4011 Resonaut"));
        // Equal size, minimum and maximum together mean that the window cannot be resized.
        QCOMPARE(form->size(), QSize(461, 232));
        QCOMPARE(form->minimumSize(), QSize(461, 232));
        QCOMPARE(form->maximumSize(), QSize(461, 232));
        const Qt::WindowFlags flags = form->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QCOMPARE(form->palette().color(QPalette::Window), QColor(78, 78, 78));
        QVERIFY(form->autoFillBackground());
    }

    void initialState()
    {
        const auto &ui = WidgetsOf(*form);
        for (QLineEdit *field : {ui.frequency, ui.resistance, ui.capacitance}) {
            QCOMPARE(field->text(), QString());
            QVERIFY(!field->hasFrame());
            QCOMPARE(field->palette().color(QPalette::Base), QColor(255, 255, 255));
        }
        QVERIFY(ui.type1->isChecked());
        QVERIFY(!ui.type2->isChecked());
        // isVisible() is true only when the parent window is shown too, so this depends on init()
        // having shown the form.
        QVERIFY(ui.type1Picture->isVisible());
        QCOMPARE(ui.voltage->value(), 5);
        QCOMPARE(ui.voltage->minimum(), 5);
        QCOMPARE(ui.voltage->maximum(), 15);
        QCOMPARE(form->lastCalculation(), Calculation::None);
    }

    void linkLine()
    {
        const auto &ui = WidgetsOf(*form);
        // A child widget paints its palette's Window colour only with autoFillBackground on, so
        // the colour checked next would have no effect without it.
        QVERIFY(ui.link->autoFillBackground());
        QCOMPARE(ui.link->palette().color(QPalette::Window), QColor(78, 78, 78));
        QCOMPARE(ui.link->cursor().shape(), Qt::PointingHandCursor);
    }

    void pictures()
    {
        const auto &ui = WidgetsOf(*form);
        // Both pictures share one box, 234 pixels wide, though the drawings are 229 and 205 wide;
        // the rest of the box shows the window's ground.
        QCOMPARE(ui.type1Picture->geometry(), QRect(221, 47, 234, 136));
        QCOMPARE(ui.type2Picture->geometry(), QRect(221, 47, 234, 136));
        QCOMPARE(ui.type1Picture->pictureSize(), QSize(229, 136));
        QCOMPARE(ui.type2Picture->pictureSize(), QSize(205, 130));
        // Image1 lies over Image2: later in the stacking order.
        const auto children = form->children();
        // Siblings are painted in the order of children(), and raising or lowering a widget
        // changes that order.
        QVERIFY(children.indexOf(ui.type1Picture) > children.indexOf(ui.type2Picture));

        // The probes below use window coordinates as image pixels, which match at a device pixel
        // ratio of 1.
        const QImage shot = form->grab().toImage();
        const auto at = [&](int x, int y) { return shot.pixelColor(x, y); };
        // Offset (228, 135) is the last column and row of the 229 x 136 picture, so its ground
        // must reach the far corner.
        QCOMPARE(at(221 + 228, 47 + 135), QColor(Qt::white));  // Image1's ground
        QCOMPARE(at(221 + 231, 47 + 60), QColor(78, 78, 78));  // beyond its 229 pixels
        int black = 0;
        // Each comparison adds 0 or 1, and only pure black counts; grey pixels are left out.
        for (int y = 47; y < 47 + 136; ++y)
            for (int x = 221; x < 221 + 229; ++x)
                black += at(x, y) == QColor(Qt::black);
        QVERIFY(black > 500);  // a drawing, not a blank ground
    }

    // What a screen reader speaks for each control.
    void accessibility()
    {
        const auto &ui = WidgetsOf(*form);
        const QList<QPair<QWidget *, QString>> names = {{ui.frequency, "F = frequency, kHz"},
                                                        {ui.resistance, "R = resistance, kΩ"},
                                                        {ui.capacitance, "C = capacitance, pF"},
                                                        {ui.voltage, "Vdd = supply voltage, V"},
                                                        {ui.type1, "Type 1, three gates"},
                                                        {ui.type2, "Type 2, two gates"},
                                                        {ui.calculateC, "Calculate C"},
                                                        {ui.calculateR, "Calculate R"},
                                                        {ui.link, QString("Visit site: ") + kWebsite}};
        for (const auto &[widget, name] : names) {
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(a);
            QCOMPARE(a->text(QAccessible::Name), name);
        }
        // A plain label would report itself as static text, so the link needs a role of its own.
        QCOMPARE(QAccessible::queryAccessibleInterface(ui.link)->role(), QAccessible::Link);
        // A field's name is its own: no caption before it labels it.
        for (QWidget *field : std::initializer_list<QWidget *>{ui.frequency, ui.resistance, ui.capacitance, ui.voltage})
            QVERIFY(QAccessible::queryAccessibleInterface(field)->relations(QAccessible::Label).isEmpty());
    }

    // Tab visits edF, edR, edC, Calculate C, the checked type, seV, Calculate R,
    // then the link.
    void tabOrder_data()
    {
        QTest::addColumn<bool>("typeTwo");
        QTest::newRow("Type 1 checked") << false;
        QTest::newRow("Type 2 checked") << true;
    }

    // Tab walks the stops with the link and then the circuit shown last, and
    // comes round to F; Shift+Tab walks them back.
    void tabOrder()
    {
        QFETCH(bool, typeTwo);
        const auto &ui = WidgetsOf(*form);
        // Tab stops only at the checked button of a radio group, so checking Type 2 changes the
        // expected stop as well as the picture.
        if (typeTwo)
            QTest::mouseClick(ui.type2, Qt::LeftButton);
        // Returns the names of the focused widgets, beginning with the one focused at the call.
        // Nine key presses give ten names, the length of `stops`; a new tab stop means changing
        // both.
        const auto walk = [](Qt::KeyboardModifiers modifiers) {
            QStringList visited{QApplication::focusWidget()->objectName()};
            for (int i = 0; i < 9; ++i) {
                // The key goes to whichever widget has the focus at that moment, so each press
                // carries on from where the last one landed.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
                QWidget *focus = QApplication::focusWidget();
                // The focus may be reported on a child inside the spin box; it is counted as a
                // stop at seV itself.
                if (focus->parentWidget() && focus->parentWidget()->objectName() == "seV")
                    focus = focus->parentWidget();
                visited << focus->objectName();
            }
            return visited;
        };
        const QString type = typeTwo ? "RadioButton2" : "RadioButton1";
        const QString picture = typeTwo ? "Image2" : "Image1";
        const QStringList stops{"edF", "edR", "edC", "Button1", type, "seV", "bnnCalcR", "Label9", picture, "edF"};
        ui.frequency->setFocus();
        QCOMPARE(walk(Qt::NoModifier), stops);
        // The first walk ends on edF, where the reversed list begins, so the backward walk needs
        // no new setFocus().
        QStringList back(stops.rbegin(), stops.rend());
        QCOMPARE(walk(Qt::ShiftModifier), back);
    }
};

}  // namespace resonaut::qt

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(resonaut::qt::LayoutTest)
#include "layout_test.moc"
