#include "ui/Unit1.h"

#include "ui_Unit1.h"

#include "core/build_info.h"
#include "services/guard.h"
#include "services/web_address.h"
#include "core/number_text.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>

#include <algorithm>

using resonaut::Guarded;

namespace {

QColor ToQColor(resonaut::TColor c)
{
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

std::string TextOf(const QLineEdit &field) { return field.text().toStdString(); }

// Segoe UI, or Liberation Sans where Segoe UI is missing: its widths are close
// enough for every caption to fit its box. The choice is made once, from the
// installed families: a font that names a missing face sends the toolkit
// through the system's substitution and fallback search each time it is built.
const QString &WindowFamily()
{
    static const QString family = QFontDatabase::families().contains(QStringLiteral("Segoe UI"), Qt::CaseInsensitive)
                                      ? QStringLiteral("Segoe UI")
                                      : QStringLiteral("Liberation Sans");
    return family;
}

// The window's face: bold, no smoothing.
QFont WindowFont(int pixelSize, bool underline = false)
{
    QFont font(WindowFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setBold(true);
    font.setPixelSize(pixelSize);
    font.setUnderline(underline);
    return font;
}

}  // namespace

TForm1::TForm1(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(461, 232);
    ApplyFonts();
    ui->Label9->setText(ui->Label9->text() + QString::fromUtf8(resonaut::kWebsite));
    KeepTabStopOnCheckedType();
    ConnectHandlers();  // only now: building the window fires no handler
    Guarded([this] { FormCreate(); })();
}

TForm1::~TForm1() = default;

// The form takes the window's face the moment the layout names its height,
// before any control exists, and so do the controls built after. The face is
// also made the program's default: a line edit lays out its text in the
// default face as it is built, before it is given its own, and any other
// default would load a second font at every start.
bool TForm1::event(QEvent *event)
{
    if (event->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName() == "fontPixelSize") {
        const QFont face = WindowFont(property("fontPixelSize").toInt());
        QApplication::setFont(face);
        setFont(face);
    }
    return QWidget::event(event);
}

// Every control's font: the window's face in the pixel height the layout
// gives it. The form has had its own since the layout named it.
void TForm1::ApplyFonts()
{
    QWidget *widgets[] = {ui->edF, ui->edR, ui->edC, ui->Label1, ui->Label2, ui->Label3,
                          ui->Label4, ui->Label5, ui->Label6, ui->Label7, ui->Label8, ui->Label9,
                          ui->Button1, ui->bnnCalcR, ui->RadioButton1, ui->RadioButton2, ui->seV};
    for (QWidget *w : widgets)
        w->setFont(WindowFont(w->property("fontPixelSize").toInt(), w->property("fontUnderline").toBool()));
    // The unit labels size themselves to their captions, as they do with the
    // face they were laid out in; a wider stand-in face widens them to the right.
    for (QLabel *label : {ui->Label1, ui->Label2, ui->Label3, ui->Label4, ui->Label5, ui->Label6,
                          ui->Label7, ui->Label8}) {
        const QFontMetrics metrics = label->fontMetrics();
        const int textWidth = std::max(metrics.horizontalAdvance(label->text()),
                                       metrics.tightBoundingRect(label->text()).right() + 1);
        label->resize(std::max(label->width(), textWidth), label->height());
    }
}

// Only the checked type is reached by Tab, and the stop moves with the selection.
void TForm1::KeepTabStopOnCheckedType()
{
    for (QRadioButton *button : {ui->RadioButton1, ui->RadioButton2})
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void TForm1::ConnectHandlers()
{
    connect(ui->Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
    connect(ui->bnnCalcR, &QPushButton::clicked, this, Guarded([this] { bnnCalcRClick(); }));
    ui->edF->setKeyPressHandler(Guarded([this](char &key) { edFKeyPress(key); }));
    ui->edR->setKeyPressHandler(Guarded([this](char &key) { edRKeyPress(key); }));
    ui->edC->setKeyPressHandler(Guarded([this](char &key) { edCKeyPress(key); }));
    connect(ui->edR, &QLineEdit::textChanged, this, Guarded([this] { edRChange(); }));
    for (QRadioButton *button : {ui->RadioButton1, ui->RadioButton2}) {
        connect(button, &QRadioButton::toggled, this, [this] { KeepTabStopOnCheckedType(); });
        connect(button, &QRadioButton::toggled, this, Guarded([this] { RadioButton1Change(); }));
    }
    connect(ui->seV, &SpinEdit::changed, this, Guarded([this] { seVChange(); }));
    connect(ui->Label9, &ClickableLabel::clicked, this, Guarded([this] { Label9Click(); }));
    for (ClickableLabel *label : {ui->Label1, ui->Label2, ui->Label3, ui->Label4, ui->Label5,
                                  ui->Label6, ui->Label7, ui->Label8})
        connect(label, &ClickableLabel::clicked, this, Guarded([this] { Label1Click(); }));
    for (CircuitPicture *picture : {ui->Image1, ui->Image2})
        connect(picture, &CircuitPicture::clicked, this, Guarded([this] { Image1Click(); }));
}

void TForm1::FormCreate() { logic_.FormCreate(); }
void TForm1::Button1Click() { logic_.CalculateC(); }
void TForm1::bnnCalcRClick() { logic_.CalculateR(); }
void TForm1::edFKeyPress(char &key) { key = logic_.FilterKey(key, resonaut::FormField::F); }
void TForm1::edRKeyPress(char &key) { key = logic_.FilterKey(key, resonaut::FormField::R); }
void TForm1::edCKeyPress(char &key) { key = logic_.FilterKey(key, resonaut::FormField::C); }
void TForm1::RadioButton1Change() { logic_.TypeChanged(); }
void TForm1::seVChange() { logic_.RepeatLastCalculation(); }

QLineEdit &TForm1::Field(resonaut::FormField field) const
{
    switch (field) {
    case resonaut::FormField::F: return *ui->edF;
    case resonaut::FormField::R: return *ui->edR;
    case resonaut::FormField::C: break;
    }
    return *ui->edC;
}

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
}

int TForm1::Voltage() const { return ui->seV->value(); }

resonaut::CircuitType TForm1::CheckedType() const
{
    return ui->RadioButton1->isChecked() ? resonaut::CircuitType::Type1 : resonaut::CircuitType::Type2;
}

void TForm1::ShowCircuitPicture(resonaut::CircuitType type)
{
    ui->Image1->setVisible(type == resonaut::CircuitType::Type1);
}

void TForm1::Label9Click() { resonaut::OpenWebAddress(resonaut::kWebsite); }

void TForm1::Label1Click() {}
void TForm1::Image1Click() {}
void TForm1::edRChange() {}

void TForm1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        Guarded([] { resonaut::LoadNumberSettings(); })();
    QWidget::changeEvent(event);
}
