#include "support/shipped_tables.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

double SecondsFor(auto&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Loading and linking all tables should cost at most twice the bare parse of their texts.
void LoadTables(benchmark::State& state)
{
    std::map<std::string, std::string> texts;
    cfg::Tables([&](const std::string& file) {
        nlohmann::json root = ShippedTable(file);
        texts[file] = root.dump();
        return root;
    });

    double parsing = 0, loading = 0;
    for (auto _ : state) {
        parsing += SecondsFor([&] {
            for (const auto& [file, text] : texts)
                benchmark::DoNotOptimize(nlohmann::json::parse(text));
        });
        loading += SecondsFor([&] {
            const cfg::Tables tables(
                [&](const std::string& file) { return nlohmann::json::parse(texts.at(file)); });
            benchmark::DoNotOptimize(&tables);
        });
    }
    state.counters["load/parse"] = loading / parsing;
}

BENCHMARK(LoadTables)->Unit(benchmark::kMillisecond);

} // namespace
