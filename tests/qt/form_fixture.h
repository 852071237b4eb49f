#pragma once
// A shown window with its controls at hand, the error dialogs answered, and
// small helpers for driving it with real key and mouse events.

#include "qt/error_report.h"
#include "core/number_text.h"
#include "dialog_answerer.h"
#include "qt/form.h"
#include "form_widgets.h"
#include "qt/circuit_picture.h"
#include "qt/link.h"
#include "qt/spin_edit.h"
#include "qt/value_field.h"
#include <QPushButton>
#include <QRadioButton>

#include <QtTest>

#include <memory>

namespace resonaut::qt {

inline const QColor kLightGreen(164, 255, 187);
inline const QColor kWhite(255, 255, 255);

struct FormFixture {
    FormFixture()
    {
        SetErrorDialogAvailable(true);
        form = std::make_unique<TForm1>();
        widgets = WidgetsOf(*form);
        form->show();
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get()))
            qWarning("window not active");
    }

    const FormWidgets &ui() const { return widgets; }

    static QColor ColorOf(const QLineEdit *field) { return field->palette().color(QPalette::Base); }

    // Which field is light green, or "" when none is.
    QString Highlighted() const
    {
        QString name;
        for (const QLineEdit *field : {ui().frequency, ui().resistance, ui().capacitance})
            if (ColorOf(field) == kLightGreen)
                name += field->objectName();
        return name;
    }

    // Sends one key press and release carrying `text`, as a keyboard would for
    // a character that has no Qt key code of its own.
    static void TypeCharacter(QWidget *w, const QString &text)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
    }

    // Focuses a field by a click and types into it.
    static void TypeInto(QWidget *w, const QString &text)
    {
        w->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(w, text);
    }

    // Replaces the voltage text by typing, as a user who selects it first.
    void TypeVoltage(const QString &text)
    {
        ui().voltage->setFocus();
        ui().voltage->findChild<QLineEdit *>()->selectAll();
        QTest::keyClicks(ui().voltage, text);
    }

    DialogAnswerer dialogs;
    std::unique_ptr<TForm1> form;
    FormWidgets widgets{};
};

}  // namespace resonaut::qt
