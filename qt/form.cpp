#include "qt/form.h"

#include "core/build_info.h"
#include "core/window/input_rules.h"
#include "qt/guard.h"
#include "qt/web_address.h"
#include "core/number_text.h"
#include "qt/circuit_picture.h"
#include "qt/colors.h"
#include "qt/clickable_label.h"
#include "qt/command_button.h"
#include "qt/accessibility.h"
#include "qt/result_announcer.h"
#include "qt/note_popup.h"
#include "qt/spin_edit.h"
#include "qt/timing_popup.h"
#include "qt/type_button.h"
#include "qt/value_field.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QFontDatabase>
#include <QPainter>
#include <QPushButton>
#include <QToolTip>
#include <QRadioButton>

#include <algorithm>
#include <array>

using resonaut::Guarded;

namespace {

std::string TextOf(const QLineEdit &field) { return field.text().toStdString(); }

// The window's face, or Liberation Sans where it is missing: its widths are
// close enough for every caption to fit its box. The choice is made once, from the
// installed families: a font that names a missing face sends the toolkit
// through the system's substitution and fallback search each time it is built.
const QString &WindowFamily()
{
    static const QString preferred = QString::fromUtf8(resonaut::kMainWindow.fontFace);
    static const QString family = QFontDatabase::families().contains(preferred, Qt::CaseInsensitive)
                                      ? preferred
                                      : QStringLiteral("Liberation Sans");
    return family;
}

// The window's face, bold and unsmoothed as the description says.
QFont WindowFont(int pixelSize, bool underline = false)
{
    QFont font(WindowFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setStyleStrategy(resonaut::kMainWindow.fontSmoothed ? QFont::PreferDefault : QFont::NoAntialias);
    font.setBold(resonaut::kMainWindow.fontBold);
    font.setPixelSize(pixelSize);
    font.setUnderline(underline);
    return font;
}

}  // namespace

TForm1::TForm1(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QString::fromUtf8(resonaut::kMainWindow.title));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(resonaut::kMainWindow.clientWidth, resonaut::kMainWindow.clientHeight);
    InstallAccessibility();
    CreateWidgets();
    KeepTabStopOnCheckedType();
    ConnectHandlers();  // only now: building the window fires no handler
    Guarded([this] { logic_.FormCreate(); })();
}

// The focus moves as the controls go: the window stops following it first,
// while it is still whole.
TForm1::~TForm1()
{
    qApp->removeEventFilter(this);
    disconnect(qApp, nullptr, this, nullptr);
}

// Escape closes a note or the timing that is open, and does nothing else: the
// focus, the text and the highlight stay. In a dialog it keeps its meaning.
bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape &&
        !QApplication::activeModalWidget() && (notePopup_->isVisible() || timingPopup_->isVisible())) {
        notePopup_->hide();
        timingPopup_->hide();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The window's face is made the program's default before any control exists:
// a line edit lays out its text in the default face as it is built, before it
// is given its own, and any other default would load a second font at every
// start. Then the controls, in the order that is also their stacking and Tab
// order.
void TForm1::CreateWidgets()
{
    const QFont face = WindowFont(resonaut::kMainWindow.fontPixels);
    QApplication::setFont(face);
    setFont(face);
    // The ground, and the white ring with its black mark of a radio button
    // under any palette. Each control sets the colours its description gives
    // it; the push buttons draw in the desktop's own text and ground.
    QPalette palette;
    palette.setColor(QPalette::Window, ToQColor(resonaut::kMainWindow.backgroundColor));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);

    for (const resonaut::ControlDescription &control : resonaut::WindowControls())
        widgets_[static_cast<std::size_t>(control.control)] = CreateWidget(control);
    control<QRadioButton>(resonaut::TypeButtonOf(resonaut::kMainWindow.initialType))->setChecked(true);
    resultAnnouncer_ = new ResultAnnouncer(this);
    timingPopup_ = new TimingPopup(this);
    notePopup_ = new NotePopup(this);
}

