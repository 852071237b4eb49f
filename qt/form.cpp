#include "qt/form.h"

#include "core/build_info.h"
#include "core/number_text.h"
#include "qt/accessibility.h"
#include "qt/circuit_picture.h"
#include "qt/colors.h"
#include "qt/command_button.h"
#include "qt/face.h"
#include "qt/guard.h"
#include "qt/high_contrast.h"
#include "qt/key_hint.h"
#include "qt/link.h"
#include "qt/note_popup.h"
#include "qt/result_announcement.h"
#include "qt/spin_edit.h"
#include "qt/timing_popup.h"
#include "qt/type_button.h"
#include "qt/value_field.h"
#include "qt/web_address.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <optional>

namespace resonaut::qt {

TForm1::TForm1(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QString::fromUtf8(kMainWindow.title));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(kMainWindow.clientWidth, kMainWindow.clientHeight);
    InstallAccessibility();
    CreateWidgets();
    ShowCheckedType(CheckedType());
    FollowTabOrder();
    ConnectHandlers();  // only now: building the window fires no handler
    RunGuarded([this] { logic_.FormCreate(); });
}

// The focus moves as the controls go: the window stops following it first,
// while it is still whole.
TForm1::~TForm1()
{
    qApp->removeEventFilter(this);
    disconnect(qApp, nullptr, this, nullptr);
}

// Escape anywhere in the window goes to the logic, which closes what is
// open; the key goes on to the control when nothing was. In a dialog it
// keeps its meaning.
bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape &&
        !QApplication::activeModalWidget() && logic_.EscapePressed(RunGuarded))
        return true;
    return QWidget::eventFilter(watched, event);
}

// The window's face is made the program's default before any control exists:
// a line edit lays out its text in the default face as it is built, before it
// is given its own, and any other default would load a second font at every
// start. Then the controls, in the order that is also their stacking and Tab
// order.
void TForm1::CreateWidgets()
{
    const QFont face = WindowFont(kMainWindow.fontPixels);
    QApplication::setFont(face);
    setFont(face);
    // The ground, and black on white for what edits text, under any palette.
    // Each control sets the colours its description gives it; the push
    // buttons draw in the desktop's own text and ground.
    // Under high contrast the scheme's colours take the place of all these.
    if (HighContrastOn()) {
        ShowInContrast(*this, ContrastPart::Ground, false);
    } else {
        QPalette palette;
        palette.setColor(QPalette::Window, ToQColor(kMainWindow.backgroundColor));
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Text, Qt::black);
        setPalette(palette);
    }
    setAutoFillBackground(true);

    for (const ControlDescription &control : WindowControls())
        widgets_[static_cast<std::size_t>(control.control)] = CreateWidget(control);
    control<QRadioButton>(TypeButtonOf(kMainWindow.initialType))->setChecked(true);
    resultAnnouncer_ = new ResultAnnouncer(this);
    keyHint_ = new KeyHint(this, *resultAnnouncer_);
    timingPopup_ = new TimingPopup(this);
    notePopup_ = new NotePopup(this);
    for (const FieldDescription &field : WindowFields())
        Field(field.field).attachNotes(*notePopup_);
}

// Tab follows the creation order but for the link and the picture shown,
// which come last; the picture not shown stands beside it, since a change of
// type swaps the two. The toolkit orders only the controls that already take
// the focus.
void TForm1::FollowTabOrder()
{
    const std::vector<WindowControl> stops = TabStops(kMainWindow.initialType);
    const auto link = std::find(stops.begin(), stops.end(), WindowControl::Link);
    QWidget *previous = control(*(link - 1));
    for (auto stop = link; stop != stops.end(); ++stop) {
        QWidget::setTabOrder(previous, control(*stop));
        previous = control(*stop);
    }
    for (const TypeDescription &type : WindowTypes())
        if (std::find(link, stops.end(), type.picture) == stops.end())
            QWidget::setTabOrder(previous, control(type.picture));
}

