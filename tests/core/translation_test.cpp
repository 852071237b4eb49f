// The catalogue: reading message files whole or broken, filling in the
// placeholders, choosing the catalogue for the user's languages, and the
// core's texts in Russian from the catalogue that ships.
#include "core/circuit_timing.h"
#include "core/window/circuit_drawing.h"
#include "core/window/form_logic.h"
#include "core/window/timing_picture.h"
#include "core/window/error_dialog.h"
#include "core/error_kinds.h"
#include "core/window/input_rules.h"
#include "core/number_text.h"
#include "core/standard_parts.h"
#include "core/translation.h"
#include "core/window/window_description.h"
#include "tests/core/english_words.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace resonaut {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// A file naming a character set other than UTF-8 gives no catalogue, so the default header names
// it. Two tests search a finished file for "UTF-8" and overwrite it with five other letters, which
// leaves every length and offset as it was.
constexpr const char *kHeader = "Content-Type: text/plain; charset=UTF-8\n";

// A .mo file as msgfmt writes it (without the optional hash table), in
// little- or big-endian words.
std::string MessageFile(Entries entries, bool bigEndian = false, const std::string &header = kHeader)
{
    // The entry with the empty original carries the header as its translation. It goes first; the
    // other pairs follow in the order the caller gave, without sorting.
    entries.insert(entries.begin(), {"", header});
    std::string file;
    // Writes one 32-bit word byte by byte, so the result does not depend on the machine running
    // the tests. The value 28 becomes 1C 00 00 00 in little-endian order and 00 00 00 1C in
    // big-endian order.
    const auto word = [&file, bigEndian](std::uint32_t w) {
        for (int k = 0; k < 4; ++k)
            file += static_cast<char>((w >> (bigEndian ? 24 - 8 * k : 8 * k)) & 0xFF);
    };
    // Counted after the header entry was inserted, so one pair from the caller gives n = 2.
    const auto n = static_cast<std::uint32_t>(entries.size());
    // The seven leading words take 28 bytes. Each table then holds eight bytes per entry, a length
    // and an offset. With n = 2 the originals' table starts at 28, the translations' table at 44
    // and the texts at 60.
    const std::uint32_t originals = 28, translations = originals + 8 * n;
    std::uint32_t data = translations + 8 * n;
    for (const std::uint32_t w : {0x950412DEu, 0u, n, originals, translations, 0u, 0u})
        word(w);
    // The texts are gathered apart while the tables are written, because both tables must come
    // before the first text. The pass over the originals has to finish before the translations
    // begin, as each table is contiguous.
    std::string strings;
    for (const bool translated : {false, true})
        for (const auto &[english, text] : entries) {
            const std::string &s = translated ? text : english;
            // The length leaves out the closing zero byte, while the running offset counts it. For
            // "Type 1" the table says 6 and the next text starts 7 bytes later.
            word(static_cast<std::uint32_t>(s.size()));
            word(data);
            data += static_cast<std::uint32_t>(s.size() + 1);
            strings += s;
            strings += '\0';
        }
    return file + strings;
}

TEST(CatalogueTest, ReadsMessageFilesInEitherByteOrder)
{
    for (const bool bigEndian : {false, true}) {
        const Catalogue catalogue = Catalogue::FromMessageFile(
            MessageFile({{"Type 1", "Тип 1"}, {"{0} is empty", "{0}: поле пусто"}}, bigEndian));
        // The header entry is not counted: the file holds three entries and the catalogue two
        // texts.
        EXPECT_EQ(catalogue.size(), 2u);
        EXPECT_EQ(catalogue.Translate("Type 1"), "Тип 1");
        EXPECT_EQ(catalogue.Translate("{0} is empty"), "{0}: поле пусто");
        EXPECT_EQ(catalogue.Translate("Type 2"), "Type 2") << "a text the catalogue lacks stays English";
    }
}