QWidget *TForm1::CreateWidget(const resonaut::ControlDescription &control)
{
    using K = resonaut::ControlKind;
    const QString caption = QString::fromStdString(resonaut::CaptionOf(control.control));
    QWidget *widget = nullptr;
    switch (control.kind) {
    case K::Picture: {
        auto *picture = new CircuitPicture(this);
        picture->setCircuit(resonaut::CircuitShownBy(control.control));
        widget = picture;
        break;
    }
    case K::ValueField: {
        auto *field = new ValueField(this);
        field->setFrame(false);
        widget = field;
        break;
    }
    case K::Label:
    case K::Link: {
        auto *label = new ClickableLabel(
            this, control.kind == K::Link ? ClickableLabel::Kind::Link : ClickableLabel::Kind::Caption);
        label->setAutoFillBackground(control.kind == K::Link);
        label->setText(caption);
        widget = label;
        break;
    }
    case K::PushButton:
        widget = new CommandButton(caption, this);
        break;
    case K::RadioButton:
        widget = new TypeButton(caption, ToQColor(control.textColor), this);
        break;
    case K::SpinEdit: {
        auto *spin = new SpinEdit(this);
        spin->setMinimum(resonaut::kMainWindow.minVoltage);
        spin->setMaximum(resonaut::kMainWindow.maxVoltage);
        spin->setValue(resonaut::kMainWindow.initialVoltage);
        widget = spin;
        break;
    }
    }
    widget->setObjectName(QString::fromUtf8(control.objectName));
    widget->setGeometry(control.box.x, control.box.y, control.box.width, control.box.height);
    if (control.fontPixels)
        widget->setFont(WindowFont(control.fontPixels, control.underline));
    // A caption fits its label as in the face it was laid out in; a wider
    // stand-in face, or a style's wider radio indicator, widens the control
    // to the right.
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        const QFontMetrics metrics = label->fontMetrics();
        const int textWidth =
            std::max(metrics.horizontalAdvance(caption), metrics.tightBoundingRect(caption).right() + 1);
        label->resize(resonaut::WidthForCaption(control, label->width(), textWidth), label->height());
    } else if (control.kind == K::RadioButton) {
        widget->resize(resonaut::WidthForCaption(control, widget->width(), widget->sizeHint().width()),
                       widget->height());
    }
    if (!control.accessibleName.empty())
        widget->setAccessibleName(QString::fromStdString(resonaut::AccessibleNameOf(control.control)));
    if (!control.accessibleDescription.empty())
        widget->setAccessibleDescription(QString::fromStdString(resonaut::AccessibleDescriptionOf(control.control)));
    // Captions take the text colour; edits their ground too. Push buttons
    // keep the system's text and ground together, and a radio button's ring
    // keeps the form's white.
    if (control.textColor != resonaut::kSystemColor && control.kind != K::Picture) {
        QPalette palette = widget->palette();
        const bool edit = control.kind == K::ValueField || control.kind == K::SpinEdit;
        palette.setColor(edit ? QPalette::Text : QPalette::WindowText, ToQColor(control.textColor));
        if (control.kind == K::SpinEdit)
            palette.setColor(QPalette::WindowText, ToQColor(control.textColor));

        if (edit)
            palette.setColor(QPalette::Base, ToQColor(control.backgroundColor));
        widget->setPalette(palette);
    }
    return widget;
}

// Only the checked type is reached by Tab, and the stop moves with the selection.
void TForm1::KeepTabStopOnCheckedType()
{
    const resonaut::CircuitType checked = CheckedType();
    for (const resonaut::WindowControl type : {resonaut::WindowControl::Type1, resonaut::WindowControl::Type2})
        control(type)->setFocusPolicy(resonaut::TakesTab(type, checked) ? Qt::StrongFocus : Qt::ClickFocus);
}

