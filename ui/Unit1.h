#pragma once
// The program's one window: the two calculations, the highlight of the last
// result, the repetition on a change of type or voltage, the circuit picture
// and the link line.

#include "core/oscillator.h"

#include <QWidget>

#include <cstdint>
#include <memory>

class QLineEdit;

namespace Ui {
class TForm1;
}

// 24-bit colour with red in the low byte: $BBFFA4 is RGB 164, 255, 187.
using TColor = std::uint32_t;

class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // Read access for tests.
    int calcMode() const { return CalcMode; }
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
    void ResetFieldColors();
    resonaut::CircuitType CurrentType() const;
    using CalcText = std::optional<std::string> (*)(std::string_view, std::string_view, int,
                                                    resonaut::CircuitType);
    void Calculate(CalcText calculation, const QLineEdit &given, QLineEdit &result, std::int32_t mode);
    void ShowStandardParts(QLineEdit &result, const std::string &note);
    void RepeatLastCalculation();
    void FilterKey(char &key, const QLineEdit &field);
    void SetFieldColor(QLineEdit &field, TColor color);
    void ApplyFonts();
    void KeepTabStopOnCheckedType();
    void ConnectHandlers();

    std::unique_ptr<Ui::TForm1> ui;
    std::int32_t CalcMode = 0;
    TColor HighlightColor = 0;
    TColor NormalColor = 0;
};