TEST(CatalogueTest, BrokenFilesGiveNoCatalogue)
{
    // This file is 118 bytes long: 60 bytes of words and tables, then the texts "" at 60, "Type 1"
    // at 61, the header at 68 and the translation at 109. The damaged copies below rely on this
    // layout.
    const std::string whole = MessageFile({{"Type 1", "Тип 1"}});
    std::string badMagic = whole;
    badMagic[0] = 'X';
    std::string pastTheEnd = whole;
    // Byte 36 is the low byte of the length stored for "Type 1". It turns 6 into 127, and a text
    // of 127 bytes starting at 61 would end at 188, past the file's 118 bytes.
    pastTheEnd[36] = '\x7F';  // the first text's offset far beyond the file
    const std::string latin1 = [] {
        std::string file = MessageFile({{"Type 1", "Typ 1"}});
        const std::size_t at = file.find("UTF-8");
        // The replacement is as long as what it replaces, so the file stays well formed and only
        // the character set can be the reason to refuse it.
        return file.replace(at, 5, "LATIN");
    }();
    const struct {
        const char *what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"cut inside the header", whole.substr(0, 20)},
        {"cut inside the texts", whole.substr(0, whole.size() - 4)},
        {"not a message file", badMagic},
        {"a text beyond the file", pastTheEnd},
        {"another character set", latin1},
        {"text, not a message file", "msgid \"Type 1\"\nmsgstr \"Тип 1\"\n"},
    };
    // Each broken file has to give an empty catalogue rather than an exception or a partly filled
    // one, so a caller needs only empty() to tell.
    for (const auto &c : cases)
        EXPECT_TRUE(Catalogue::FromMessageFile(c.bytes).empty()) << c.what;
}

// The language is the value of a header line that begins with "Language:", wherever that line
// stands and whether or not a line break ends it. Without such a line the catalogue still reads
// and its language is the empty string.
TEST(CatalogueTest, NamesTheLanguageItsHeaderNames)
{
    const struct {
        std::string header;
        std::string language;
    } cases[] = {
        {std::string("Language: ru\n") + kHeader, "ru"},
        {std::string(kHeader) + "Language: pt_BR\n", "pt_BR"},
        {std::string(kHeader) + "Language: de", "de"},  // the header's last line
        {kHeader, ""},
        {std::string("X-Language: de\n") + kHeader, ""},  // another field
    };
    for (const auto &c : cases) {
        const Catalogue catalogue = Catalogue::FromMessageFile(MessageFile({{"Type 1", "Тип 1"}}, false, c.header));
        // A file that failed to read would also have no language, and the cases expecting "" would
        // then pass for the wrong reason.
        ASSERT_FALSE(catalogue.empty()) << c.header;
        EXPECT_EQ(catalogue.Language(), c.language) << c.header;
    }
}

// One bad entry costs only itself: it is left out, its English text is shown, and its neighbours
// stay translated. Placeholders must match in kind and number but not in order, so "{1} с {0}" is
// kept. The byte D0 opens a two-byte UTF-8 character whose second byte is absent.
TEST(CatalogueTest, LeavesOutEntriesThatWouldSayTheWrongThing)
{
    const Catalogue catalogue = Catalogue::FromMessageFile(MessageFile({
        {"Type 1", "Тип 1"},
        {"{0} is empty", "поле пусто"},                     // a placeholder lost
        {"{0} must be above zero", "{0} {1} больше нуля"},  // one too many
        {"Type 2", "\xD0"},                                 // cut inside a character
        {"Calculate C", ""},                                // untranslated
        {"{0} with {1}", "{1} с {0}"},                      // moved, which is allowed
    }));
    EXPECT_EQ(catalogue.Translate("Type 1"), "Тип 1");
    EXPECT_EQ(catalogue.Translate("{0} is empty"), "{0} is empty");
    EXPECT_EQ(catalogue.Translate("{0} must be above zero"), "{0} must be above zero");
    EXPECT_EQ(catalogue.Translate("Type 2"), "Type 2");
    EXPECT_EQ(catalogue.Translate("Calculate C"), "Calculate C");
    EXPECT_EQ(catalogue.Translate("{0} with {1}"), "{1} с {0}");
}