// Each control's event goes to the window's logic through the error trap;
// captions and pictures take clicks that do nothing.
void TForm1::ConnectHandlers()
{
    using C = resonaut::WindowControl;
    connect(control<QPushButton>(C::CalculateC), &QPushButton::clicked, this,
            Guarded([this] { logic_.CalculateC(); }));
    connect(control<QPushButton>(C::CalculateR), &QPushButton::clicked, this,
            Guarded([this] { logic_.CalculateR(); }));
    for (const resonaut::FormField field : {resonaut::FormField::F, resonaut::FormField::R, resonaut::FormField::C}) {
        Field(field).setKeyPressHandler(Guarded([this, field](char &key) { key = logic_.FilterKey(key, field); }));
        connect(&Field(field), &QLineEdit::textChanged, this, Guarded([this] { logic_.FieldTextChanged(); }));
        // The note under the resting pointer, or from the keyboard.
        ValueField *edit = &Field(field);
        connect(edit, &ValueField::noteRequested, this,
                [this, edit](bool byKeyboard) { notePopup_->showNote(edit, edit->toolTip(), byKeyboard); });
        connect(edit, &ValueField::noteDismissed, this, [this, edit](bool focusLeft) {
            if (notePopup_->anchor() == edit && (!focusLeft || notePopup_->pinned()))
                notePopup_->hide();
        });
        connect(edit, &ValueField::pointerLeft, notePopup_, &HoverPopup::hideUnlessPointed);
        Field(field).setResultsSource([this, field]() -> std::optional<std::string> {
            if (logic_.ResultField() != field)
                return std::nullopt;
            return logic_.ResultsText();
        });
    }
    // The circuit's timing opens beside the picture the pointer rests on.
    for (const C picture : {C::Type1Picture, C::Type2Picture}) {
        auto *shown = control<CircuitPicture>(picture);
        connect(shown, &CircuitPicture::pointerRested, this, [this, shown] { timingPopup_->showBeside(shown); });
        connect(shown, &CircuitPicture::pointerLeft, timingPopup_, &TimingPopup::hideUnlessPointed);
    }
    // The button that becomes checked is told last, when both states are new.
    for (const C type : {C::Type1, C::Type2})
        connect(control<QRadioButton>(type), &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                OnTypeChecked();
        });
    connect(control<SpinEdit>(C::Voltage), &SpinEdit::changed, this, Guarded([this] { logic_.VoltageChanged(); }));
    connect(control<SpinEdit>(C::Voltage), &SpinEdit::refused, this, [this] {
        ShowHintBeside(control(C::Voltage),
                       QString::fromStdString(resonaut::RefusedSpinKeyHint(resonaut::CaptionOf(C::VoltageUnit),
                                                                           resonaut::kMainWindow.minVoltage,
                                                                           resonaut::kMainWindow.maxVoltage)));
    });
    // Escape closes the notes, wherever the focus is in the window.
    qApp->installEventFilter(this);
    // The focus ring follows the focus, drawn on the window's own ground.
    connect(qApp, &QApplication::focusChanged, this, [this] {
        const QRegion ring = FocusRingArea();
        if (ring != focusRing_) {
            update(focusRing_ + ring);
            focusRing_ = ring;
        }
    });
    connect(control<ClickableLabel>(C::Link), &ClickableLabel::clicked, this,
            Guarded([] { resonaut::OpenWebAddress(resonaut::kWebsite); }));
}

// A change of type runs the type's change events, each reported on its own.
void TForm1::OnTypeChecked()
{
    const resonaut::CircuitType type = CheckedType();
    const int events = resonaut::TypeChangeEvents(type_, type);
    type_ = type;
    KeepTabStopOnCheckedType();
    for (int i = 0; i < events; ++i)
        Guarded([this] { logic_.TypeChanged(); })();
}

ValueField &TForm1::Field(resonaut::FormField field) const { return *control<ValueField>(resonaut::FieldOf(field)); }

std::string TForm1::FieldText(resonaut::FormField field) const { return TextOf(Field(field)); }

void TForm1::SetFieldText(resonaut::FormField field, const std::string &text)
{
    Field(field).setText(QString::fromStdString(text));
}

