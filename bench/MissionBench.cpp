// The plug-ins' hot paths, each measured against a baseline in the same run, so that the ratio
// holds on a busy machine: operation 0's map parsing against one copy of the map text, a plug-in's
// load and unload against an empty library. Measurements whose subject does not exist yet are
// listed as waiting.
#include "BenchFiles.h"
#include "Spec/LocationMask.h"
#include "Spec/MapVariant.h"
#include "Spec/MissionSpec.h"
#include "platform/DynamicLibrary.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

// The map text of Picket01_XR (19 maps of 40 x 40), built from the mission's map file.
namespace nBenchMaps {
extern const char* const kMapTextLines[];
}

namespace {

// One mission's map text table and its variant names (taken from the header lines).
struct tMissionMaps {
    std::string fLabel;
    std::vector<const char*> fLines;     // ends with a null entry
    std::vector<std::string> fNames;
    std::size_t fTextBytes = 0;
};

void nameVariants(tMissionMaps& maps)
{
    for (const char* line : maps.fLines) {
        if (!line) {
            break;
        }
        maps.fTextBytes += std::strlen(line) + 1;
        if (line[0] == '/' && line[1] == '/' && line[2] != '/') {
            std::string name = line + 2;
            name.erase(0, name.find_first_not_of(' '));
            maps.fNames.push_back(name);
        }
    }
}

const tMissionMaps& missionMaps()
{
    static const tMissionMaps maps = [] {
        tMissionMaps picket;
        picket.fLabel = "Picket01_XR";
        for (std::size_t i = 0;; ++i) {
            picket.fLines.push_back(nBenchMaps::kMapTextLines[i]);
            if (!nBenchMaps::kMapTextLines[i]) {
                break;
            }
        }
        nameVariants(picket);
        return picket;
    }();
    return maps;
}

// Operation 0's map work: a new record, the mission's catalogue letters, every variant parsed and
// stored by copy with its location mask.
void parseIntoRecord(const tMissionMaps& maps, tMissionSpec& spec)
{
    spec.fCatalogue.fCatalogueValues['G'] = 16;
    spec.fCatalogue.fCatalogueValues['J'] = 14;
    for (const std::string& name : maps.fNames) {
        const tMapVariant variant(name.c_str(), maps.fLines.data(), spec.fCatalogue);
        spec.fMapVariants.push_back(variant);
        spec.fLocationMasks.push_back(tLocationMask(0x3FFFFFF, 0xFFF, 0x1F));
    }
}

void BM_MapTextCopy(benchmark::State& state)
{
    const tMissionMaps& maps = missionMaps();
    for (auto _ : state) {
        std::string copy;
        copy.reserve(maps.fTextBytes);
        for (const char* line : maps.fLines) {
            if (!line) {
                break;
            }
            copy.append(line);
            copy.push_back('\n');
        }
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(BM_MapTextCopy);

void BM_Operation0Maps(benchmark::State& state)
{
    const tMissionMaps& maps = missionMaps();
    for (auto _ : state) {
        tMissionSpec spec;
        parseIntoRecord(maps, spec);
        benchmark::DoNotOptimize(spec.fMapVariants.size());
    }
}
BENCHMARK(BM_Operation0Maps);

void BM_LoadUnload(benchmark::State& state, const char* path)
{
    for (auto _ : state) {
        nPlatform::tDynamicLibrary library;
        if (!library.mOpen(path)) {
            state.SkipWithError(library.mError().c_str());
            break;
        }
        benchmark::DoNotOptimize(library.mSymbol("ScriptEntry"));
        library.mClose();
    }
}

// Seconds per iteration of every benchmark that ran, by name.
class tRatioReporter : public benchmark::ConsoleReporter {
public:
    tRatioReporter() : ConsoleReporter(OO_Tabular) {}   // plain text, also in a log file

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.iterations > 0) {
                fSeconds[run.benchmark_name()] = run.real_accumulated_time / static_cast<double>(run.iterations);
            }
        }
    }

    // Subject and baseline in microseconds and their ratio; false when either did not run.
    bool mRatio(const std::string& subject, const std::string& baseline, double& subjectUs, double& baselineUs,
                double& ratio) const
    {
        const auto s = fSeconds.find(subject);
        const auto b = fSeconds.find(baseline);
        if (s == fSeconds.end() || b == fSeconds.end() || b->second <= 0) {
            return false;
        }
        subjectUs = s->second * 1e6;
        baselineUs = b->second * 1e6;
        ratio = s->second / b->second;
        return true;
    }

private:
    std::map<std::string, double> fSeconds;
};

// What the issue measures whose subject is not built yet; each line goes once its subject lands.
const char* const kWaiting[] = {
    "dispatch of one kEvShipDestroyed through 64 actors against 64 bare virtual calls (target 3x): "
    "waits for a mission whose roster holds 64 actors' ships (a deliverable)",
    "one whole default battle per deliverable through the host library (target: all together under 1 s): "
    "waits for the host library's random battle and the deliverables",
};

void printRatios(const tRatioReporter& reporter)
{
    const tMissionMaps& maps = missionMaps();
    std::printf("\nRatios against the baseline of the same run\n");
    double subject = 0, baseline = 0, ratio = 0;
    if (reporter.mRatio("BM_Operation0Maps", "BM_MapTextCopy", subject, baseline, ratio)) {
        std::printf("  operation 0, %zu maps of %s: %.1f us = %.1f x one copy of the map text (%.2f us); "
                    "target under 500 us: %s\n",
                    maps.fNames.size(), maps.fLabel.c_str(), subject, ratio, baseline,
                    subject < 500.0 ? "met" : "missed");
    }
    bool anyPlugin = false;
    for (const tBenchPlugin* plugin = kDeliverables; plugin->fName; ++plugin) {
        const std::string name = std::string("BM_LoadUnload/") + plugin->fName;
        if (reporter.mRatio(name, "BM_LoadUnload/empty-library", subject, baseline, ratio)) {
            std::printf("  load and unload of %s: %.1f us = %.2f x an empty library (%.1f us)\n", plugin->fName,
                        subject, ratio, baseline);
        }
        anyPlugin = true;
    }
    if (!anyPlugin) {
        std::printf("  load and unload of a plug-in against an empty library: waits for a plug-in\n");
    }
    for (const char* waiting : kWaiting) {
        std::printf("  %s\n", waiting);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Every variant must parse completely, or the figure measures a parser that gave up early.
    {
        tMissionSpec spec;
        parseIntoRecord(missionMaps(), spec);
        for (const tMapVariant& variant : spec.fMapVariants) {
            if (variant.fMapText != nullptr) {
                std::fprintf(stderr, "map %s does not parse completely\n", variant.fVariantName.c_str());
                return 1;
            }
        }
    }
    if (kDeliverables[0].fName) {
        benchmark::RegisterBenchmark("BM_LoadUnload/empty-library", BM_LoadUnload, kEmptyLibraryPath);
        for (const tBenchPlugin* plugin = kDeliverables; plugin->fName; ++plugin) {
            benchmark::RegisterBenchmark((std::string("BM_LoadUnload/") + plugin->fName).c_str(), BM_LoadUnload,
                                         plugin->fPath);
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    tRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatios(reporter);
    benchmark::Shutdown();
    return 0;
}
