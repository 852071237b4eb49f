#pragma once
// The texts a translation may leave as their English words,
// tests/data/same_in_translation.txt, read once for each window's language
// tests. The path comes from the build as RESONAUT_SAME_IN_TRANSLATION.

#include <fstream>
#include <set>
#include <stdexcept>
#include <string>

namespace resonaut::test {

// The texts the file gives for every language and for `language` ("fr");
// throws when the file is missing or a line names no language.
inline std::set<std::string> SameInTranslation(const std::string &language,
                                               const std::string &path = RESONAUT_SAME_IN_TRANSLATION)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    std::set<std::string> same;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line.front() == '#')
            continue;
        const std::size_t space = line.find(' ');
        if (space == std::string::npos || space == 0 || space + 1 == line.size())
            throw std::runtime_error(path + ":" + std::to_string(number) + ": not a language and a text");
        const std::string owner = line.substr(0, space);
        if (owner == "*" || owner == language)
            same.insert(line.substr(space + 1));
    }
    return same;
}

}  // namespace resonaut::test