void TForm1::SetFieldColor(resonaut::FormField field, resonaut::TColor color)
{
    QPalette palette = Field(field).palette();
    palette.setColor(QPalette::Base, ToQColor(color));
    Field(field).setPalette(palette);
}

void TForm1::SetFieldNote(resonaut::FormField field, const std::string &note)
{
    const QString text = QString::fromStdString(note);
    Field(field).setToolTip(text);
    Field(field).setAccessibleDescription(text);
    if (notePopup_->isVisible() && notePopup_->anchor() == &Field(field) && notePopup_->text() != text)
        notePopup_->showNote(&Field(field), text, notePopup_->pinned());
}

int TForm1::Voltage() const { return control<SpinEdit>(resonaut::WindowControl::Voltage)->value(); }

resonaut::CircuitType TForm1::CheckedType() const
{
    return control<QRadioButton>(resonaut::TypeButtonOf(resonaut::CircuitType::Type1))->isChecked()
               ? resonaut::CircuitType::Type1
               : resonaut::CircuitType::Type2;
}

void TForm1::AnnounceResult(resonaut::FormField, const std::string &announcement)
{
    resultAnnouncer_->Announce(QString::fromStdString(announcement));
}

void TForm1::ShowTiming(const resonaut::TimingReading &timing)
{
    for (const resonaut::WindowControl picture : {resonaut::WindowControl::Type1Picture, resonaut::WindowControl::Type2Picture}) {
        const QString description =
            QString::fromStdString(resonaut::PictureDescription(picture, timing, resonaut::DecimalSeparator()));
        if (control(picture)->accessibleDescription() != description)
            control(picture)->setAccessibleDescription(description);
    }
    timingPopup_->setTiming(timing);
}

void TForm1::ShowKeyHint(resonaut::FormField field, const std::string &hint)
{
    ShowHintBeside(&Field(field), QString::fromStdString(hint));
}

// The word shows under the control as a tooltip does: it takes no focus, and
// the toolkit closes it at the next key, the focus moving, or after a few
// seconds. Readers hear it as a notification, politely, where they are.
void TForm1::ShowHintBeside(QWidget *control, const QString &hint)
{
    constexpr int kShownMilliseconds = 4000;
    if (hint.isEmpty()) {
        if (QToolTip::isVisible() && QToolTip::text() == keyHint_)
            QToolTip::hideText();
        return;
    }
    keyHint_ = hint;
    QToolTip::showText(control->mapToGlobal(QPoint(0, control->height())), hint, control, QRect(),
                       kShownMilliseconds);
    resultAnnouncer_->Announce(hint);
}

void TForm1::ShowPicture(resonaut::WindowControl picture, bool shown) { control(picture)->setVisible(shown); }

// The control that has the focus, as the description knows it: the focus
// may be on a part of it, such as the spin box's line edit.
const resonaut::ControlDescription *TForm1::FocusedControl() const
{
    for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (w->parentWidget() == this)
            for (const resonaut::ControlDescription &c : resonaut::WindowControls())
                if (control(c.control) == w && resonaut::TakesFocus(c.control))
                    return &c;
    return nullptr;
}

QRegion TForm1::FocusRingArea() const
{
    QRegion ring;
    if (const resonaut::ControlDescription *focused = FocusedControl(); focused && isActiveWindow()) {
        const QRect g = control(focused->control)->geometry();
        for (const resonaut::Box &b : resonaut::FocusRingBands(*focused, {g.x(), g.y(), g.width(), g.height()}, 1.0))
            ring += QRect(b.x, b.y, b.width, b.height);
    }
    return ring;
}

void TForm1::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    for (const QRect &band : focusRing_)
        painter.fillRect(band, ToQColor(resonaut::kFocusRing.color));
}

void TForm1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange) {
        update(focusRing_ + FocusRingArea());
        focusRing_ = FocusRingArea();
    }
    if (event->type() == QEvent::LocaleChange)
        Guarded([] { resonaut::LoadNumberSettings(); })();
    QWidget::changeEvent(event);
}
