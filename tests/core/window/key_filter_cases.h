#pragma once
// The value fields' key filter cases, tests/data/key_filter_cases.txt, read
// once for the core's tests and the windows' (the file says what its
// columns are). The path comes from the build as RESONAUT_KEY_FILTER_CASES.

#include <cstddef>
#include <fstream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace resonaut::test {

struct KeyFilterCase {
    std::string name;
    std::string before;  // UTF-8, with "." as the decimal separator
    bool selected;       // the whole of `before` selected, else the caret at its end
    std::string typed;   // UTF-8, control characters as they are
    std::string after;
    bool highlightKept;
};

// A case shown by its name in a test's report.
inline void PrintTo(const KeyFilterCase &c, std::ostream *out) { *out << c.name; }

namespace key_filter_cases_detail {

inline std::string_view Stripped(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

inline int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "\xHH" written for a control character becomes the character.
inline std::string Unescaped(std::string_view text, const std::string &where)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        const bool hex = i + 3 < text.size() && text[i + 1] == 'x';
        const int high = hex ? HexDigit(text[i + 2]) : -1;
        const int low = hex ? HexDigit(text[i + 3]) : -1;
        if (high < 0 || low < 0 || high > 7)
            throw std::runtime_error(where + ": a backslash not followed by xHH (below x80)");
        out += static_cast<char>(high * 16 + low);
        i += 3;
    }
    return out;
}

inline bool Choice(std::string_view text, std::string_view yes, std::string_view no, const std::string &where)
{
    if (text == yes)
        return true;
    if (text == no)
        return false;
    throw std::runtime_error(where + ": \"" + std::string(text) + "\" is neither " + std::string(yes) + " nor " +
                             std::string(no));
}

}  // namespace key_filter_cases_detail

// Every case of the file, in its order; throws when the file is missing or
// a line is not a case.
inline std::vector<KeyFilterCase> ReadKeyFilterCases(const std::string &path = RESONAUT_KEY_FILTER_CASES)
{
    using namespace key_filter_cases_detail;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    std::vector<KeyFilterCase> cases;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (Stripped(line).empty() || Stripped(line).front() == '#')
            continue;
        const std::string where = path + ":" + std::to_string(number);
        std::vector<std::string_view> columns;
        std::string_view rest = line;
        for (std::size_t bar; (bar = rest.find('|')) != std::string_view::npos; rest.remove_prefix(bar + 1))
            columns.push_back(Stripped(rest.substr(0, bar)));
        columns.push_back(Stripped(rest));
        if (columns.size() != 6 || columns[0].empty())
            throw std::runtime_error(where + ": not six columns with a name");
        cases.push_back({std::string(columns[0]), Unescaped(columns[1], where), Choice(columns[2], "yes", "no", where),
                         Unescaped(columns[3], where), Unescaped(columns[4], where),
                         Choice(columns[5], "kept", "withdrawn", where)});
    }
    if (cases.empty())
        throw std::runtime_error(path + " holds no case");
    return cases;
}

// A case's text as a field shows it under `decimalSeparator`.
inline std::string UnderSeparator(std::string text, char decimalSeparator)
{
    for (char &c : text)
        if (c == '.')
            c = decimalSeparator;
    return text;
}

}  // namespace resonaut::test