QWidget *TForm1::CreateWidget(const ControlDescription &control)
{
    using K = ControlKind;
    const QString caption = QString::fromStdString(CaptionOf(control.control));
    QWidget *widget = nullptr;
    switch (control.kind) {
    case K::Picture: {
        auto *picture = new CircuitPicture(this);
        picture->setCircuit(CircuitShownBy(control.control));
        widget = picture;
        break;
    }
    case K::ValueField: {
        auto *field = new ValueField(this);
        field->setFrame(false);
        widget = field;
        break;
    }
    case K::Label: widget = new QLabel(caption, this); break;
    case K::Link: {
        auto *link = new Link(this);
        link->setAutoFillBackground(true);
        link->setFocusPolicy(TakesFocus(control.control) ? Qt::StrongFocus : Qt::NoFocus);
        link->setText(caption);
        widget = link;
        break;
    }
    case K::PushButton: widget = new CommandButton(caption, this); break;
    case K::RadioButton: {
        const QColor ink = HighContrastOn() ? SystemColorOf(HighContrastColorsOf(ContrastPart::Caption).ink)
                                            : ToQColor(control.textColor);
        widget = new TypeButton(caption, ink, this);
        break;
    }
    case K::SpinEdit: {
        auto *spin = new SpinEdit(this);
        spin->setMinimum(kMainWindow.minVoltage);
        spin->setMaximum(kMainWindow.maxVoltage);
        spin->setValue(kMainWindow.initialVoltage);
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
        label->resize(WidthForCaption(control, label->width(), textWidth), label->height());
    } else if (control.kind == K::RadioButton) {
        widget->resize(WidthForCaption(control, widget->width(), widget->sizeHint().width()), widget->height());
    }
    if (NamedApart(control.control))
        widget->setAccessibleName(QString::fromStdString(AccessibleNameOf(control.control)));
    if (!control.accessibleDescription.empty())
        widget->setAccessibleDescription(QString::fromStdString(AccessibleDescriptionOf(control.control)));
    // Captions take the text colour; edits their ground too. Push buttons
    // keep the system's text and ground together.
    if (control.textColor != kSystemColor && control.kind != K::Picture) {
        QPalette palette = widget->palette();
        const bool edit = control.kind == K::ValueField || control.kind == K::SpinEdit;
        palette.setColor(edit ? QPalette::Text : QPalette::WindowText, ToQColor(control.textColor));
        if (control.kind == K::SpinEdit)
            palette.setColor(QPalette::WindowText, ToQColor(control.textColor));

        if (edit)
            palette.setColor(QPalette::Base, ToQColor(control.backgroundColor));
        widget->setPalette(palette);
    }
    if (const std::optional<ContrastPart> part = ContrastPartOf(control.kind); part && HighContrastOn()) {
        ShowInContrast(*widget, *part, control.kind == K::ValueField || control.kind == K::SpinEdit);
        // Edged in its ink, as a value field is by its ground.
        if (auto *spin = qobject_cast<SpinEdit *>(widget); spin && HighContrastColorsOf(*part).edged)
            spin->setEdge(SystemColorOf(HighContrastColorsOf(*part).ink));
    }
    return widget;
}

// Each control's event goes to the window's logic through the error trap;
// captions and pictures take clicks that do nothing.
void TForm1::ConnectHandlers()
{
    using C = WindowControl;
    connect(control<QPushButton>(C::CalculateC), &QPushButton::clicked, this,
            [this] { RunGuarded([this] { logic_.CalculateC(); }); });
    connect(control<QPushButton>(C::CalculateR), &QPushButton::clicked, this,
            [this] { RunGuarded([this] { logic_.CalculateR(); }); });
    for (const FieldDescription &described : WindowFields()) {
        const FormField field = described.field;
        Field(field).setKeyPressHandler(
            [this, field](char &key) { RunGuarded([&] { key = logic_.FilterKey(key, field); }); });
        // Only the user's edits: a result the logic writes brings its timing itself.
        connect(&Field(field), &QLineEdit::textEdited, this, [this] { RunGuarded([this] { logic_.FieldEdited(); }); });
        Field(field).setResultsSource([this, field] { return logic_.ResultsTextFor(field); });
    }
    // The circuit's timing opens beside the picture the pointer rests on; on
    // the picture that has the focus it stays pinned.
    for (const TypeDescription &type : WindowTypes()) {
        auto *shown = control<CircuitPicture>(type.picture);
        connect(shown, &CircuitPicture::pointerRested, this,
                [this, shown] { RunGuarded([&] { timingPopup_->showBeside(shown, shown->hasFocus()); }); });
        connect(shown, &CircuitPicture::pointerLeft, timingPopup_, &TimingPopup::hideUnlessPointed);
    }
    // The button that becomes checked is told last, when both states are new;
    // each change event is reported on its own.
    for (const TypeDescription &type : WindowTypes())
        connect(control<QRadioButton>(type.button), &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                RunGuarded([this] { logic_.TypeClicked(RunGuarded); });
        });
    connect(control<SpinEdit>(C::Voltage), &SpinEdit::changed, this,
            [this] { RunGuarded([this] { logic_.VoltageChanged(); }); });
    connect(control<SpinEdit>(C::Voltage), &SpinEdit::refused, this,
            [this] { RunGuarded([this] { logic_.VoltageKeyRefused(); }); });
    // Escape, wherever the focus is in the window.
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        focusRing_.follow();
        FollowFocus(now);
    });
    connect(keyHint_, &KeyHint::expired, this, [this] { RunGuarded([this] { logic_.KeyHintExpired(); }); });
    connect(control<Link>(C::Link), &Link::clicked, this, [] { RunGuarded([] { OpenWebAddress(kWebsite); }); });
}

