/*
 * Finds the user's languages and installs the translation catalogue chosen for them.
 * UseUsersLanguage asks Windows for the language list and passes it to UseLanguages, which callers
 * can also use with a list of their own. The choice itself is left to ChooseCatalogue, which gets
 * a callback that looks a catalogue name up among the module's resources.
 */
#include "win32/language.h"

#include "core/translation.h"
#include "win32/text.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace resonaut::win32 {
namespace {

// The user's UI languages in their order ("ru-RU"), or the one default.
std::vector<std::string> UserLanguages()
{
    std::vector<std::string> languages;
    ULONG count = 0, size = 0;
    // The first call, without a buffer, only reports the size needed in characters, terminators
    // included; the second fills the list, whose names each end in a null, with an empty name
    // closing it.
    if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) && size > 0) {
        std::wstring buffer(size, L'\0');
        if (GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, buffer.data(), &size))
            for (const wchar_t *name = buffer.c_str(); *name; name += wcslen(name) + 1)
                languages.push_back(Utf8(name));
    }
    if (languages.empty()) {
        wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
        if (LCIDToLocaleName(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT), name, LOCALE_NAME_MAX_LENGTH, 0) > 0)
            languages.push_back(Utf8(name));
    }
    return languages;
}

// A catalogue is the RCDATA resource named by its language in capitals ("RU").
std::optional<std::string> CatalogueResource(HINSTANCE instance, const std::string &name)
{
    std::wstring resource = Wide(name);
    std::transform(resource.begin(), resource.end(), resource.begin(), towupper);
    const HRSRC found = FindResourceW(instance, resource.c_str(), RT_RCDATA);
    const HGLOBAL loaded = found ? LoadResource(instance, found) : nullptr;
    const void *bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes)
        return std::nullopt;
    // Resource data has no terminating null to rely on, so the length comes from the resource
    // itself.
    return std::string(static_cast<const char *>(bytes), SizeofResource(instance, found));
}

}  // namespace

void UseUsersLanguage(HINSTANCE instance)
{
    const std::vector<std::string> languages = UserLanguages();
    UseLanguages(instance, languages);
}

void UseLanguages(HINSTANCE instance, std::span<const std::string> languages)
{
    UseCatalogue(ChooseCatalogue(languages, [instance](const std::string &name) {
                     return CatalogueResource(instance, name);
                 }).catalogue);
}

}  // namespace resonaut::win32
