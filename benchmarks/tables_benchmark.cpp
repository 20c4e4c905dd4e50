/*
 * Compares building the linked tables from JSON text with parsing that same text alone, on this
 * thread's CPU time.
 */
#include "measure.h"
#include "support/shipped_tables.h"

namespace {

void LoadTables(benchmark::State& state)
{
    std::map<std::string, std::string> texts;
    // This untimed load finds out which files the tables ask for and keeps their text in memory,
    // so the timed parts never call ShippedTable.
    cfg::Tables([&](const std::string& file) {
        nlohmann::json root = ShippedTable(file);
        texts[file] = root.dump();
        return root;
    });

    double parsing = 0, loading = 0;
    for (auto _ : state) {
        parsing += CpuSecondsFor([&] {
            for (const auto& [file, text] : texts)
                benchmark::DoNotOptimize(nlohmann::json::parse(text));
        });
        loading += CpuSecondsFor([&] {
            // Parsing is included here, so a limit of 2 leaves building and linking as much time
            // as the parsing takes.
            const cfg::Tables tables(
                [&](const std::string& file) { return nlohmann::json::parse(texts.at(file)); });
            benchmark::DoNotOptimize(&tables);
        });
    }
    const auto rounds = static_cast<double>(state.iterations());
    Report(state, "loading and linking the tables / parsing them", loading / rounds, parsing / rounds, 2);
}

BENCHMARK(LoadTables)->Unit(benchmark::kMillisecond);

} // namespace