// Only a number in braces that has an argument is replaced; anything else in braces, or a lone
// brace, stays as written. The pattern is read once, so an argument that itself looks like "{1}"
// comes out unchanged, which matters for text the user typed.
TEST(FillInTest, PutsEachArgumentWhereTheTextSays)
{
    const struct {
        const char *pattern;
        std::initializer_list<std::string_view> arguments;
        const char *filled;
    } cases[] = {
        {"{0} gives {1}", {"4.7 nF", "1.149 kHz"}, "4.7 nF gives 1.149 kHz"},
        {"{1} с {0}", {"2.7 nF", "200 kΩ"}, "200 kΩ с 2.7 nF"},
        {"{0} and {0}", {"R"}, "R and R"},
        {"{0} and {2}", {"R", "C"}, "R and {2}"},  // no third argument
        {"{x} {} { 0}", {"R"}, "{x} {} { 0}"},
        {"ends with {", {"R"}, "ends with {"},
        {"\"{0}\" is an invalid float", {"{1}"}, "\"{1}\" is an invalid float"},  // typed text is not read again
    };
    for (const auto &c : cases)
        EXPECT_EQ(FillIn(c.pattern, c.arguments), c.filled) << c.pattern;
    // The placeholders come back sorted and with repeats kept, so texts that merely order them
    // differently give the same string, while a lost or added one gives another.
    EXPECT_EQ(PlaceholdersOf("{1} с {0}, {1}"), "{0}{1}{1}");
}

// Sentences end and follow one another as the language writes them: a
// Japanese sentence ends with "。" and the next follows without a space.
TEST(SentenceTest, EndsAndJoinsAsTheLanguageWrites)
{
    // The catalogue's translation of "{0}." supplies the full stop. A sentence that already ends
    // in a stop or question mark is left alone, even when its mark is not the catalogue's own, and
    // an empty sentence stays empty.
    const struct {
        const char *stop;  // the catalogue's "{0}.", or none
        const char *sentence, *ended;
    } endings[] = {
        {nullptr, "F is empty", "F is empty."},
        {nullptr, "F is empty.", "F is empty."},
        {nullptr, "Is F empty?", "Is F empty?"},
        {nullptr, "", ""},
        {"{0}\u3002", "F\u306F\u7A7A\u3067\u3059", "F\u306F\u7A7A\u3067\u3059\u3002"},
        {"{0}\u3002", "F\u306F\u7A7A\u3067\u3059\u3002", "F\u306F\u7A7A\u3067\u3059\u3002"},
        {"{0}\u3002", "\u201CF\u201D ends with a point.", "\u201CF\u201D ends with a point."},
    };
    for (const auto &c : endings) {
        // The catalogue in use is shared by the whole program, so each case installs its own; a
        // case without a stop installs an empty one and gets the English ending.
        UseCatalogue(c.stop ? Catalogue::FromMessageFile(MessageFile({{"{0}.", c.stop}})) : Catalogue{});
        EXPECT_EQ(EndSentence(c.sentence), c.ended) << c.sentence;
    }
    // Back to no catalogue, both for later tests and for the joins below, which therefore depend
    // on the text's own last character: after "。" or "？" no space is added, after "." one is.
    UseCatalogue({});

    const struct {
        const char *text, *sentence, *joined;
    } joins[] = {
        {"", "R is empty.", "R is empty."},
        {"F is empty.", "R is empty.", "F is empty. R is empty."},
        {"F\u306F\u7A7A\u3002", "R\u306F\u7A7A\u3002", "F\u306F\u7A7A\u3002R\u306F\u7A7A\u3002"},
        {"F\u306F\u7A7A\uFF1F", "R.", "F\u306F\u7A7A\uFF1FR."},
    };
    for (const auto &c : joins) {
        // AppendSentence changes its first argument in place, so each case works on a copy.
        std::string text = c.text;
        AppendSentence(text, c.sentence);
        EXPECT_EQ(text, c.joined) << c.text << " + " << c.sentence;
    }
}

