// The benchmarks of built plug-ins: operation 0 of Picket01_XR (loaded once) against one copy of
// its map text, the load and unload of every plug-in against an empty library, and one whole default
// battle of every deliverable through the host library against the plug-in's load and unload by
// the same library.
#include "Bench.h"
#include "BenchFiles.h"

#include "Battle.h"
#include "GameFolder.h"
#include "Scenario.h"
#include "Session.h"

#include "Interface/ScriptEntry.h"
#include "Spec/MissionSpec.h"
#include "platform/DynamicLibrary.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <string>
#include <vector>

namespace nBench {

namespace {

// The plug-in whose operation 0 is measured: 19 maps of 40 x 40.
constexpr const char* kOperation0Plugin = "Picket01_XR";
// Default battles cycle through these seeds, so that a figure is the mean over as many battles.
constexpr std::uint32_t kBattleSeeds = 20;
// Each load-and-unload benchmark runs at least this long a repetition.
constexpr double kLoadMinSeconds = 0.1;

const tBenchPlugin* mFindPlugin(const char* name)
{
    for (const tBenchPlugin* plugin = kDeliverables; plugin->fName; ++plugin) {
        if (std::strcmp(plugin->fName, name) == 0) {
            return plugin;
        }
    }
    return nullptr;
}

// A plug-in loaded once, for the whole run, through its exports only.
struct tLoadedPlugin {
    nPlatform::tDynamicLibrary fLibrary;
    tScriptEntry* fEntry = nullptr;
    std::vector<std::string> fMapText;  // operations 7 and 8, read once
    std::size_t fMapTextBytes = 0;
};

std::unique_ptr<tLoadedPlugin> gOperation0Plugin;

bool mLoadOperation0Plugin(std::string& error)
{
    const tBenchPlugin* plugin = mFindPlugin(kOperation0Plugin);
    if (!plugin) {
        return true;  // not built: its two benchmarks are left out
    }
    // A copy of its own in the current (scratch) folder: loading the built file itself would share
    // one loaded image, and its statics, with the other benchmarks' loads of the same plug-in, and
    // their unloads would unload nothing.
    const std::filesystem::path copy =
        std::filesystem::absolute(std::string("operation0-") + kOperation0Plugin + ".scr");
    std::error_code code;
    std::filesystem::copy_file(plugin->fPath, copy, std::filesystem::copy_options::overwrite_existing, code);
    if (code) {
        error = "cannot copy " + std::string(plugin->fPath) + ": " + code.message();
        return false;
    }
    auto loaded = std::make_unique<tLoadedPlugin>();
    if (!loaded->fLibrary.mOpen(copy.string())) {
        error = "cannot load " + copy.string() + ": " + loaded->fLibrary.mError();
        return false;
    }
    const auto entry = reinterpret_cast<tScriptEntryExport>(loaded->fLibrary.mSymbol(kScriptEntryName));
    loaded->fEntry = entry ? entry() : nullptr;
    if (!loaded->fEntry) {
        error = std::string(plugin->fPath) + " gives no interface object";
        return false;
    }
    // Every variant must parse completely, or the figure measures a parser that gave up early.
    loaded->fEntry->mCreateScript();
    const tMissionSpec* spec = loaded->fEntry->mGetMissionSpec();
    if (!spec || spec->fMapVariants.size() == 0) {
        error = std::string(kOperation0Plugin) + ": operation 0 gives no map variants";
        return false;
    }
    for (const tMapVariant& variant : spec->fMapVariants) {
        if (variant.fMapText != nullptr) {
            error = std::string(kOperation0Plugin) + ": map " + variant.fVariantName.c_str() +
                    " does not parse completely";
            return false;
        }
    }
    loaded->fEntry->mRewindMapText();
    while (const char* line = loaded->fEntry->mNextMapTextLine()) {
        loaded->fMapText.emplace_back(line);
        loaded->fMapTextBytes += loaded->fMapText.back().size() + 1;
    }
    gOperation0Plugin = std::move(loaded);
    return true;
}

void BM_Operation0(benchmark::State& state)
{
    tScriptEntry* entry = gOperation0Plugin->fEntry;
    for (auto _ : state) {
        entry->mCreateScript();
        benchmark::DoNotOptimize(entry->mGetMissionSpec());
    }
    state.counters["maps"] = static_cast<double>(entry->mGetMissionSpec()->fMapVariants.size());
}

void BM_MapTextCopy(benchmark::State& state)
{
    const tLoadedPlugin& plugin = *gOperation0Plugin;
    for (auto _ : state) {
        std::string copy;
        copy.reserve(plugin.fMapTextBytes);
        for (const std::string& line : plugin.fMapText) {
            copy.append(line);
            copy.push_back('\n');
        }
        benchmark::DoNotOptimize(copy.data());
    }
}

// The folder the loads and unloads run in, below the scratch folder: what a plug-in writes when it
// unloads lands there and is removed before the next load, outside the timing, so that every load
// meets the folder the host gives a run, without the records of an earlier unload. (Rewriting a
// file that exists has the file system write it through at once on some systems; that is the
// file system's time, not the plug-in's.)
constexpr const char* kLoadFolder = "load-unload";

void mEmptyFolder(const std::filesystem::path& folder)
{
    std::error_code code;
    for (const auto& entry : std::filesystem::directory_iterator(folder, code)) {
        std::filesystem::remove_all(entry.path(), code);
    }
}

void BM_LoadUnload(benchmark::State& state, const char* path)
{
    const std::filesystem::path home = std::filesystem::current_path();
    const std::filesystem::path folder = home / kLoadFolder;
    std::error_code code;
    std::filesystem::create_directory(folder, code);
    std::filesystem::current_path(folder, code);
    if (code) {
        state.SkipWithError(("cannot enter " + folder.string() + ": " + code.message()).c_str());
        return;
    }
    for (auto _ : state) {
        nPlatform::tDynamicLibrary library;
        if (!library.mOpen(path)) {
            state.SkipWithError(library.mError().c_str());
            break;
        }
        benchmark::DoNotOptimize(library.mSymbol(kScriptEntryName));
        library.mClose();
        state.PauseTiming();
        mEmptyFolder(folder);
        state.ResumeTiming();
    }
    std::filesystem::current_path(home, code);
}

// The host library's load and unload of a plug-in: the baseline of its battles.
void BM_SessionLoadUnload(benchmark::State& state, const char* path)
{
    for (auto _ : state) {
        nHost::tSession session;
        if (!session.mLoad(path)) {
            state.SkipWithError(session.mError().c_str());
            break;
        }
        session.mUnload();
    }
}

// One whole default battle (the deliverable's own, beside it), load to unload, as `mission-host play
// <deliverable> --seed N` plays it.
void BM_DefaultBattle(benchmark::State& state, const char* path)
{
    nHost::tScenario scenario;
    nHost::tScenarioError error;
    if (!nHost::mLoadDefaultBattle(path, scenario, error)) {
        state.SkipWithError(error.mText().c_str());
        return;
    }
    std::uint32_t seed = 0;
    for (auto _ : state) {
        nHost::tSession session;
        if (!session.mLoad(path)) {
            state.SkipWithError(session.mError().c_str());
            break;
        }
        nHost::tBattle battle(session, scenario, seed % kBattleSeeds + 1, std::nullopt);
        const nHost::tBattle::eOutcome outcome = battle.mRun();
        session.mUnload();
        if (outcome != nHost::tBattle::eOutcome::kEnded) {
            const std::string why =
                "the battle under seed " + std::to_string(seed % kBattleSeeds + 1) + " did not end";
            state.SkipWithError(why.c_str());
            break;
        }
        ++seed;
    }
}

}  // namespace

void mUnloadPlugins()
{
    gOperation0Plugin.reset();
}

void mRepeated(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
}

std::string mOperation0Name()
{
    return std::string("BM_Operation0/") + kOperation0Plugin;
}

std::string mMapTextCopyName()
{
    return std::string("BM_MapTextCopy/") + kOperation0Plugin;
}

std::string mLoadUnloadName(const std::string& plugin)
{
    return "BM_LoadUnload/" + plugin;
}

std::string mBattleName(const std::string& deliverable)
{
    return "BM_DefaultBattle/" + deliverable;
}

std::string mSessionLoadName(const std::string& deliverable)
{
    return "BM_SessionLoadUnload/" + deliverable;
}

bool mRegisterPluginBenchmarks(std::string& error)
{
    if (!mLoadOperation0Plugin(error)) {
        return false;
    }
    if (gOperation0Plugin) {
        benchmark::RegisterBenchmark(mMapTextCopyName().c_str(), BM_MapTextCopy)->Apply(mRepeated);
        benchmark::RegisterBenchmark(mOperation0Name().c_str(), BM_Operation0)->Apply(mRepeated);
    }
    // Every deliverable's load and unload, each for a short time: there are some eighty of them.
    benchmark::RegisterBenchmark(mLoadUnloadName(kEmptyLibrary).c_str(), BM_LoadUnload, kEmptyLibraryPath)
        ->MinTime(kLoadMinSeconds)
        ->Apply(mRepeated);
    for (const tBenchPlugin* plugin = kDeliverables; plugin->fName; ++plugin) {
        benchmark::RegisterBenchmark(mLoadUnloadName(plugin->fName).c_str(), BM_LoadUnload, plugin->fPath)
            ->MinTime(kLoadMinSeconds)
            ->Apply(mRepeated);
    }
    for (const tBenchPlugin* plugin = kDeliverables; plugin->fName; ++plugin) {
        benchmark::RegisterBenchmark(mSessionLoadName(plugin->fName).c_str(), BM_SessionLoadUnload,
                                     plugin->fPath);
        benchmark::RegisterBenchmark(mBattleName(plugin->fName).c_str(), BM_DefaultBattle, plugin->fPath);
    }
    return true;
}

}  // namespace nBench
