// ParseNumber against std::from_chars and FormatNumber against
// std::to_chars(scientific, 16), on the same inputs, with the ratios printed
// at the end; and the standard parts note that a calculation renews, with its
// exhaustive search for the closest pairs.
#include "core/number_text.h"
#include "core/standard_parts.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

// Short field texts as users type them.
std::vector<std::string> FieldTexts()
{
    return {"4.7", "100", "0.047", "3300", "12.5e3", "1", "220", "5400", "0.5", "47"};
}

std::vector<double> RandomDoubles()
{
    std::mt19937_64 rng(20261215);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    std::vector<double> values;
    for (int i = 0; i < 1000; ++i)
        values.push_back(mantissa(rng) * std::pow(10.0, exponent(rng)));
    return values;
}

// 17-digit renderings of random doubles over a wide range.
std::vector<std::string> RenderedTexts()
{
    std::vector<std::string> texts;
    for (double v : RandomDoubles()) {
        char buffer[32];
        auto end = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific, 16).ptr;
        texts.emplace_back(buffer, end);
    }
    return texts;
}

std::vector<double> FieldValues()
{
    return {4.7, 100, 0.047, 3300, 12500, 1, 220, 5400, 0.5, 47};
}

const std::map<std::string, std::vector<std::string>> kTexts = {
    {"field", FieldTexts()}, {"rendered", RenderedTexts()}};
const std::map<std::string, std::vector<double>> kValues = {
    {"field", FieldValues()}, {"rendered", RandomDoubles()}};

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

void BM_FormatNumber(benchmark::State &state, const std::string &corpus, const char *pattern)
{
    resonaut::SetNumberSettings('.', ',');
    const auto &values = kValues.at(corpus);
    for (auto _ : state)
        for (double v : values)
            benchmark::DoNotOptimize(resonaut::FormatNumber(pattern, v));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}

// The work FormatNumber cannot avoid: the 17-digit rendering into a string.
void BM_ToChars(benchmark::State &state, const std::string &corpus)
{
    const auto &values = kValues.at(corpus);
    for (auto _ : state)
        for (double v : values) {
            char buffer[32];
            auto end = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific, 16).ptr;
            benchmark::DoNotOptimize(std::string(buffer, end));
        }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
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
        benchmark::RegisterBenchmark(("FormatNumber_whole/" + c).c_str(), BM_FormatNumber, c, "##");
        benchmark::RegisterBenchmark(("FormatNumber_hundredths/" + c).c_str(), BM_FormatNumber, c, "##.##");
        benchmark::RegisterBenchmark(("to_chars/" + c).c_str(), BM_ToChars, c);
    }
    benchmark::RegisterBenchmark("StandardPartsNote/capacitor", BM_StandardPartsNote,
                                 resonaut::ComputedPart::Capacitor)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("StandardPartsNote/resistor", BM_StandardPartsNote,
                                 resonaut::ComputedPart::Resistor)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("ClosestStandardPair/E24xE12", BM_ClosestStandardPair)
        ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    auto ratio = [&](const std::string &a, const std::string &b) {
        const auto ia = reporter.times.find(a), ib = reporter.times.find(b);
        if (ia == reporter.times.end() || ib == reporter.times.end() || ib->second == 0)
            return;
        std::printf("%-32s / %-20s %.2f (target at most 1.50)\n", a.c_str(), b.c_str(), ia->second / ib->second);
    };
    std::printf("\nRatios of time per item:\n");
    for (const char *corpus : {"field", "rendered"}) {
        const std::string c = corpus;
        ratio("ParseNumber/" + c, "from_chars/" + c);
        ratio("FormatNumber_whole/" + c, "to_chars/" + c);
        ratio("FormatNumber_hundredths/" + c, "to_chars/" + c);
    }
    return 0;
}