// Each language gives its name with the region first and then the bare language, with hyphens
// turned into underscores and any ".UTF-8" or "@euro" ending dropped. The list stops at the first
// English entry, so "ru", "en", "de" gives only "ru". An entry that is not a language name is
// skipped and the ones after it still count.
TEST(LanguageTest, CatalogueNamesFollowTheUsersLanguages)
{
    const struct {
        std::vector<std::string> languages;
        std::vector<std::string> names;
    } cases[] = {
        {{"ru-RU"}, {"ru_RU", "ru"}},
        {{"ru_RU.UTF-8@euro"}, {"ru_RU", "ru"}},
        {{"ru"}, {"ru"}},
        {{"de-DE", "ru-RU"}, {"de_DE", "de", "ru_RU", "ru"}},
        {{"pt-BR"}, {"pt_BR", "pt"}},
        {{"pt-PT"}, {"pt_PT", "pt_BR", "pt"}},  // one Portuguese catalogue for every reader
        {{"pt_AO.UTF-8"}, {"pt_AO", "pt_BR", "pt"}},
        {{"pt"}, {"pt", "pt_BR"}},
        {{"zh-CN"}, {"zh_CN", "zh"}},
        {{"zh_SG"}, {"zh_SG", "zh_CN", "zh"}},
        {{"zh-Hans"}, {"zh_Hans", "zh_CN", "zh"}},
        {{"zh-Hans-CN"}, {"zh_Hans_CN", "zh_CN", "zh"}},
        {{"zh"}, {"zh", "zh_CN"}},
        {{"zh-TW"}, {"zh_TW"}},  // never Simplified Chinese for Traditional readers
        {{"zh_HK.UTF-8", "ru"}, {"zh_HK", "ru"}},
        {{"zh-Hant"}, {"zh_Hant"}},
        {{"zh-Hant-TW"}, {"zh_Hant_TW"}},
        {{"en-US", "ru-RU"}, {}},  // English first: nothing to translate
        {{"ru", "en", "de"}, {"ru"}},
        {{"C"}, {}},
        {{"POSIX"}, {}},
        {{}, {}},
        {{"../../etc/x", "ru"}, {"ru"}},  // never a path
    };
    // The failure message names the first language, but front() may not be called on the empty
    // list, which is one of the cases.
    for (const auto &c : cases)
        EXPECT_EQ(CatalogueNames(c.languages), c.names) << (c.languages.empty() ? "" : c.languages.front());
}

TEST(LanguageTest, TheFirstCatalogueThatReadsIsChosen)
{
    const std::string russian = MessageFile({{"Type 1", "Тип 1"}});
    // Stands in for fetching a file by name: "de" arrives but is no message file, "ru" is whole,
    // and other names do not arrive at all.
    const auto load = [&russian](const std::string &name) -> std::optional<std::string> {
        if (name == "de")
            return std::string("broken");
        if (name == "ru")
            return russian;
        return std::nullopt;
    };
    const std::vector<std::string> germanFirst{"de-DE", "ru-RU"};
    // The names tried are de_DE, de, ru_RU and ru. The first and third do not arrive and the
    // second does not read, so the fourth is chosen.
    const ChosenCatalogue chosen = ChooseCatalogue(germanFirst, load);
    EXPECT_EQ(chosen.name, "ru");
    EXPECT_EQ(chosen.catalogue.Translate("Type 1"), "Тип 1");
    const std::vector<std::string> germanOnly{"de-DE"};
    EXPECT_EQ(ChooseCatalogue(germanOnly, load).name, "") << "a broken catalogue leaves English";
    // English comes first, so there are no names to try, and the Russian catalogue is passed over
    // although it would load.
    const std::vector<std::string> english{"en-GB", "ru"};
    EXPECT_EQ(ChooseCatalogue(english, load).name, "");
}

