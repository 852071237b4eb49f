/*
 * Gives the tests typed pointers to the controls of a TForm1. WidgetsOf asks the form for each
 * control by its WindowControl value, WidgetAt checks its class, and the results fill a
 * FormWidgets in one go. The pointers do not own anything and hold only as long as the form lives.
 */
#pragma once
// The window's widgets by name, as the tests reach them.

#include "qt/circuit_picture.h"
#include "qt/clickable_label.h"
#include "qt/form.h"
#include "qt/spin_edit.h"
#include "qt/value_field.h"

#include <QPushButton>
#include <QRadioButton>

// WidgetsOf fills this by position, so a member added or moved here needs the same change there.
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
    // The typed text sits in a child QLineEdit, which FormFixture::TypeVoltage looks up to select
    // it.
    SpinEdit *voltage;
    ClickableLabel *link;
    QPushButton *calculateR;
};

// A control's widget, checked against the class its kind is made of, so that
// a test never reads a widget as what it is not.
template <class Widget>
Widget *WidgetAt(const TForm1 &form, resonaut::WindowControl control)
{
    // Null both for a missing widget and for one of another class; either way qFatal ends the run
    // here.
    auto *widget = qobject_cast<Widget *>(form.control(control));
    if (!widget)
        qFatal("control %d is not the widget its kind makes", static_cast<int>(control));
    return widget;
}

inline FormWidgets WidgetsOf(const TForm1 &form)
{
    using C = resonaut::WindowControl;
    // Two swapped entries of one class, such as the frequency and resistance fields, would still
    // compile and mislead the tests.
    return {WidgetAt<CircuitPicture>(form, C::Type2Picture),   WidgetAt<ValueField>(form, C::FrequencyField),
            WidgetAt<ClickableLabel>(form, C::FrequencyLabel), WidgetAt<ValueField>(form, C::ResistanceField),
            WidgetAt<ClickableLabel>(form, C::ResistanceLabel), WidgetAt<ValueField>(form, C::CapacitanceField),
            WidgetAt<ClickableLabel>(form, C::CapacitanceLabel), WidgetAt<QPushButton>(form, C::CalculateC),
            WidgetAt<ClickableLabel>(form, C::CapacitanceUnit), WidgetAt<ClickableLabel>(form, C::ResistanceUnit),
            WidgetAt<ClickableLabel>(form, C::FrequencyUnit),  WidgetAt<CircuitPicture>(form, C::Type1Picture),
            WidgetAt<QRadioButton>(form, C::Type1),            WidgetAt<QRadioButton>(form, C::Type2),
            WidgetAt<ClickableLabel>(form, C::VoltageLabel),   WidgetAt<ClickableLabel>(form, C::VoltageUnit),
            WidgetAt<SpinEdit>(form, C::Voltage),              WidgetAt<ClickableLabel>(form, C::Link),
            WidgetAt<QPushButton>(form, C::CalculateR)};
}
