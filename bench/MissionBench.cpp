// The benchmark program: every figure is a ratio against a baseline measured in the same run, so
// that it holds on a busy machine, and each verdict line names the goal it is held to. It runs in a
// scratch folder (plug-ins write their records into the current folder when they unload) and
// prints the ratios after Google Benchmark's table.
#include "Bench.h"
#include "BenchFiles.h"

#include "WorkDirectory.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Microseconds per iteration of every benchmark that ran, by name.
class tRatioReporter : public benchmark::ConsoleReporter {
public:
    tRatioReporter() : ConsoleReporter(OO_Tabular) {}  // plain text, also in a log file

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // A benchmark run once gives its one figure, a repeated one its median.
        for (const Run& run : runs) {
            const std::string name = mKey(run.run_name);
            if (run.error_occurred) {
                fFailed.insert(name);
            } else if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                fMicroseconds[name] = run.real_accumulated_time * 1e6 / static_cast<double>(run.iterations);
            } else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                fMicroseconds[name] = run.GetAdjustedRealTime() * mMicrosecondsPer(run.time_unit);
            }
        }
    }

    // False when that benchmark did not run (filtered out, or failed).
    bool mTime(const std::string& name, double& microseconds) const
    {
        const auto found = fMicroseconds.find(name);
        if (found == fMicroseconds.end()) {
            return false;
        }
        microseconds = found->second;
        return true;
    }
    bool mFailed(const std::string& name) const { return fFailed.count(name) != 0; }

private:
    // The benchmark's name without its repetitions ("BM_Dispatch/manual_time").
    static std::string mKey(const benchmark::BenchmarkName& name)
    {
        std::string key = name.function_name;
        for (const std::string* part : {&name.args, &name.time_type}) {
            if (!part->empty()) {
                key += "/" + *part;
            }
        }
        return key;
    }

    static double mMicrosecondsPer(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kNanosecond: return 1e-3;
        case benchmark::kMicrosecond: return 1.0;
        case benchmark::kMillisecond: return 1e3;
        case benchmark::kSecond: return 1e6;
        }
        return 1.0;
    }

    std::map<std::string, double> fMicroseconds;
    std::set<std::string> fFailed;
};

// The goals the figures are held to.
constexpr double kDispatchGoal = 2.5;   // x the bare loop
constexpr double kOperation0Goal = 10;  // x one copy of the map text
constexpr double kLoadGoal = 10;        // x the empty library, for every deliverable
constexpr double kShipListGoal = 2;     // x reading the file and splitting at tabs

const char* mVerdict(bool met)
{
    return met ? "met" : "MISSED";
}

