#pragma once
// The user's language: the catalogue for the languages the desktop sets, and
// the toolkit's own translations (a field's menu) in the same language.

#include <QApplication>
#include <QStringList>

namespace resonaut::qt {

// Where the program's catalogues are: under <prefix>/share/locale when
// installed, the system's place for them; in locale/ beside it in a build.
QStringList ProgramCatalogueFolders();

// Chooses the catalogue every text is translated by, from the first of
// `folders` that holds one (<folder>/<language>/LC_MESSAGES/resonaut.mo);
// English where none is found for the user's languages. Call once the
// application exists, before any text is made.
void UseUsersLanguage(QApplication &app, const QStringList &folders = ProgramCatalogueFolders());

}  // namespace resonaut::qt