ValueField &TForm1::Field(FormField field) const { return *control<ValueField>(FieldOf(field)); }

std::optional<WindowControl> TForm1::ControlOf(const QWidget *widget) const
{
    for (; widget; widget = widget->parentWidget()) {
        if (widget->parentWidget() != this)
            continue;
        const auto made = std::find(widgets_.begin(), widgets_.end(), widget);
        if (made == widgets_.end())
            return std::nullopt;  // a popup or a dialog of the window's
        return static_cast<WindowControl>(made - widgets_.begin());
    }
    return std::nullopt;
}

// The logic hears of the control the focus left, for another of the
// window's, a dialog, a menu or another window, and of the one it came to.
void TForm1::FollowFocus(const QWidget *now)
{
    const std::optional<WindowControl> control = ControlOf(now);
    const std::optional<WindowControl> left = focused_;
    focused_ = control;
    if (left && left != control)
        RunGuarded([&] { logic_.FocusLeft(*left); });
    if (control && control != left)
        RunGuarded([&] { logic_.FocusEntered(*control); });
}

std::string TForm1::FieldText(FormField field) const { return Field(field).text().toStdString(); }

void TForm1::SetFieldText(FormField field, const std::string &text)
{
    Field(field).setText(QString::fromStdString(text));
}

void TForm1::SetFieldColor(FormField field, TColor color)
{
    if (HighContrastOn()) {
        // Edged in its ink, so that an empty one still shows on the window's ground.
        const ContrastColors &colors = HighContrastColorsOf(FieldContrastPart(color));
        ShowInContrast(Field(field), colors.part, true);
        Field(field).setEdge(colors.edged ? SystemColorOf(colors.ink) : QColor());
        return;
    }
    QPalette palette = Field(field).palette();
    palette.setColor(QPalette::Base, ToQColor(color));
    Field(field).setPalette(palette);
}

void TForm1::SetFieldNote(FormField field, const std::string &note)
{
    Field(field).setNote(QString::fromStdString(note));
}

int TForm1::Voltage() const { return control<SpinEdit>(WindowControl::Voltage)->value(); }

std::string TForm1::VoltageText() const { return control<SpinEdit>(WindowControl::Voltage)->text().toStdString(); }

CircuitType TForm1::CheckedType() const
{
    return CheckedTypeOf([this](WindowControl button) { return control<QRadioButton>(button)->isChecked(); });
}

// Only the checked type and its picture are reached by Tab, and the stops
// move with the selection; the toolkit tells screen readers of the new states itself.
void TForm1::ShowCheckedType(CircuitType checked)
{
    for (const TypeDescription &type : WindowTypes()) {
        control(type.button)->setFocusPolicy(TakesTab(type.button, checked) ? Qt::StrongFocus : Qt::ClickFocus);
        // A click on a picture takes no focus, as ever.
        control(type.picture)->setFocusPolicy(TakesTab(type.picture, checked) ? Qt::TabFocus : Qt::NoFocus);
    }
}

void TForm1::ShowPicture(WindowControl picture, bool shown) { control(picture)->setVisible(shown); }

void TForm1::SetPictureDescription(WindowControl picture, const std::string &description)
{
    control(picture)->setAccessibleDescription(QString::fromStdString(description));
}

void TForm1::AnnounceResult(FormField, const std::string &announcement)
{
    resultAnnouncer_->Announce(QString::fromStdString(announcement));
}

void TForm1::ShowTiming(const std::optional<TimingReading> &timing) { timingPopup_->setTiming(timing); }

void TForm1::OpenTiming(WindowControl picture) { timingPopup_->showBeside(control(picture), true); }

void TForm1::CloseTiming() { timingPopup_->hide(); }

void TForm1::ShowKeyHint(WindowControl control, const std::string &hint)
{
    keyHint_->show(this->control(control), QString::fromStdString(hint));
}

bool TForm1::PopupShown() const { return notePopup_->isVisible() || timingPopup_->isVisible(); }

void TForm1::ClosePopups()
{
    notePopup_->hide();
    timingPopup_->hide();
}

void TForm1::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    focusRing_.paint(painter);
}

void TForm1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange)
        focusRing_.follow();
    if (event->type() == QEvent::LocaleChange)
        RunGuarded([this] { logic_.NumberSettingsChanged(); });
    QWidget::changeEvent(event);
}

}  // namespace resonaut::qt