// A catalogue that arrives but does not read is passed over as one that
// does not arrive: the next of the user's languages is chosen.
TEST(LanguageTest, ACatalogueThatDoesNotReadGivesTheNextLanguage)
{
    // The header names the language here, so the test can compare what the chosen catalogue says
    // of itself with the name it was loaded under.
    const std::string russian = MessageFile({{"Type 1", "Тип 1"}}, false, std::string("Language: ru\n") + kHeader);
    std::string latin1 = MessageFile({{"Type 1", "Typ 1"}});
    latin1.replace(latin1.find("UTF-8"), 5, "LATIN");
    const struct {
        const char *what;
        std::optional<std::string> german;
    } cases[] = {
        {"missing", std::nullopt},
        {"empty", std::string()},
        {"not a message file", std::string("<!DOCTYPE html><title>Not found</title>")},
        {"cut short", russian.substr(0, russian.size() / 2)},
        {"another character set", latin1},
        {"no texts but its header", MessageFile({})},
    };
    for (const auto &c : cases) {
        // Built anew for each case, since it answers "de" with that case's bytes.
        const auto load = [&](const std::string &name) -> std::optional<std::string> {
            if (name == "de")
                return c.german;
            if (name == "ru")
                return russian;
            return std::nullopt;
        };
        const std::vector<std::string> languages{"de", "ru"};
        const ChosenCatalogue chosen = ChooseCatalogue(languages, load);
        EXPECT_EQ(chosen.name, "ru") << c.what;
        EXPECT_EQ(chosen.catalogue.Language(), "ru") << c.what;
        EXPECT_EQ(chosen.catalogue.Translate("Type 1"), "Тип 1") << c.what;
    }
}

// The core's texts with the Russian catalogue the programs ship.
class RussianTest : public ::testing::Test {
protected:
    // Installs the shipped catalogue for the whole program. If the file is absent or does not
    // read, the fatal assertion keeps the test's body from running, so the failure shows once here
    // and not as a long list of English words.
    void SetUp() override
    {
        // A message file holds binary words and byte offsets. Text mode could convert line ends on
        // some platforms and shift everything behind them.
        std::ifstream file(RESONAUT_RUSSIAN_CATALOGUE, std::ios::binary);
        ASSERT_TRUE(file) << RESONAUT_RUSSIAN_CATALOGUE;
        // With parentheses instead of braces this line could be parsed as the declaration of a
        // function.
        const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        Catalogue catalogue = Catalogue::FromMessageFile(bytes);
        ASSERT_FALSE(catalogue.empty());
        UseCatalogue(std::move(catalogue));
    }
    // Runs after a failed test too, so tests outside this fixture find English again.
    void TearDown() override { UseCatalogue({}); }
};

// Adds one non-fatal failure for each English word, so a single run lists everything still
// untranslated; the second argument says where the text came from.
void ExpectRussian(const std::string &text, const std::string &where)
{
    for (const std::string &word : EnglishWordsIn(text))
        ADD_FAILURE() << where << ": English word \"" << word << "\" in: " << text;
}

TEST_F(RussianTest, EveryTextOfTheWindowIsRussian)
{
    // Walks the window's own table of controls, so a control added there is checked without a
    // change here.
    for (const ControlDescription &control : WindowControls()) {
        const std::string name(control.objectName);
        ExpectRussian(CaptionOf(control.control), name + " caption");
        ExpectRussian(AccessibleNameOf(control.control), name + " name");
        ExpectRussian(AccessibleDescriptionOf(control.control), name + " description");
    }
    ExpectRussian(std::string(Translate(kCopyResultsCaption)), "Copy results");
    ExpectRussian(
        std::string(Translate(kErrorDialog.okCaption)) + " " + std::string(Translate(kErrorDialog.abortCaption)),
        "dialog buttons");
    // Exact texts catch what the search for English words cannot, such as a caption that is
    // Russian but wrong.
    EXPECT_EQ(CaptionOf(WindowControl::CalculateC), "Рассчитать C");
    EXPECT_EQ(CaptionOf(WindowControl::ResistanceUnit), "кОм");
    EXPECT_EQ(CaptionOf(WindowControl::FrequencyLabel), "F =") << "the symbols stay";
    EXPECT_EQ(kMainWindow.title, "CD4011 Resonaut");
}

