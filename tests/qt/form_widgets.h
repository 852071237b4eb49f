/*
 * Turns a form's generic controls into a plain struct of typed pointers, so that test code can
 * write ui().voltage without casting. WidgetsOf asks WidgetAt for one control after another, and a
 * control of another class stops the run there, before a test uses it.
 */
#pragma once
// The window's widgets by name, as the tests reach them.

#include "qt/circuit_picture.h"
#include "qt/link.h"
#include "qt/form.h"
#include "qt/spin_edit.h"
#include "qt/value_field.h"

#include <QPushButton>
#include <QRadioButton>

namespace resonaut::qt {

// Holds bare pointers and deletes nothing, so a copy is cheap but must not be used once the
// widgets are gone. WidgetsOf fills the members by position, so their order here is part of the
// contract.
struct FormWidgets {
    CircuitPicture *type2Picture;
    ValueField *frequency;
    QLabel *frequencyLabel;
    ValueField *resistance;
    QLabel *resistanceLabel;
    ValueField *capacitance;
    QLabel *capacitanceLabel;
    QPushButton *calculateC;
    QLabel *capacitanceUnit;
    QLabel *resistanceUnit;
    QLabel *frequencyUnit;
    CircuitPicture *type1Picture;
    QRadioButton *type1;
    QRadioButton *type2;
    QLabel *voltageLabel;
    QLabel *voltageUnit;
    SpinEdit *voltage;
    Link *link;
    QPushButton *calculateR;
};

// A control's widget, checked against the class its kind is made of, so that
// a test never reads a widget as what it is not.
template <class Widget>
Widget *WidgetAt(const TForm1 &form, WindowControl control)
{
    // The cast gives null both for a missing widget and for one of another class, so the one test
    // below covers both.
    auto *widget = qobject_cast<Widget *>(form.control(control));
    if (!widget)
        qFatal("control %d is not the widget its kind makes", static_cast<int>(control));
    return widget;
}

inline FormWidgets WidgetsOf(const TForm1 &form)
{
    using C = WindowControl;
    // Keep this list in member order: the compiler rejects a QLabel where a ValueField belongs,
    // but two swapped QLabel entries, say FrequencyLabel and ResistanceLabel, would compile and
    // pass WidgetAt's check.
    return {WidgetAt<CircuitPicture>(form, C::Type2Picture),
            WidgetAt<ValueField>(form, C::FrequencyField),
            WidgetAt<QLabel>(form, C::FrequencyLabel),
            WidgetAt<ValueField>(form, C::ResistanceField),
            WidgetAt<QLabel>(form, C::ResistanceLabel),
            WidgetAt<ValueField>(form, C::CapacitanceField),
            WidgetAt<QLabel>(form, C::CapacitanceLabel),
            WidgetAt<QPushButton>(form, C::CalculateC),
            WidgetAt<QLabel>(form, C::CapacitanceUnit),
            WidgetAt<QLabel>(form, C::ResistanceUnit),
            WidgetAt<QLabel>(form, C::FrequencyUnit),
            WidgetAt<CircuitPicture>(form, C::Type1Picture),
            WidgetAt<QRadioButton>(form, C::Type1),
            WidgetAt<QRadioButton>(form, C::Type2),
            WidgetAt<QLabel>(form, C::VoltageLabel),
            WidgetAt<QLabel>(form, C::VoltageUnit),
            WidgetAt<SpinEdit>(form, C::Voltage),
            WidgetAt<Link>(form, C::Link),
            WidgetAt<QPushButton>(form, C::CalculateR)};
}

}  // namespace resonaut::qt
