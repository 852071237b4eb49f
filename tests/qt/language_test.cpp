// The window in the user's language, as the desktop sets it: run under
// settings that bring Russian, where every text is Russian and whole, and
// under settings that bring the tests' language without a catalogue
// (tests/data/locale_without_catalogue.txt), where every text is today's
// English (WANTED names which).
#include "core/error_kinds.h"
#include "form_fixture.h"
#include "qt/guard.h"
#include "qt/language.h"
#include "qt/regional_settings.h"
#include "tests/core/english_words.h"

#include <QContextMenuEvent>
#include <QLocale>
#include <QMenu>
#include <QtTest>

#include <memory>

namespace resonaut::qt {

class LanguageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormFixture> f;
    bool russian = false;

    // Every text of a control a user sees or hears.
    static QStringList TextsOf(QWidget *widget)
    {
        QStringList texts{widget->accessibleName(), widget->accessibleDescription()};
        if (auto *label = qobject_cast<QLabel *>(widget))
            texts << label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            texts << button->text();
        texts.removeAll(QString());
        return texts;
    }

    QMenu *MenuOf(ValueField *field)
    {
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), field->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(field, &event);
        QMenu *menu = nullptr;
        (void)QTest::qWaitFor([&menu] { return (menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())); });
        return menu;
    }

private slots:
    void initTestCase()
    {
        // The language the run's settings must bring, whatever the toolkit reads.
        const QByteArray wanted = qgetenv("WANTED");
        QVERIFY2(wanted == "ru" || wanted == "en", "WANTED names the language to show: ru or en");
        russian = wanted == "ru";
        qInfo("user's languages: %s", qPrintable(QLocale::system().uiLanguages().join(", ")));
        resonaut::SetSeparatorReading(resonaut::qt::ReadRegionalSeparators);  // as the program's entry does
        LoadNumberSettings();  // both languages' regions write a decimal comma
        // The build's catalogues, or those CATALOGUES names (a broken one, say).
        const QString catalogues = qEnvironmentVariable("CATALOGUES", QStringLiteral(RESONAUT_LOCALE_DIR));
        UseUsersLanguage(*qApp, {catalogues});
        f = std::make_unique<FormFixture>();
    }
    void cleanupTestCase() { f.reset(); }

    void everyControlSpeaksTheLanguage()
    {
        QCOMPARE(f->form->windowTitle(), QString("CD4011 Resonaut"));
        int texts = 0;
        for (QWidget *widget : f->form->findChildren<QWidget *>()) {
            if (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_"))
                continue;
            for (const QString &text : TextsOf(widget)) {
                ++texts;
                const std::vector<std::string> english = EnglishWordsIn(text.toStdString());
                if (russian)
                    QVERIFY2(english.empty(), qPrintable(widget->objectName() + ": " + text));
            }
        }
        QVERIFY(texts > 25);
        const QString expected = russian ? "Рассчитать C" : "Calculate C";
        QCOMPARE(f->ui().calculateC->text(), expected);
        QCOMPARE(f->ui().resistanceUnit->text(), russian ? QString("кОм") : QString("kΩ"));
        QCOMPARE(f->ui().frequency->accessibleName(), russian ? QString("Частота, кГц") : QString("Frequency, kHz"));
        QCOMPARE(f->ui().type2->text(), russian ? QString("Тип 2") : QString("Type 2"));
        QCOMPARE(f->ui().frequencyLabel->text(), QString("F ="));
        QCOMPARE(f->ui().voltageLabel->text(), QString("Vdd ="));
    }

    // Longer captions widen as the labels do; a button's caption fits its box.
    void captionsAreWhole()
    {
        for (QLabel *label : {f->ui().frequencyUnit, f->ui().resistanceUnit, f->ui().capacitanceUnit,
                              f->ui().voltageUnit, static_cast<QLabel *>(f->ui().link)}) {
            const int needed = label->fontMetrics().horizontalAdvance(label->text());
            QVERIFY2(label->width() >= needed, qPrintable(label->text()));
            QVERIFY2(label->geometry().right() < f->form->width(), qPrintable(label->text()));
        }
        for (QAbstractButton *button : std::initializer_list<QAbstractButton *>{f->ui().calculateC, f->ui().calculateR,
                                                                                f->ui().type1, f->ui().type2})
            QVERIFY2(
                button->width() >= button->sizeHint().width(),
                qPrintable(
                    QString("%1: %2 < %3").arg(button->text()).arg(button->width()).arg(button->sizeHint().width())));
        // A unit stays clear of the picture beside it.
        QVERIFY(f->ui().resistanceUnit->geometry().right() < f->ui().type1Picture->x());
    }

    // The note, the timing and the field's menu, the toolkit's entries included.
    void noteTimingAndMenu()
    {
        f->ui().frequency->setText("1");
        f->ui().resistance->setText("100");
        QTest::mouseClick(f->ui().calculateC, Qt::LeftButton);
        QCOMPARE(f->ui().capacitance->text(), QString("5400"));
        const QString note = f->ui().capacitance->accessibleDescription();
        const QString picture = f->ui().type1Picture->accessibleDescription();
        if (russian) {
            QVERIFY2(note.startsWith("Стандартные конденсаторы около 5,4 нФ (нужно 1 кГц):"), qPrintable(note));
            QVERIFY2(picture.contains("С R 100 кОм и C 5,4 нФ эта схема работает на частоте 1 кГц"),
                     qPrintable(picture));
        } else {
            QVERIFY2(note.startsWith("Standard capacitors near 5,4 nF (wanted 1 kHz):"), qPrintable(note));
            QVERIFY2(picture.contains("With R 100 kΩ and C 5,4 nF this circuit runs at 1 kHz"), qPrintable(picture));
        }
        QVERIFY(!russian || EnglishWordsIn(note.toStdString()).empty());
        QVERIFY(!russian || EnglishWordsIn(picture.toStdString()).empty());

        QMenu *menu = MenuOf(f->ui().capacitance);
        QVERIFY(menu);
        QStringList entries;
        for (const QAction *action : menu->actions())
            if (!action->isSeparator())
                entries << action->text();
        menu->close();
        if (russian) {
            QVERIFY2(entries.contains("&Копировать"), qPrintable(entries.join(" | ")));
            QCOMPARE(entries.last(), QString("Копировать результаты"));
        } else {
            QVERIFY2(entries.contains("&Copy"), qPrintable(entries.join(" | ")));
            QCOMPARE(entries.last(), QString("Copy results"));
        }
    }

    void errorDialog()
    {
        QString text;
        QStringList buttons;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            text = box->text();
            for (QAbstractButton *button : box->buttons())
                buttons << button->text();
            box->defaultButton()->click();
        });
        RunGuarded([] { ParseNumber("1x2"); });
        if (russian) {
            QCOMPARE(text, QString("\"1x2\" не является допустимым числом с плавающей точкой.\r\n\r\n"
                                   "Нажмите «ОК», чтобы продолжить с риском повредить данные.\r\n"
                                   "Нажмите «Прервать», чтобы завершить программу."));
            QCOMPARE(buttons, QStringList({"&ОК", "Прервать"}));
        } else {
            QCOMPARE(text, QString("\"1x2\" is an invalid float.\r\n\r\nPress OK to ignore and risk data corruption."
                                   "\r\nPress Abort to kill the program."));
            QCOMPARE(buttons, QStringList({"&OK", "Abort"}));
        }
    }
};

}  // namespace resonaut::qt

QTEST_MAIN(resonaut::qt::LanguageTest)
#include "language_test.moc"