TEST_F(RussianTest, NotesTimingHintsAndErrorsAreRussian)
{
    // F is in kHz and Vdd in volts; the given value is R in kΩ when a capacitor is wanted and C in
    // pF when a resistor is. Between them the cases are meant to reach the different remarks a
    // note can carry, ordinary and extreme.
    const struct {
        ComputedPart part;
        double f, given;
        int vdd;
    } notes[] = {
        {ComputedPart::Capacitor, 1, 100, 5},         // the worked example
        {ComputedPart::Resistor, 1, 5400, 5},         // its reverse
        {ComputedPart::Capacitor, 1, 5, 5},           // R below 10 kΩ, a large C
        {ComputedPart::Capacitor, 0.001, 2000, 15},   // R above 1 MΩ
        {ComputedPart::Capacitor, 5000, 100, 5},      // too fast for the gates, C tiny
        {ComputedPart::Capacitor, 1, 1e300, 5},       // nothing fits
        {ComputedPart::Resistor, -1, 100, 5},         // a pasted sign
        {ComputedPart::Capacitor, 1e-20, 100, 5},     // beyond any capacitor made
        {ComputedPart::Resistor, 1e-150, 1e-150, 5},  // beyond any resistor made
    };
    for (const auto &n : notes)
        ExpectRussian(StandardPartsNote(n.part, n.f, n.given, n.vdd, CircuitType::Type1, ','),
                      "note for F " + std::to_string(n.f) + ", " + std::to_string(n.given));
    EXPECT_TRUE(StandardPartsNote(ComputedPart::Capacitor, 1, 100, 5, CircuitType::Type1, ',')
                    .starts_with("Стандартные конденсаторы около 5,4 нФ (нужно 1 кГц):\n"));

    // Whole, partial, zero, unreadable, extremely small and empty input, since a timing that
    // cannot be worked out has words of its own to translate.
    const struct {
        const char *f, *r, *c;
    } fields[] = {{"1", "100", "5400"}, {"2", "", ""}, {"", "0", "5"}, {"", "x", ""},
                  {"1e-302", "", ""},   {"", "", ""},  {"", "100", ""}};
    for (const auto &t : fields) {
        // One reading feeds both the sentence and the picture, so both are checked for the same
        // input.
        const TimingReading reading = ReadTiming(t.f, t.r, t.c, 5, CircuitType::Type2);
        const std::string where = std::string("timing of F ") + t.f + ", R " + t.r + ", C " + t.c;
        ExpectRussian(TimingInWords(reading, ','), where);
        for (const DrawElement &element : TimingDrawing(reading, ',').elements)
            ExpectRussian(element.text, where + " (picture)");
    }
    // At 1 kHz the period is 1 ms, split into two halves of 0.5 ms. With a 5 V supply the
    // switching point is 2.5 V, and the node swings 0.6 V beyond either end of the supply. The
    // minus is the sign U+2212, not a hyphen.
    EXPECT_EQ(TimingInWords(ReadTiming("", "100", "5400", 5, CircuitType::Type1), ','),
              "С R 100 кОм и C 5,4 нФ эта схема работает на частоте 1 кГц: период 1 мс, на выходе высокий уровень "
              "0,5 мс и низкий 0,5 мс; напряжение времязадающего узла меняется от \u22120,6 В до 5,6 В, "
              "переключение при 2,5 В.");

    for (const FormField field : {FormField::F, FormField::R, FormField::C})
        ExpectRussian(RefusedKeyHint(CaptionOf(UnitOf(FieldOf(field))), TypingExample(field), ','), "hint");
    EXPECT_EQ(RefusedKeyHint(CaptionOf(WindowControl::ResistanceUnit), TypingExample(FormField::R), ','),
              "кОм: только цифры и одна десятичная запятая (4к7 — это 4,7)");
    ExpectRussian(RefusedSpinKeyHint(CaptionOf(WindowControl::VoltageUnit), 5, 15), "spin hint");
    for (const char key : {kCopyKey, kPasteKey, kCutKey, kUndoKey}) {
        ExpectRussian(ShortcutKeyHint(key), "shortcut hint");
        // A key must have a hint of its own, different from what '\0' gives; otherwise a general
        // answer in Russian would pass the check above.
        EXPECT_NE(ShortcutKeyHint(key), ShortcutKeyHint('\0'));
    }
    EXPECT_EQ(ShortcutKeyHint(kCopyKey), "Ctrl+C: здесь копирует Ctrl+Insert");
    EXPECT_EQ(SpinLimitHint(CaptionOf(WindowControl::VoltageUnit), 5, 15, 15), "В: от 5 до 15; используется 15");
    // A result as a screen reader hears it, the words around the value as the translator put them.
    EXPECT_EQ(ResultAnnouncement(FormField::C, "5400"), "Ёмкость 5400 пФ");
    EXPECT_EQ(ResultAnnouncement(FormField::R, "57,78"), "Сопротивление 57,78 кОм");
    EXPECT_EQ(ResultAnnouncement(FormField::F, "1"), "Частота 1 кГц");

    try {
        ParseNumber("1x2");
        // Reached only if nothing was thrown. FAIL returns from the test, so the checks below it
        // are then not run.
        FAIL() << "no error";
    } catch (const EConvertError &error) {
        EXPECT_EQ(error.message(), "\"1x2\" не является допустимым числом с плавающей точкой")
            << "the typed text quoted as it is";
    }
    for (const std::string &message : {EZeroDivide().message(), EOverflow().message(), EInvalidOp().message()}) {
        ExpectRussian(message, "math error");
        ExpectRussian(ErrorDialogText(message), "dialog");
    }
    std::string longMessage;
    // Each repeat takes 11 bytes, five two-byte letters and a space, so the loop stops after 55
    // repeats at 605 bytes. That is long enough for the spoken text to be shortened, and the words
    // that say so must be Russian too.
    while (longMessage.size() < 600)
        longMessage += "слово ";
    ExpectRussian(SpokenErrorDialogText(longMessage), "spoken dialog");
}

