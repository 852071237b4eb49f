#pragma once
// The program's one window: the two calculations, the highlight of the last
// result, the repetition on a change of type or voltage, the circuit picture
// and the link line.

#include "core/form_logic.h"

#include <QWidget>

#include <memory>

class QLineEdit;

namespace Ui {
class TForm1;
}

// The window reads and writes its controls for the logic it shares with the
// Windows window; the handlers call that logic.
class TForm1 : public QWidget, private resonaut::FormControls {
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // Read access for tests.
    resonaut::Calculation lastCalculation() const { return logic_.LastCalculation(); }
    const Ui::TForm1 &controls() const { return *ui; }

    // Handlers, each connected to its control's event through the error trap.
    void FormCreate();
    void Button1Click();
    void bnnCalcRClick();
    void edFKeyPress(char &key);
    void edRKeyPress(char &key);
    void edCKeyPress(char &key);
    void RadioButton1Change();
    void seVChange();
    void Label9Click();
    void Label1Click();
    void Image1Click();
    void edRChange();

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // FormControls
    std::string FieldText(resonaut::FormField field) const override;
    void SetFieldText(resonaut::FormField field, const std::string &text) override;
    void SetFieldColor(resonaut::FormField field, resonaut::TColor color) override;
    void SetFieldNote(resonaut::FormField field, const std::string &note) override;
    int Voltage() const override;
    resonaut::CircuitType CheckedType() const override;
    void ShowCircuitPicture(resonaut::CircuitType type) override;

    QLineEdit &Field(resonaut::FormField field) const;
    void ApplyFonts();
    void KeepTabStopOnCheckedType();
    void ConnectHandlers();

    std::unique_ptr<Ui::TForm1> ui;
    resonaut::FormLogic logic_{*this};
};
