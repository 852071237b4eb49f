#pragma once
// The program's one window: its widgets made from the window's description,
// held by the control each one is. It reads and writes them for the logic it
// shares with the Windows window (the calculations, the highlight, the
// repetition), and forwards their events to that logic.

#include "core/window/form_logic.h"
#include "core/window/window_description.h"

#include <QRegion>
#include <QWidget>

#include <array>

class NotePopup;
class ResultAnnouncer;
class TimingPopup;
class ValueField;

class TForm1 : public QWidget, private resonaut::FormControls {
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The widget made for a control, as the class its kind is made of
    // (ValueField, SpinEdit, QPushButton, QRadioButton, ClickableLabel,
    // CircuitPicture).
    template <class Widget = QWidget>
    Widget *control(resonaut::WindowControl control) const
    {
        return static_cast<Widget *>(widgets_[static_cast<std::size_t>(control)]);
    }

    // Read access for tests.
    resonaut::Calculation lastCalculation() const { return logic_.LastCalculation(); }

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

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
    void ShowTiming(const resonaut::TimingReading &timing) override;
    void ShowKeyHint(resonaut::FormField field, const std::string &hint) override;
    void ShowHintBeside(QWidget *control, const QString &hint);

    ValueField &Field(resonaut::FormField field) const;
    void CreateWidgets();
    QWidget *CreateWidget(const resonaut::ControlDescription &control);
    void KeepTabStopOnCheckedType();
    void ConnectHandlers();
    void OnTypeChecked();
    const resonaut::ControlDescription *FocusedControl() const;
    QRegion FocusRingArea() const;

    std::array<QWidget *, resonaut::kWindowControlCount> widgets_{};
    resonaut::CircuitType type_ = resonaut::kMainWindow.initialType;  // to tell a change from a repeated click
    ResultAnnouncer *resultAnnouncer_ = nullptr;
    TimingPopup *timingPopup_ = nullptr;
    NotePopup *notePopup_ = nullptr;
    QRegion focusRing_;  // where the ring is drawn, placed as the focus and activation change
    QString keyHint_;    // the refused key's word last shown
    resonaut::FormLogic logic_{*this};
};
