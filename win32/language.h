#pragma once
// The user's language: the catalogue for the user's UI languages, taken from
// the program file's own resources, so that the program stays one file.

#include <windows.h>

namespace resonaut::win32 {

// Chooses the catalogue every text is translated by; English where the
// program carries none for the user's languages. Call before any text is made.
void UseUsersLanguage(HINSTANCE instance);

}  // namespace resonaut::win32
