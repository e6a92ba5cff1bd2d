// What the benchmark program's parts share: the names of the benchmarks the ratios are taken from,
// and the registration of the benchmarks that load plug-ins.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace nBench {

// The short benchmarks run this many times; the figures are their medians.
constexpr int kRepetitions = 5;
// Gives a benchmark its repetitions.
void mRepeated(benchmark::internal::Benchmark* benchmark);

// Dispatch of one ship-destroyed event through a full registry, and its baselines.
// (Google Benchmark names a benchmark with manual timing "<name>/manual_time".)
constexpr const char* kDispatch = "BM_DispatchShipDestroyed/manual_time";
constexpr const char* kBareCalls = "BM_BareVirtualCalls64";
constexpr const char* kClockPair = "BM_ClockReadPair/manual_time";

// The historical co-operative mission's ship list and fleet builders, over a generated list of
// 5,000 lines written to the current folder (a scratch folder).
constexpr const char* kShipListLoad = "BM_ShipListLoad";
constexpr const char* kShipListBareSplit = "BM_ShipListBareSplit";
constexpr const char* kFleetBuilder = "BM_FleetBuilder";
void mRegisterFleetBenchmarks();
std::string mFleetBuilderName(std::int32_t scenario);

// Registers the benchmarks of the built plug-ins (operation 0, load and unload, default battles).
// False, with the reason, when a plug-in does not load or misbehaves before anything is measured.
// Operation 0's plug-in is loaded from a copy written to the current folder (a scratch folder).
bool mRegisterPluginBenchmarks(std::string& error);
// Unloads what mRegisterPluginBenchmarks loaded (its static destructors write their files).
void mUnloadPlugins();

// The name the empty library's load and unload goes by, in place of a deliverable's.
constexpr const char* kEmptyLibrary = "empty-library";

// Names of the plug-in benchmarks, by deliverable.
std::string mOperation0Name();
std::string mMapTextCopyName();
std::string mLoadUnloadName(const std::string& plugin);
std::string mBattleName(const std::string& deliverable);
std::string mSessionLoadName(const std::string& deliverable);

}  // namespace nBench