// Both pictures name the output in the catalogue's language, as the timing does.
TEST_F(RussianTest, ThePicturesOutputIsRussian)
{
    for (const CircuitType type : {CircuitType::Type1, CircuitType::Type2}) {
        // Fetched inside the loop, while the Russian catalogue is in use; the reference is not
        // kept past the change of language below.
        const Drawing &drawing = CircuitDrawing(type);
        std::size_t outputs = 0;
        for (const DrawElement &element : drawing.elements) {
            ExpectRussian(element.text, "circuit picture");
            // Adds one for each element whose whole text is the output's label; the picture must
            // have exactly one.
            outputs += element.text == "Выход";
        }
        EXPECT_EQ(outputs, 1u);
    }
    // Changing the catalogue must change the picture's text as well, even though the same picture
    // was already asked for in Russian.
    UseCatalogue({});
    const auto &english = CircuitDrawing(CircuitType::Type2).elements;
    EXPECT_EQ(std::count_if(english.begin(), english.end(), [](const DrawElement &e) { return e.text == "Output"; }),
              1);
}

// The window's controls as "Copy results" reads them.
class Fields : public FormControls {
public:
    // A field without an entry reads as empty, so a test fills in only what it needs.
    std::map<FormField, std::string> texts;
    int voltage = 5;
    CircuitType type = CircuitType::Type1;
    // The count comes first because at() throws for a field that has no entry.
    std::string FieldText(FormField field) const override { return texts.count(field) ? texts.at(field) : ""; }
    // Stored, so a result the logic writes can be read back through FieldText.
    void SetFieldText(FormField field, const std::string &text) override { texts[field] = text; }
    void SetFieldColor(FormField, TColor) override {}
    void SetFieldNote(FormField, const std::string &) override {}
    int Voltage() const override { return voltage; }
    CircuitType CheckedType() const override { return type; }
    void ShowCheckedType(CircuitType) override {}
    void ShowPicture(WindowControl, bool) override {}
    void SetPictureDescription(WindowControl, const std::string &) override {}
    void AnnounceResult(FormField, const std::string &) override {}
    void ShowTiming(const std::optional<TimingReading> &) override {}
    void ShowKeyHint(WindowControl, const std::string &) override {}
    void OpenTiming(WindowControl) override {}
    void CloseTiming() override {}
    // The logic is told that no popup is open; the calls that would show or close one do nothing
    // here.
    bool PopupShown() const override { return false; }
    void ClosePopups() override {}
};