void mPrintRatios(const tRatioReporter& reporter)
{
    std::printf("\nRatios against the baseline of the same run\n");
    double subject = 0, baseline = 0, clock = 0;

    if (reporter.mTime(nBench::kDispatch, subject) && reporter.mTime(nBench::kBareCalls, baseline) &&
        reporter.mTime(nBench::kClockPair, clock)) {
        const double net = subject - clock;
        const double ratio = net / baseline;
        std::printf(
            "  dispatch of one kEvShipDestroyed through 64 actors: %.3f us (%.3f us measured, less "
            "%.3f us of clock reads) = %.2f x 64 bare virtual calls (%.3f us); target at most %.1f x: "
            "%s\n",
            net, subject, clock, ratio, baseline, kDispatchGoal, mVerdict(ratio <= kDispatchGoal));
    }

    if (reporter.mTime(nBench::mOperation0Name(), subject) &&
        reporter.mTime(nBench::mMapTextCopyName(), baseline)) {
        const double ratio = subject / baseline;
        std::printf("  operation 0 of Picket01_XR (19 maps of 40 x 40 into the spec record): %.1f us = %.1f "
                    "x one copy of its map text (%.2f us); target at most %.0f x: %s\n",
                    subject, ratio, baseline, kOperation0Goal, mVerdict(ratio <= kOperation0Goal));
    }

    // Load and unload: the goal holds for every deliverable, so the worst one is the figure.
    if (reporter.mTime(nBench::mLoadUnloadName(nBench::kEmptyLibrary), baseline)) {
        std::vector<std::pair<double, const char*>> loads;
        int missing = 0;
        for (const tBenchPlugin* plugin = kDeliverables; plugin->fName; ++plugin) {
            if (reporter.mTime(nBench::mLoadUnloadName(plugin->fName), subject)) {
                loads.emplace_back(subject, plugin->fName);
            } else {
                ++missing;
            }
        }
        std::sort(loads.begin(), loads.end());
        if (!loads.empty()) {
            const auto& worst = loads.back();
            const double ratio = worst.first / baseline;
            std::printf("  load and unload of each of %zu deliverables: the slowest, %s, %.1f us = %.2f x an "
                        "empty library (%.1f us); the median %.1f us = %.2f x; target at most %.0f x for "
                        "every one: %s\n",
                        loads.size(), worst.second, worst.first, ratio, baseline,
                        loads[loads.size() / 2].first, loads[loads.size() / 2].first / baseline, kLoadGoal,
                        missing == 0 ? mVerdict(ratio <= kLoadGoal) : "not judged (not every one ran)");
        }
    }

    if (reporter.mTime(nBench::kShipListLoad, subject) &&
        reporter.mTime(nBench::kShipListBareSplit, baseline)) {
        const double ratio = subject / baseline;
        std::printf(
            "  loading a ship list of 5,000 lines: %.0f us = %.2f x reading it and splitting its lines at "
            "tabs (%.0f us); target at most %.0f x: %s\n",
            subject, ratio, baseline, kShipListGoal, mVerdict(ratio <= kShipListGoal));
    }
    for (std::int32_t scenario = 1; scenario <= 8; ++scenario) {
        if (reporter.mTime(nBench::mFleetBuilderName(scenario), subject)) {
            std::printf(
                "  fleet builder of scenario %d over that list: %.0f us a run; target under 5 ms: %s\n",
                static_cast<int>(scenario), subject, mVerdict(subject < 5000.0));
        }
    }

    // The battles' target holds for all deliverables together: it is judged only when every one ran.
    double total = 0;
    int battles = 0;
    int deliverables = 0;
    for (const tBenchPlugin* plugin = kDeliverables; plugin->fName; ++plugin) {
        ++deliverables;
        const std::string battle = nBench::mBattleName(plugin->fName);
        if (reporter.mFailed(battle)) {
            std::printf("  default battle of %s: FAILED (see above)\n", plugin->fName);
        } else if (reporter.mTime(battle, subject) &&
                   reporter.mTime(nBench::mSessionLoadName(plugin->fName), baseline)) {
            std::printf(
                "  default battle of %s, load to unload: %.0f us = %.1f x its load and unload by the host "
                "library (%.0f us)\n",
                plugin->fName, subject, subject / baseline, baseline);
            total += subject;
            ++battles;
        }
    }
    if (battles > 0 && battles == deliverables) {
        std::printf("  default battles of all %d deliverables together: %.1f ms; target under 1000 ms: %s\n",
                    battles, total / 1000.0, mVerdict(total < 1e6));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // The repetitions of all benchmarks run in a random order, so that a figure and its baseline
    // meet the same moments of a busy machine (unless the command line says otherwise).
    static const char kFlag[] = "--benchmark_enable_random_interleaving";
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> arguments(argv, argv + argc);
    if (std::none_of(arguments.begin(), arguments.end(), [](const char* argument) {
            return std::strncmp(argument, kFlag, sizeof kFlag - 1) == 0;
        })) {
        arguments.insert(arguments.begin() + 1, interleave);
    }
    argc = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    argv = arguments.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    nHost::tWorkDirectory scratch;
    std::string error;
    if (!scratch.mEnter("", error)) {
        std::fprintf(stderr, "mission_bench: %s\n", error.c_str());
        return 1;
    }
    nBench::mRegisterFleetBenchmarks();
    if (!nBench::mRegisterPluginBenchmarks(error)) {
        std::fprintf(stderr, "mission_bench: %s\n", error.c_str());
        return 1;
    }
    tRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    nBench::mUnloadPlugins();
    scratch.mLeave(error);
    mPrintRatios(reporter);
    benchmark::Shutdown();
    return 0;
}
