// ParseNumber against std::from_chars, on field texts and on 17-digit texts
// of values from 10^-300 to 10^300; FormatNumber with "##" and "##.##"
// against std::to_chars(scientific, 16) into a char buffer, on results from
// 10^-3 to 10^20 of both signs; the four ratios printed at the end. And the
// standard parts note that a calculation renews, with its exhaustive search
// for the closest pairs.
#include "core/number_text.h"
#include "core/standard_parts.h"
#include "core/translation.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Short field texts as users type them.
std::vector<std::string> FieldTexts()
{
    return {"4.7", "100", "0.047", "3300", "12.5e3", "1", "220", "5400", "0.5", "47"};
}

// Random values: a mantissa from 1 to 10 times a power of ten from the range,
// of either sign when asked.
std::vector<double> RandomValues(int lowestPower, int highestPower, bool bothSigns)
{
    std::mt19937_64 rng(20261215);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(lowestPower, highestPower);
    std::bernoulli_distribution negative(bothSigns ? 0.5 : 0.0);
    std::vector<double> values;
    for (int i = 0; i < 1000; ++i) {
        const double v = mantissa(rng) * std::pow(10.0, exponent(rng));
        values.push_back(negative(rng) ? -v : v);
    }
    return values;
}

// 17-digit texts of values from 10^-300 to 10^300.
std::vector<std::string> RenderedTexts()
{
    std::vector<std::string> texts;
    for (double v : RandomValues(-300, 299, false)) {
        char buffer[32];
        auto end = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific, 16).ptr;
        texts.emplace_back(buffer, end);
    }
    return texts;
}

const std::map<std::string, std::vector<std::string>> kTexts = {{"field", FieldTexts()}, {"rendered", RenderedTexts()}};
// Results as the window shows them, and beyond: 10^-3 to 10^20, both signs.
const std::vector<double> kResults = RandomValues(-3, 19, true);

void BM_ParseNumber(benchmark::State &state, const std::string &corpus)
{
    resonaut::SetNumberSettings('.', ',');
    const auto &texts = kTexts.at(corpus);
    for (auto _ : state)
        for (const auto &t : texts)
            benchmark::DoNotOptimize(resonaut::ParseNumber(t));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(texts.size()));
}

void BM_FromChars(benchmark::State &state, const std::string &corpus)
{
    const auto &texts = kTexts.at(corpus);
    for (auto _ : state)
        for (const auto &t : texts) {
            double v = 0;
            std::from_chars(t.data(), t.data() + t.size(), v);
            benchmark::DoNotOptimize(v);
        }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(texts.size()));
}

void BM_FormatNumber(benchmark::State &state, std::string_view pattern)
{
    resonaut::SetNumberSettings('.', ',');
    for (auto _ : state)
        for (double v : kResults)
            benchmark::DoNotOptimize(resonaut::FormatNumber(pattern, v));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kResults.size()));
}

// The standard library's conversion into a char buffer, no string built: with
// (scientific, 16) the very rendering FormatNumber starts from; with (fixed, 0
// or 2) shown for information, as it rounds half to even where the patterns
// round half up.
void BM_ToChars(benchmark::State &state, std::chars_format format, int precision)
{
    for (auto _ : state)
        for (double v : kResults) {
            char buffer[400];
            auto end = std::to_chars(buffer, buffer + sizeof buffer, v, format, precision).ptr;
            benchmark::DoNotOptimize(buffer);
            benchmark::DoNotOptimize(end);
        }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kResults.size()));
}

// The floor under FormatNumber's signature: the same rendering, then a string
// as long as FormatNumber's result for the value (over 15 characters it
// lives on the heap). For information: the returned string's own cost.
void BM_ToCharsThenString(benchmark::State &state, const char *pattern)
{
    resonaut::SetNumberSettings('.', ',');
    std::vector<std::size_t> lengths;
    for (double v : kResults)
        lengths.push_back(resonaut::FormatNumber(pattern, v).size());
    for (auto _ : state)
        for (std::size_t i = 0; i < kResults.size(); ++i) {
            char buffer[32];
            std::to_chars(buffer, buffer + sizeof buffer, kResults[i], std::chars_format::scientific, 16);
            benchmark::DoNotOptimize(std::string(buffer, lengths[i]));
        }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kResults.size()));
}

