#pragma once
// The program's one window: the two calculations, the highlight of the last
// result, the repetition on a change of type or voltage, the circuit picture
// and the link line.

#include "core/form_logic.h"
#include "core/window_description.h"

#include <QWidget>

class CircuitPicture;
class ClickableLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class ResultAnnouncer;
class SpinEdit;
class ValueField;

// The window's controls, made from the window's description.
struct FormWidgets {
    CircuitPicture *type2Picture;
    ValueField *frequency;
    ClickableLabel *frequencyLabel;
    ValueField *resistance;
    ClickableLabel *resistanceLabel;
    ValueField *capacitance;
    ClickableLabel *capacitanceLabel;
    QPushButton *calculateC;
    ClickableLabel *capacitanceUnit;
    ClickableLabel *resistanceUnit;
    ClickableLabel *frequencyUnit;
    CircuitPicture *type1Picture;
    QRadioButton *type1;
    QRadioButton *type2;
    ClickableLabel *voltageLabel;
    ClickableLabel *voltageUnit;
    SpinEdit *voltage;
    ClickableLabel *link;
    QPushButton *calculateR;
};

// The window reads and writes its controls for the logic it shares with the
// Windows window; the handlers call that logic.
class TForm1 : public QWidget, private resonaut::FormControls {
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // Read access for tests.
    resonaut::Calculation lastCalculation() const { return logic_.LastCalculation(); }
    const FormWidgets &controls() const { return widgets_; }


protected:
    void changeEvent(QEvent *event) override;

private:
    // FormControls
    std::string FieldText(resonaut::FormField field) const override;
    void SetFieldText(resonaut::FormField field, const std::string &text) override;
    void SetFieldColor(resonaut::FormField field, resonaut::TColor color) override;
    void SetFieldNote(resonaut::FormField field, const std::string &note) override;
    int Voltage() const override;
    resonaut::CircuitType CheckedType() const override;
    void ShowPicture(resonaut::WindowControl picture, bool shown) override;
    void AnnounceResult(resonaut::FormField field, const std::string &announcement) override;

    QLineEdit &Field(resonaut::FormField field) const;
    void CreateWidgets();
    QWidget *CreateWidget(const resonaut::ControlDescription &control);
    void KeepTabStopOnCheckedType();
    void ConnectHandlers();

    FormWidgets widgets_{};
    ResultAnnouncer *resultAnnouncer_ = nullptr;
    resonaut::FormLogic logic_{*this};
};
