#pragma once
// The user's language: the catalogue for the user's UI languages, taken from
// the program file's own resources, so that the program stays one file.

#include <windows.h>

#include <span>
#include <string>

namespace resonaut::win32 {

// Chooses the catalogue every text is translated by; English where the
// program carries none for the user's languages. Call before any text is made.
void UseUsersLanguage(HINSTANCE instance);
// The same for the given languages in their order ("ru-RU").
void UseLanguages(HINSTANCE instance, std::span<const std::string> languages);

}  // namespace resonaut::win32