// One note as a calculation renews it: 1 kHz with 100 kOhm (Calculate C), or
// 10 kHz with 4700 pF at 12 V on two gates (Calculate R).
void BM_StandardPartsNote(benchmark::State &state, resonaut::ComputedPart computed)
{
    using namespace resonaut;
    const bool capacitor = computed == ComputedPart::Capacitor;
    for (auto _ : state)
        benchmark::DoNotOptimize(StandardPartsNote(computed, capacitor ? 1.0 : 10.0, capacitor ? 100.0 : 4700.0,
                                                   capacitor ? 5 : 12,
                                                   capacitor ? CircuitType::Type1 : CircuitType::Type2, '.'));
}

// The same note in Russian: every text of it looked up in the catalogue.
void BM_StandardPartsNoteRussian(benchmark::State &state)
{
    using namespace resonaut;
    std::ifstream file(RESONAUT_RUSSIAN_CATALOGUE, std::ios::binary);
    UseCatalogue(Catalogue::FromMessageFile(
        std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>())));
    for (auto _ : state)
        benchmark::DoNotOptimize(StandardPartsNote(ComputedPart::Capacitor, 1.0, 100.0, 5, CircuitType::Type1, ','));
    UseCatalogue({});
}

// The search alone over E24 x E12, the larger of the two.
void BM_ClosestStandardPair(benchmark::State &state)
{
    using namespace resonaut;
    for (auto _ : state)
        benchmark::DoNotOptimize(ClosestStandardPair(1.0, 100.0, 5, CircuitType::Type1, ESeries::E24, ESeries::E12));
}

// Collects each run's time per iteration for the ratio table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions, the median stands for the benchmark.
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration)
                times.try_emplace(run.run_name.function_name, run.GetAdjustedRealTime());
            else if (run.aggregate_name == "median")
                times[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char **argv)
{
    for (const char *corpus : {"field", "rendered"}) {
        const std::string c = corpus;
        benchmark::RegisterBenchmark(("ParseNumber/" + c).c_str(), BM_ParseNumber, c);
        benchmark::RegisterBenchmark(("from_chars/" + c).c_str(), BM_FromChars, c);
    }
    benchmark::RegisterBenchmark("FormatNumber/##", BM_FormatNumber, "##");
    benchmark::RegisterBenchmark("FormatNumber/##.##", BM_FormatNumber, "##.##");
    benchmark::RegisterBenchmark("to_chars/scientific_16", BM_ToChars, std::chars_format::scientific, 16);
    benchmark::RegisterBenchmark("to_chars+string/##", BM_ToCharsThenString, "##");
    benchmark::RegisterBenchmark("to_chars+string/##.##", BM_ToCharsThenString, "##.##");
    benchmark::RegisterBenchmark("to_chars/fixed_0", BM_ToChars, std::chars_format::fixed, 0);
    benchmark::RegisterBenchmark("to_chars/fixed_2", BM_ToChars, std::chars_format::fixed, 2);
    benchmark::RegisterBenchmark("StandardPartsNote/capacitor", BM_StandardPartsNote, resonaut::ComputedPart::Capacitor)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("StandardPartsNote/resistor", BM_StandardPartsNote, resonaut::ComputedPart::Resistor)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("StandardPartsNote/capacitor_ru", BM_StandardPartsNoteRussian)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("ClosestStandardPair/E24xE12", BM_ClosestStandardPair)->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    auto ratio = [&](const std::string &a, const std::string &b, const char *note) {
        const auto ia = reporter.times.find(a), ib = reporter.times.find(b);
        if (ia == reporter.times.end() || ib == reporter.times.end() || ib->second == 0)
            return;
        std::printf("%-29s / %-22s %.2f %s\n", a.c_str(), b.c_str(), ia->second / ib->second, note);
    };
    std::printf("\nRatios of time per item:\n");
    ratio("ParseNumber/field", "from_chars/field", "(target at most 1.3)");
    ratio("ParseNumber/rendered", "from_chars/rendered", "(target at most 1.3)");
    ratio("FormatNumber/##", "to_chars/scientific_16", "(target at most 1.3)");
    ratio("StandardPartsNote/capacitor_ru", "StandardPartsNote/capacitor", "(the note in Russian against English)");
    ratio("FormatNumber/##.##", "to_chars/scientific_16", "(target at most 1.3)");
    std::printf("For information, the returned string's own share (a string as long as the result):\n");
    ratio("to_chars+string/##", "to_chars/scientific_16", "");
    ratio("to_chars+string/##.##", "to_chars/scientific_16", "");
    std::printf("For information, the fixed forms (round half to even, so not the same result):\n");
    ratio("to_chars/fixed_0", "to_chars/scientific_16", "");
    ratio("to_chars/fixed_2", "to_chars/scientific_16", "");
    return 0;
}
