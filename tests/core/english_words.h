#pragma once
// What makes a translated text not fully translated: the English words left
// in it. The Latin words a translation keeps are symbols (F, R1, Vdd), the
// part series, the chip, the program and its website, and keys as the
// keyboard prints them (Ctrl+Insert, Shift+Delete).

#include <regex>
#include <set>
#include <string>
#include <vector>

inline std::vector<std::string> EnglishWordsIn(const std::string &text)
{
    static const std::set<std::string> kKept{"F",   "R",   "C",   "T",      "R1",       "C1",    "Vdd",      "E6",
                                             "E12", "E24", "E96", "CD4011", "Resonaut", "https", "resonaut", "io"};
    // A word, not the exponent of a number ("5e+298").
    static const std::regex kWord("(?:^|[^0-9A-Za-z])([A-Za-z][A-Za-z0-9]*)");
    static const std::regex kKeys("(?:Ctrl|Shift)\\+[A-Za-z]+");
    const std::string read = std::regex_replace(text, kKeys, " ");
    std::vector<std::string> words;
    for (auto it = std::sregex_iterator(read.begin(), read.end(), kWord); it != std::sregex_iterator(); ++it)
        if (!kKept.count(it->str(1)))
            words.push_back(it->str(1));
    return words;
}
