#include "core/unit_text.h"

#include "core/float_text.h"
#include "core/translation.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace resonaut {
namespace {

constexpr std::string_view kFarads[] = {ForTranslation("pF"), ForTranslation("nF"), ForTranslation("µF"),
                                        ForTranslation("mF"), ForTranslation("F")};
constexpr std::string_view kOhms[] = {ForTranslation("mΩ"), ForTranslation("Ω"), ForTranslation("kΩ"),
                                      ForTranslation("MΩ"), ForTranslation("GΩ")};
// No millihertz: "825.9 mHz" reads as megahertz at a glance, so a frequency
// below 1 Hz is written in hertz ("0.8259 Hz").
constexpr std::string_view kHertz[] = {ForTranslation("Hz"), ForTranslation("kHz"), ForTranslation("MHz"),
                                       ForTranslation("GHz")};
constexpr std::string_view kSeconds[] = {ForTranslation("ps"), ForTranslation("ns"), ForTranslation("µs"),
                                         ForTranslation("ms"), ForTranslation("s")};

// `value` as "5.4e−292" with at most `digits` significant digits: for
// values far beyond the unit prefixes, which would otherwise fill a line with
// zeros. The exponent's minus is the true minus sign of the words ("−0.6 V").
std::string Scientific(double value, int digits, char separator)
{
    char buffer[64];
    const auto end = ScientificText(buffer, buffer + sizeof buffer, value, digits - 1);
    std::string text(buffer, end);
    const auto exponent = text.find('e');
    std::string mantissa = Fixed(std::stod(text.substr(0, exponent)), digits - 1, separator);
    std::string power = text.substr(exponent);
    if (power.size() > 1 && power[1] == '-')
        power.replace(1, 1, std::string(kMinusSign));
    return mantissa + power;
}

}  // namespace

const Units kCapacitanceUnits{kFarads, 0};  // pF
const Units kResistanceUnits{kOhms, 2};     // kΩ
const Units kFrequencyUnits{kHertz, 1};     // kHz
const Units kTimeUnits{kSeconds, 1};        // ns

std::string Fixed(double value, int decimals, char separator)
{
    // Room for every finite double in full: 309 integer digits, or 324
    // decimals below the smallest prefix.
    char buffer[720];
    const auto end = FixedText(buffer, buffer + sizeof buffer, value, decimals);
    std::string text(buffer, end);
    if (const auto point = text.find('.'); point != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
        else
            text[point] = separator;
    }
    return text;
}

namespace {

double Scaled(double value, const Units &units, int rung) { return value / std::pow(1000.0, rung - units.fieldRung); }

int Magnitude(double scaled)
{
    return scaled > 0 && std::isfinite(scaled) ? static_cast<int>(std::floor(std::log10(scaled))) : 0;
}

double Rounded(double scaled, int digits)
{
    const int decimals = std::max(0, digits - 1 - Magnitude(scaled));
    return std::round(scaled * std::pow(10.0, decimals)) / std::pow(10.0, decimals);
}

// The prefix that puts `value` in 1 ... 999 once rounded to `digits`.
int RungOf(double value, const Units &units, int digits)
{
    const int rungs = static_cast<int>(units.names.size());
    // Beyond the doubles (a reference time ten times the longest period)
    // the largest prefix; at zero the smallest.
    if (!std::isfinite(value) || !(value > 0))
        return value > 0 ? rungs - 1 : 0;
    int rung = units.fieldRung + static_cast<int>(std::floor(std::log10(value) / 3.0));
    rung = std::clamp(rung, 0, rungs - 1);
    const double scaled = Scaled(value, units, rung);
    const int magnitude = Magnitude(scaled);
    if (magnitude >= -3 && magnitude <= 5 && Rounded(scaled, digits) >= 1000.0 && rung + 1 < rungs)
        ++rung;  // 999.96 rounds up into the next prefix
    return rung;
}

// Whether a value in its prefix is written as "5.4e-292" rather than in full.
bool WrittenScientific(int magnitude) { return magnitude < -3 || magnitude > 5; }

std::string InRung(double value, const Units &units, int rung, int digits, char separator)
{
    const double scaled = Scaled(value, units, rung);
    const int magnitude = Magnitude(scaled);
    const std::string_view name = Translate(units.names[static_cast<std::size_t>(rung)]);
    if (WrittenScientific(magnitude))
        return Scientific(scaled, digits, separator) + " " + std::string(name);
    return Fixed(Rounded(scaled, digits), std::max(0, digits - 1 - magnitude), separator) + " " + std::string(name);
}

// The value InRung writes, back in the field unit.
double InRungAsWritten(double value, const Units &units, int rung, int digits)
{
    const double scaled = Scaled(value, units, rung);
    if (!(scaled > 0) || !std::isfinite(scaled))
        return value;
    const int magnitude = Magnitude(scaled);
    // In full, the whole digits all stand; in powers of ten, `digits` significant ones.
    double rounded = Rounded(scaled, digits);
    if (WrittenScientific(magnitude)) {
        char buffer[64];
        const auto end = ScientificText(buffer, buffer + sizeof buffer, scaled, digits - 1);
        ReadDouble(buffer, end, rounded);
    }
    return rounded * std::pow(1000.0, rung - units.fieldRung);
}

}  // namespace

std::string WithUnit(double value, const Units &units, int digits, char separator)
{
    return InRung(value, units, RungOf(value, units, digits), digits, separator);
}

std::string WithUnitOf(double value, double like, const Units &units, int digits, char separator)
{
    return InRung(value, units, RungOf(like, units, digits), digits, separator);
}

std::string TimeText(double ns, double periodNs, char separator, int digits)
{
    return ns > 0 ? WithUnitOf(ns, periodNs * 10, kTimeUnits, digits, separator) : std::string("0");
}

double TimeAsWritten(double ns, double periodNs, int digits)
{
    return ns > 0 ? InRungAsWritten(ns, kTimeUnits, RungOf(periodNs * 10, kTimeUnits, digits), digits) : 0.0;
}

int TypedDigits(std::string_view typed)
{
    // The significand's digits from the first that is not zero; the
    // exponent's are no digits of the value.
    int digits = 0;
    bool leading = true;
    for (const char c : typed.substr(0, typed.find_first_of("eE"))) {
        if (c < '0' || c > '9')
            continue;
        leading = leading && c == '0';
        digits += leading ? 0 : 1;
    }
    return std::clamp(digits, 4, 15);
}

std::string Volts(double value, char separator)
{
    // 0.04 V and -0.04 V both read "0 V".
    const double rounded = std::round(value * 10.0) / 10.0;
    const std::string magnitude = Fixed(std::fabs(rounded), 1, separator);
    return (rounded < 0 ? std::string(kMinusSign) : "") + magnitude + " " + std::string(Translate("V"));
}

}  // namespace resonaut
