#pragma once
// The user's language: the catalogue for the languages the desktop sets, and
// the toolkit's own translations (a field's menu) in the same language.

#include <QApplication>

namespace resonaut {

// Chooses the catalogue every text is translated by, from the program's
// catalogues installed beside it; English where none is found for the
// user's languages. Call once the application exists, before any text is made.
void UseUsersLanguage(QApplication &app);

}  // namespace resonaut
