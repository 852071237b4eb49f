#include "qt/language.h"

#include "core/build_info.h"
#include "core/translation.h"

#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <optional>
#include <string>
#include <vector>

namespace resonaut::qt {

QStringList ProgramCatalogueFolders()
{
    const QString program = QCoreApplication::applicationDirPath();
    return {program + QStringLiteral("/../share/locale"), program + QStringLiteral("/locale")};
}

void UseUsersLanguage(QApplication &app, const QStringList &folders)
{
    const auto load = [&folders](const std::string &name) -> std::optional<std::string> {
        const QString path =
            QStringLiteral("/%1/LC_MESSAGES/%2").arg(QString::fromStdString(name), QLatin1String(kCatalogueFile));
        for (const QString &folder : folders) {
            QFile file(folder + path);
            if (file.open(QIODevice::ReadOnly))
                return file.readAll().toStdString();
        }
        return std::nullopt;
    };
    // LANGUAGE, then LC_ALL, LC_MESSAGES and LANG, as the toolkit reads them.
    std::vector<std::string> languages;
    for (const QString &language : QLocale::system().uiLanguages())
        languages.push_back(language.toStdString());
    ChosenCatalogue chosen = ChooseCatalogue(languages, load);
    UseCatalogue(std::move(chosen.catalogue));
    // The toolkit speaks the catalogue's language, and only it: a language the
    // program lacks keeps the whole window English.
    if (chosen.name.empty())
        return;
    static QTranslator toolkit;
    if (toolkit.load(QStringLiteral("qtbase_") + QString::fromStdString(chosen.name),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&toolkit);
}

}  // namespace resonaut::qt
