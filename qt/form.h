#pragma once
// The program's one window: its widgets made from the window's description,
// held by the control each one is. It implements the core's controls over
// them and forwards their events to the core's logic, which decides.

#include "core/window/form_logic.h"
#include "core/window/window_description.h"
#include "qt/focus_ring.h"

#include <QWidget>

#include <array>
#include <optional>

namespace resonaut::qt {

class KeyHint;
class NotePopup;
class ResultAnnouncer;
class TimingPopup;
class ValueField;

class TForm1 : public QWidget, private FormControls {
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The widget made for a control, as the class its kind is made of
    // (ValueField, SpinEdit, QPushButton, QRadioButton, QLabel, Link,
    // CircuitPicture).
    template <class Widget = QWidget>
    Widget *control(WindowControl control) const
    {
        return static_cast<Widget *>(widgets_[static_cast<std::size_t>(control)]);
    }

    // Read access for tests.
    Calculation lastCalculation() const { return logic_.LastCalculation(); }

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // FormControls
    std::string FieldText(FormField field) const override;
    void SetFieldText(FormField field, const std::string &text) override;
    void SetFieldColor(FormField field, TColor color) override;
    void SetFieldNote(FormField field, const std::string &note) override;
    int Voltage() const override;
    std::string VoltageText() const override;
    CircuitType CheckedType() const override;
    void ShowCheckedType(CircuitType checked) override;
    void ShowPicture(WindowControl picture, bool shown) override;
    void SetPictureDescription(WindowControl picture, const std::string &description) override;
    void AnnounceResult(FormField field, const std::string &announcement) override;
    void ShowTiming(const std::optional<TimingReading> &timing) override;
    void ShowKeyHint(WindowControl control, const std::string &hint) override;
    void OpenTiming(WindowControl picture) override;
    void CloseTiming() override;
    bool PopupShown() const override;
    void ClosePopups() override;

    ValueField &Field(FormField field) const;
    // The control `widget` is or is part of; nothing for a widget outside the window.
    std::optional<WindowControl> ControlOf(const QWidget *widget) const;
    void FollowFocus(const QWidget *now);
    void CreateWidgets();
    void FollowTabOrder();
    QWidget *CreateWidget(const ControlDescription &control);
    void ConnectHandlers();

    std::array<QWidget *, kWindowControlCount> widgets_{};
    ResultAnnouncer *resultAnnouncer_ = nullptr;
    TimingPopup *timingPopup_ = nullptr;
    NotePopup *notePopup_ = nullptr;
    KeyHint *keyHint_ = nullptr;
    // The control of the window that last had the focus: the focus may leave
    // for a dialog and come back to another control.
    std::optional<WindowControl> focused_;
    FocusRing focusRing_{*this, [this](WindowControl c) { return control(c); }};
    FormLogic logic_{*this};
};

}  // namespace resonaut::qt
