// The window as the desktop's style, palette and fonts draw it, read from the
// screen's pixels after F = 1, R = 100, Calculate C: every text against its
// own ground at 4.5:1 or better, no caption cut, and every letter of every
// caption drawn as a glyph, not as the font's box for a missing one. Run in a real window
// (xcb under Xvfb) by tests/e2e/look_test.sh, once per desktop set-up; with
// LOOK_SHOT set, the window's pixels are saved there to be looked at.
#include "qt/form.h"
#include "qt/language.h"
#include "form_widgets.h"
#include "qt/spin_edit.h"
#include "qt/value_field.h"

#include "qt/error_report.h"
#include "qt/high_contrast.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionSpinBox>
#include <QtTest>

#include <cmath>
#include <map>

namespace resonaut::qt {

namespace {

// WCAG's relative luminance and contrast ratio.
double Luminance(QRgb c)
{
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A text read from the pixels of its area: the ground is the most frequent
// colour on the area's edge, where no text reaches; the ink the most frequent
// colour inside that stands apart from the ground at all (a shaded ground
// stays within 1.2:1 of itself). A caption drawn in its ground's own colour
// shows no ink.
struct Reading {
    QRgb ground = 0;
    QRgb ink = 0;
    int inkPixels = 0;
    double contrast = 1.0;
};

Reading Read(const QImage &shot, const QRect &area)
{
    std::map<QRgb, int> edge, inside;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb colour = shot.pixel(x, y) & 0xFFFFFF;
            ++inside[colour];
            if (y == area.top() || y == area.bottom() || x == area.left() || x == area.right())
                ++edge[colour];
        }
    Reading r;
    int most = 0;
    for (const auto &[colour, n] : edge)
        if (n > most)
            most = n, r.ground = colour;
    for (const auto &[colour, n] : inside)
        if (Contrast(colour, r.ground) >= 1.2 && n > r.inkPixels)
            r.inkPixels = n, r.ink = colour;
    r.contrast = r.inkPixels ? Contrast(r.ink, r.ground) : 1.0;
    return r;
}

// Where a text of `size` lies in `box` when centred.
QRect Centred(const QRect &box, const QSize &size)
{
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, box);
}

}  // namespace

class LookTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form;
    QImage shot;

    // The area of a control, in the window's pixels.
    QRect InWindow(const QWidget *w, const QRect &area) const
    {
        return QRect(w->mapTo(form.get(), area.topLeft()), area.size());
    }

    // `area` in the window's points, read in the shot's pixels.
    void Check(const QString &what, const QRect &area)
    {
        const qreal dpr = form->devicePixelRatio();
        const Reading r = Read(shot, QRect(qRound(area.x() * dpr), qRound(area.y() * dpr), qRound(area.width() * dpr),
                                           qRound(area.height() * dpr)));
        qInfo("%-14s ground #%06x ink #%06x (%4d pixels) contrast %5.2f:1", qPrintable(what), r.ground, r.ink,
              r.inkPixels, r.contrast);
        QVERIFY2(r.inkPixels >= 6, qPrintable(what + ": no text drawn"));
        QVERIFY2(r.contrast >= 4.5, qPrintable(what + QString(": contrast %1:1").arg(r.contrast, 0, 'f', 2)));
    }

