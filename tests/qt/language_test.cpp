// The window in the user's language, as the desktop sets it: run once per
// catalogue under its language's usual locale, where every text is in that
// language and whole and the numbers take the locale's decimal separator, and
// under settings that bring the tests' language without a catalogue
// (tests/data/locale_without_catalogue.txt), where every text is today's
// English (WANTED names which).
#include "core/error_kinds.h"
#include "form_fixture.h"
#include "qt/guard.h"
#include "qt/language.h"
#include "qt/regional_settings.h"
#include "tests/core/english_words.h"
#include "tests/core/window/same_in_translation.h"

#include <QContextMenuEvent>
#include <QLocale>
#include <QMenu>
#include <QtTest>

#include <clocale>
#include <map>
#include <memory>
#include <set>

namespace resonaut::qt {

// The decimal separator each language's usual locale writes; a language not
// listed yet takes glibc's for the user's locale.
const std::map<QString, QChar> kDecimalSeparators{
    {"en", ','},  // the language without a catalogue keeps its region's comma
    {"de", ','},    {"es", ','}, {"fr", ','}, {"it", ','}, {"pl", ','},
    {"pt_BR", ','}, {"uk", ','}, {"ru", ','}, {"ja", '.'}, {"zh_CN", '.'},
};

// The English words left in a text in other letters, but for the gate's
// name, the dialog's button and the units' symbols, which such texts may
// write in Latin letters too (Japanese "Webサイト").
QString EnglishLeftIn(const QString &text)
{
    static const std::set<std::string> kLatinToo{"NAND", "IC", "OK", "Web", "Hz", "kHz", "MHz",
                                                 "k",    "M",  "nF", "pF",  "V",  "ms",  "s"};
    QStringList left;
    for (const std::string &word : EnglishWordsIn(text.toStdString()))
        if (!kLatinToo.count(word))
            left << QString::fromStdString(word);
    return left.join(' ');
}

class LanguageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FormFixture> f;
    QString wanted;
    bool translated = false;
    bool latin = true;  // the language is written in Latin letters
    QChar decimal;
    std::map<QString, QStringList> english;  // each control's texts in English
    std::set<std::string> same;              // the English texts the language may keep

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
        wanted = qEnvironmentVariable("WANTED");
        QVERIFY2(!wanted.isEmpty(), "WANTED names the language to show: a catalogue's, or en");
        if (const auto known = kDecimalSeparators.find(wanted); known != kDecimalSeparators.end()) {
            decimal = known->second;
        } else {
            std::setlocale(LC_NUMERIC, "");
            decimal = QChar::fromLatin1(*std::localeconv()->decimal_point);
            std::setlocale(LC_NUMERIC, "C");
        }
        translated = wanted != "en";
        same = resonaut::test::SameInTranslation(wanted.toStdString());
        qInfo("user's languages: %s", qPrintable(QLocale::system().uiLanguages().join(", ")));
        resonaut::SetSeparatorReading(resonaut::qt::ReadRegionalSeparators);  // as the program's entry does
        LoadNumberSettings();
        // The window's texts in English first, before any catalogue is chosen.
        {
            FormFixture inEnglish;
            for (QWidget *widget : inEnglish.form->findChildren<QWidget *>())
                if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_"))
                    english[widget->objectName()] = TextsOf(widget);
        }
        // The build's catalogues, or those CATALOGUES names (a broken one, say).
        const QString catalogues = qEnvironmentVariable("CATALOGUES", QStringLiteral(RESONAUT_LOCALE_DIR));
        UseUsersLanguage(*qApp, {catalogues});
        f = std::make_unique<FormFixture>();
        for (const QChar c : f->ui().frequency->accessibleName())
            if (c.isLetter() && c.script() != QChar::Script_Latin)
                latin = false;
    }
    void cleanupTestCase() { f.reset(); }

    void everyControlSpeaksTheLanguage()
    {
        QCOMPARE(f->form->windowTitle(), QString("CD4011 Resonaut"));
        int texts = 0;
        for (QWidget *widget : f->form->findChildren<QWidget *>()) {
            if (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_"))
                continue;
            const QStringList inEnglish = english[widget->objectName()];
            for (const QString &text : TextsOf(widget)) {
                ++texts;
                if (!translated) {
                    QVERIFY2(inEnglish.contains(text), qPrintable(widget->objectName() + ": " + text));
                    continue;
                }
                // Written in other letters, no English word is left; in Latin
                // letters, no text is its English one unless the words are the same.
                if (!latin)
                    QVERIFY2(EnglishLeftIn(text).isEmpty(), qPrintable(widget->objectName() + ": " + text));
                QVERIFY2(!inEnglish.contains(text) || same.count(text.toStdString()),
                         qPrintable(widget->objectName() + " stays English: " + text));
            }
        }
        QVERIFY(texts > 25);
        if (wanted == "ru" || wanted == "en") {
            const bool russian = wanted == "ru";
            QCOMPARE(f->ui().calculateC->text(), russian ? QString("Рассчитать C") : QString("Calculate C"));
            QCOMPARE(f->ui().resistanceUnit->text(), russian ? QString("кОм") : QString("kΩ"));
            QCOMPARE(f->ui().frequency->accessibleName(),
                     russian ? QString("F = частота, кГц") : QString("F = frequency, kHz"));
            QCOMPARE(f->ui().type2->text(), russian ? QString("Тип 2") : QString("Type 2"));
        }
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
        if (wanted == "ru") {
            QVERIFY2(note.startsWith("Стандартные конденсаторы около 5,4 нФ (нужно 1 кГц):"), qPrintable(note));
            QVERIFY2(picture.contains("С R 100 кОм и C 5,4 нФ эта схема работает на частоте 1 кГц"),
                     qPrintable(picture));
        } else if (!translated) {
            QVERIFY2(note.startsWith("Standard capacitors near 5,4 nF (wanted 1 kHz):"), qPrintable(note));
            QVERIFY2(picture.contains("With R 100 kΩ and C 5,4 nF this circuit runs at 1 kHz"), qPrintable(picture));
        }
        // In the locale's decimal separator, in the language's words.
        const QString value = QString("5") + decimal + "4";
        QVERIFY2(note.contains(value), qPrintable(note));
        QVERIFY2(picture.contains(value), qPrintable(picture));
        if (translated) {
            QVERIFY2(!note.contains("Standard capacitors"), qPrintable(note));
            QVERIFY2(!picture.contains("this circuit runs at"), qPrintable(picture));
        }
        if (translated && !latin) {
            QVERIFY2(EnglishLeftIn(note).isEmpty(), qPrintable(EnglishLeftIn(note) + ": " + note));
            QVERIFY2(EnglishLeftIn(picture).isEmpty(), qPrintable(picture));
        }

        QMenu *menu = MenuOf(f->ui().capacitance);
        QVERIFY(menu);
        QStringList entries;
        for (const QAction *action : menu->actions())
            if (!action->isSeparator())
                entries << action->text();
        menu->close();
        if (wanted == "ru") {
            QVERIFY2(entries.contains("&Копировать"), qPrintable(entries.join(" | ")));
            QCOMPARE(entries.last(), QString("Копировать результаты"));
        } else if (translated) {
            QVERIFY2(!entries.contains("&Copy"), qPrintable(entries.join(" | ")));
            QVERIFY2(entries.last() != "Copy results", qPrintable(entries.join(" | ")));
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
        const QString inEnglish(
            "\"1x2\" is an invalid float.\r\n\r\nPress OK to ignore and risk data corruption."
            "\r\nPress Abort to kill the program.");
        if (wanted == "ru") {
            QCOMPARE(text, QString("\"1x2\" не является допустимым числом с плавающей точкой.\r\n\r\n"
                                   "Нажмите «ОК», чтобы продолжить с риском повредить данные.\r\n"
                                   "Нажмите «Прервать», чтобы завершить программу."));
            QCOMPARE(buttons, QStringList({"&ОК", "Прервать"}));
        } else if (translated) {
            // Its own quotation marks around the text that was read.
            QVERIFY2(text.contains("1x2") && !text.contains("invalid float"), qPrintable(text));
            QVERIFY2(latin || EnglishLeftIn(text).isEmpty(), qPrintable(text));
            QCOMPARE(buttons.size(), 2);
            QVERIFY2(buttons[1] != "Abort", qPrintable(buttons.join(" | ")));
            QVERIFY2(buttons[0] != "&OK" || same.count("&OK"), qPrintable(buttons.join(" | ")));
        } else {
            QCOMPARE(text, inEnglish);
            QCOMPARE(buttons, QStringList({"&OK", "Abort"}));
        }
    }

    // The locale's decimal separator read and written: F = 0<sep>5 with
    // R = 100 gives twice the capacitance of 1 kHz, the other mark is refused.
    void decimalSeparator()
    {
        for (QLineEdit *field :
             {static_cast<QLineEdit *>(f->ui().frequency), static_cast<QLineEdit *>(f->ui().resistance),
              static_cast<QLineEdit *>(f->ui().capacitance)})
            field->clear();
        f->ui().frequency->setText(QString("0") + decimal + "5");
        f->ui().resistance->setText("100");
        QTest::mouseClick(f->ui().calculateC, Qt::LeftButton);
        QString written = f->ui().capacitance->text();
        written.remove(' ');
        QCOMPARE(written, QString("10800"));
        f->ui().resistance->setText(QString("14") + decimal + "44");
        f->ui().capacitance->setText("1000");
        f->ui().frequency->clear();
        QTest::mouseClick(f->ui().calculateR, Qt::LeftButton);
        const QString other = decimal == ',' ? "." : ",";
        QVERIFY2(!f->ui().resistance->text().isEmpty() && !f->ui().resistance->text().contains(other),
                 qPrintable(f->ui().resistance->text()));
    }
};

}  // namespace resonaut::qt

QTEST_MAIN(resonaut::qt::LanguageTest)
#include "language_test.moc"