// Five designs copied in Russian: every word Russian, one timing, hertz below 1 Hz.
TEST_F(RussianTest, ResultsTextsAreRussian)
{
    // The designs are typed with a decimal comma, so the setting must be in place before they are
    // read. It is shared by the whole program and is put back at the end of the test.
    SetNumberSettings(',', ' ');
    const struct {
        const char *f, *r, *c;
        int vdd;
        CircuitType type;
        const char *wanted;
    } designs[] = {{"0,001", "1000", "", 9, CircuitType::Type1, "(нужно 1 Гц)"},
                   {"0,44", "", "10000", 5, CircuitType::Type2, "(нужно 440 Гц)"},
                   {"40", "", "1000", 12, CircuitType::Type1, "(нужно 40 кГц)"},
                   {"32,768", "220", "", 5, CircuitType::Type1, "(нужно 32,768 кГц)"},
                   {"0,0001", "1000", "", 5, CircuitType::Type1, "(нужно 0,1 Гц)"}};
    for (const auto &d : designs) {
        // New controls and new logic for each design, so no result carries over. The controls are
        // declared first and so outlive the logic that works on them.
        Fields fields;
        fields.voltage = d.vdd;
        fields.type = d.type;
        fields.texts = {{FormField::F, d.f}, {FormField::R, d.r}, {FormField::C, d.c}};
        FormLogic logic(fields);
        logic.FormCreate();
        // The empty field is the one to compute: R "1000" with no C asks for C, while an empty R
        // with C "10000" asks for R.
        const FormField result = *d.r ? FormField::C : FormField::R;
        result == FormField::C ? logic.CalculateC() : logic.CalculateR();
        const std::string text = logic.ResultsTextFor(result);
        ExpectRussian(text, std::string("results for F ") + d.f);
        // The field is in kHz but the text picks a fitting unit: "0,44" is wanted as 440 Гц and
        // "0,0001" as 0,1 Гц.
        EXPECT_NE(text.find(d.wanted), std::string::npos) << text;
        // Values below 1 Hz stay in hertz; "мГц" would be millihertz.
        EXPECT_EQ(text.find("мГц"), std::string::npos) << text;
        // The first and last places are equal only if the phrase occurs at most once, so the
        // timing is not repeated.
        EXPECT_EQ(text.find("на выходе высокий уровень"), text.rfind("на выходе высокий уровень")) << text;
        EXPECT_EQ(text.find("Временные параметры"), std::string::npos) << text;
    }
    // The checks in the loop are non-fatal, so a failed one does not keep this line from restoring
    // the setting for later tests.
    SetNumberSettings('.', ',');
}

}  // namespace
}  // namespace resonaut