private slots:
    void initTestCase()
    {
        SetErrorDialogAvailable(true);
        UseUsersLanguage(*qApp, {QStringLiteral(RESONAUT_LOCALE_DIR)});  // the user's words, as in the program
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // As the user sees it at work: some styles grey out an inactive window.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        const auto &ui = WidgetsOf(*form);
        QTest::keyClicks(ui.frequency, "1");
        QTest::keyClicks(ui.resistance, "100");
        QTest::mouseClick(ui.calculateC, Qt::LeftButton);
        QCOMPARE(ui.capacitance->text(), QString("5400"));
        QTest::qWait(300);
        shot = form->screen()->grabWindow(form->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shot.size(), form->size() * form->devicePixelRatio());
        if (const QByteArray path = qgetenv("LOOK_SHOT"); !path.isEmpty())
            shot.save(QString::fromLocal8Bit(path));
        qInfo("style %s, font %s", qPrintable(form->style()->name()),
              qPrintable(QFontInfo(ui.calculateC->font()).family()));
    }

    void cleanupTestCase() { form.reset(); }

    // Each Tab stop with the focus and with the focus elsewhere, from the
    // screen's pixels: the pixels that change at 3:1 or more cover the whole
    // ring, at least 2 pixels thick at 96 dpi, around the control.
    void focusRing()
    {
        const auto &ui = WidgetsOf(*form);
        const double dpr = form->devicePixelRatio();
        const auto grab = [this](QWidget *focus) {
            focus->setFocus(Qt::OtherFocusReason);  // no note opens over the window
            QTest::qWait(150);
            return form->screen()->grabWindow(form->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        };
        QVERIFY(kFocusRing.thickness >= 2);
        const QList<QWidget *> stops = {ui.frequency, ui.resistance, ui.capacitance, ui.calculateC,
                                        ui.type1,     ui.voltage,    ui.calculateR};
        for (QWidget *control : stops) {
            // Away: on a control whose ring shares no pixel with this one's
            // (the push buttons' rings meet in the 2 pixels between them).
            const QImage away = grab(control == ui.frequency ? static_cast<QWidget *>(ui.calculateR) : ui.frequency);
            const QImage focused = grab(control);
            const ControlDescription *described = nullptr;
            for (const ControlDescription &c : WindowControls())
                if (form->control(c.control) == control)
                    described = &c;
            QVERIFY(described);
            const QRect g = control->geometry();
            int ring = 0, changed = 0;
            double weakest = 21;
            for (const Box &b : FocusRingBands(*described, {g.x(), g.y(), g.width(), g.height()}, 1.0)) {
                QVERIFY(b.width >= 2 && b.height >= 2);
                const QRect band(qRound(b.x * dpr), qRound(b.y * dpr), qRound(b.width * dpr), qRound(b.height * dpr));
                for (int y = band.top(); y <= band.bottom(); ++y)
                    for (int x = band.left(); x <= band.right(); ++x) {
                        const double c = Contrast(focused.pixel(x, y), away.pixel(x, y));
                        ++ring;
                        changed += c >= 3.0;
                        weakest = std::min(weakest, c);
                    }
            }
            qInfo("%-12s ring %4d px, %4d changed at 3:1 or more (weakest %.2f:1)", qPrintable(control->objectName()),
                  ring, changed, weakest);
            if (changed != ring && !qEnvironmentVariableIsEmpty("LOOK_SHOT")) {
                focused.save(
                    qEnvironmentVariable("LOOK_SHOT").replace(".png", "-" + control->objectName() + "-focused.png"));
                away.save(qEnvironmentVariable("LOOK_SHOT").replace(".png", "-" + control->objectName() + "-away.png"));
            }
            QVERIFY2(changed == ring, qPrintable(control->objectName() + ": the ring is not whole"));
            // And the control itself keeps its place: nothing moves.
            QCOMPARE(control->geometry(), g);
        }
        if (const QByteArray path = qgetenv("LOOK_SHOT"); !path.isEmpty())
            grab(ui.capacitance).save(QString::fromLocal8Bit(path).replace(".png", "-focus.png"));
    }

    void labelsAndLink()
    {
        for (QLabel *label : form->findChildren<QLabel *>()) {
            if (label->text().isEmpty() || label->window() != form.get())
                continue;  // a note's text lies in a popup of its own
            Check(label->text(), InWindow(label, label->rect()));
            const int ink = label->fontMetrics().horizontalAdvance(label->text());
            QVERIFY2(ink <= label->width(), qPrintable(label->text() + ": cut"));
        }
    }

    // Each letter of the captions, in its control's font at the window's
    // density, against a code point no font has (the font's box for a missing
    // glyph, which the fallback fonts do not replace): a letter drawn as that
    // box, as Chinese or Japanese without a CJK font, reads the same.
    void glyphsDrawn()
    {
        const qreal dpr = form->devicePixelRatio();
        const auto render = [dpr](const QFont &font, const QString &text) {
            const QFontMetrics metrics(font);
            QImage image(QSize(metrics.height() * 2, metrics.height() * 2) * dpr, QImage::Format_RGB32);
            image.setDevicePixelRatio(dpr);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(QPointF(metrics.height() / 2.0, metrics.ascent() + metrics.height() / 2.0), text);
            return image;
        };
        const QString missing = QString(QChar(0x0378));  // unassigned
        int letters = 0;
        for (QWidget *widget : form->findChildren<QWidget *>()) {
            QString text;
            if (auto *label = qobject_cast<QLabel *>(widget))
                text = label->text();
            else if (auto *button = qobject_cast<QAbstractButton *>(widget))
                text = button->text().remove('&');
            if (text.isEmpty() || widget->window() != form.get())
                continue;
            const QImage box = render(widget->font(), missing);
            for (const uint letter : text.toUcs4()) {
                if (QChar::isSpace(letter) || !QChar::isPrint(letter))
                    continue;
                const QString one = QString::fromUcs4(reinterpret_cast<const char32_t *>(&letter), 1);
                const QImage drawn = render(widget->font(), one);
                ++letters;
                QVERIFY2(drawn != box, qPrintable(widget->objectName() + ": \"" + one + "\" in \"" + text +
                                                  "\" is drawn as the box of a missing glyph"));
            }
        }
        QVERIFY(letters > 40);
    }

    void typeCaptions()
    {
        for (QRadioButton *button : {WidgetsOf(*form).type1, WidgetsOf(*form).type2}) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRect contents = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
            Check(button->text(), InWindow(button, contents));
            // The caption is drawn from the contents' left edge: its ink
            // ends inside the button.
            const QFontMetrics metrics = button->fontMetrics();
            const int ink = std::max(metrics.horizontalAdvance(button->text()),
                                     metrics.tightBoundingRect(button->text()).right() + 1);
            QVERIFY2(contents.left() + ink <= button->width(), qPrintable(QString("%1: %2 px needed, %3 px given")
                                                                              .arg(button->text())
                                                                              .arg(contents.left() + ink)
                                                                              .arg(button->width())));
        }
        // Type 1 widens no further than Type 2's place.
        QVERIFY(WidgetsOf(*form).type1->geometry().right() < WidgetsOf(*form).type2->x());
    }

    // On the window's ground the unchecked type reads as empty and the
    // checked one as marked: the middle of each indicator against the ground.
    void typeMarks()
    {
        const int corner = qRound(2 * form->devicePixelRatio());
        const QRgb ground = shot.pixel(corner, corner);
        for (QRadioButton *button : {WidgetsOf(*form).type1, WidgetsOf(*form).type2}) {
            QStyleOptionButton option;
            option.initFrom(button);
            const QRect indicator =
                InWindow(button, button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button));
            const qreal scale = form->devicePixelRatio();
            const QPoint middle(qRound(indicator.center().x() * scale), qRound(indicator.center().y() * scale));
            double contrast = 1.0;  // the brightest or darkest of the middle's 3 x 3 pixels against the ground
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    contrast = std::max(contrast, Contrast(shot.pixel(middle + QPoint(dx, dy)), ground));
            qInfo("%-14s mark %5.2f:1 against the ground", qPrintable(button->text()), contrast);
            if (button->isChecked())
                QVERIFY2(contrast >= 3.0, qPrintable(button->text() + ": its mark does not stand out"));
            else
                QVERIFY2(contrast < 1.5, qPrintable(button->text() + ": reads as marked"));
        }
    }

    // Under the desktop's high-contrast style: the window's ground, the
    // fields and the result in the scheme's own colours, and each empty
    // field's edge standing apart from the ground.
    void highContrast()
    {
        if (!HighContrastOn())
            QSKIP("the desktop's style is no high-contrast one");
        const auto &ui = WidgetsOf(*form);
        const qreal dpr = form->devicePixelRatio();
        const auto at = [&](const QWidget *w, QPoint p) {
            const QPoint in = w->mapTo(form.get(), p);
            return shot.pixel(qRound(in.x() * dpr), qRound(in.y() * dpr)) & 0xFFFFFF;
        };
        const auto role = [](SystemColorRole r) { return SystemColorOf(r).rgb() & 0xFFFFFF; };
        const QRgb ground = at(form.get(), QPoint(230, form->height() - 4));
        qInfo("ground #%06x, field #%06x, result #%06x", ground, at(ui.frequency, {ui.frequency->width() - 5, 10}),
              at(ui.capacitance, {ui.capacitance->width() - 5, 10}));
        QCOMPARE(ground, role(HighContrastColorsOf(ContrastPart::Ground).ground));
        for (QLineEdit *field : {static_cast<QLineEdit *>(ui.frequency), static_cast<QLineEdit *>(ui.resistance)})
            QCOMPARE(at(field, {field->width() - 5, field->height() / 2}),
                     role(HighContrastColorsOf(ContrastPart::Field).ground));
        QCOMPARE(at(ui.capacitance, {ui.capacitance->width() - 5, ui.capacitance->height() / 2}),
                 role(HighContrastColorsOf(ContrastPart::Result).ground));
        // An edge: the field's outermost pixel at its left side at 3:1 or more against the ground.
        for (QWidget *field : {static_cast<QWidget *>(ui.frequency), static_cast<QWidget *>(ui.resistance),
                               static_cast<QWidget *>(ui.voltage)}) {
            const double edge = Contrast(at(field, {0, field->height() / 2}), ground);
            QVERIFY2(edge >= 3.0, qPrintable(field->objectName() + QString(": edge at %1:1").arg(edge, 0, 'f', 2)));
        }
    }

    void pushButtons()
    {
        for (QPushButton *button : {WidgetsOf(*form).calculateC, WidgetsOf(*form).calculateR}) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
            QVERIFY2(text.width() <= contents.width(), qPrintable(button->text() + ": cut"));
            Check(button->text(), InWindow(button, Centred(contents, text).adjusted(-2, -1, 2, 1)));
        }
    }

    void fields()
    {
        const auto &ui = WidgetsOf(*form);
        for (QLineEdit *field : {static_cast<QLineEdit *>(ui.frequency), static_cast<QLineEdit *>(ui.resistance),
                                 static_cast<QLineEdit *>(ui.capacitance)})
            Check(field->text(), InWindow(field, field->rect().adjusted(1, 1, -1, -1)));
    }

    // The voltage keeps its 50 x 25 box, and its value, at its widest, stands
    // whole beside the arrows.
    void voltage()
    {
        SpinEdit *spin = WidgetsOf(*form).voltage;
        QCOMPARE(spin->size(), QSize(50, 25));
        QLineEdit *edit = spin->findChild<QLineEdit *>();
        QVERIFY(edit);
        Check("Vdd value", InWindow(edit, edit->rect()));
        QStyleOptionSpinBox option;
        option.initFrom(spin);
        option.rect = spin->rect();
        option.subControls = QStyle::SC_All;
        option.buttonSymbols = spin->buttonSymbols();
        option.frame = spin->hasFrame();
        option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        for (const auto arrow : {QStyle::SC_SpinBoxUp, QStyle::SC_SpinBoxDown}) {
            const QRect arrowRect = spin->style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, spin);
            QVERIFY2(!edit->geometry().intersects(arrowRect), "the value runs under the arrows");
        }
        // A line edit keeps two pixels each side of its text.
        const int widest = edit->fontMetrics().horizontalAdvance(QString::number(kMainWindow.maxVoltage));
        QVERIFY2(
            widest + 4 <= edit->contentsRect().width(),
            qPrintable(QString("%1 px for the value, %2 px given").arg(widest + 4).arg(edit->contentsRect().width())));
    }
};

}  // namespace resonaut::qt

QTEST_MAIN(resonaut::qt::LookTest)
#include "look_test.moc"
