// The historical co-operative mission's ship list and fleet builders: loading a generated ship
// list of 5,000 lines against reading the same file and splitting every line at its tabs with a
// bare loop, and each of the eight scenario builders run over that list for Enemy Block 1.
#include "Bench.h"

#include "FleetBuilder.h"
#include "GameFolder.h"
#include "ShipList.h"

#include "Script/StandardRandom.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Both files are named relative to the current folder, so writing and reading must happen in the
// same one.
constexpr const char* kShipFile = "bench-shiplist.txt";
constexpr const char* kFighterFile = "bench-ftrlist.txt";

// The counts 15, 10 and 10 of these tables are repeated as ranges in the next() calls of
// writeLists; change both together.
const char* const kClasses[] = {
    "FRIGATE",           "DESTROYER",           "WAR_DESTROYER", "LIGHT_CRUISER", "HEAVY_CRUISER",
    "NEW_HEAVY_CRUISER", "HEAVY_BATTLECRUISER", "CARRIER",       "DREADNOUGHT",   "BATTLESHIP",
    "BASE_STATION",      "BATTLE_STATION",      "MONSTER",       "PLANET",        "PF"};
const char* const kWeapons[] = {"Ph1", "Ph2", "Ph3", "Phot", "Dis2", "PlaS", "DroA", "ESG", "Fus", "HB"};
const char* const kArcs[] = {"FA", "RS", "LS", "FX", "RX", "ALL", "FH", "RH", "LP", "RP"};

// A list of 5,000 designs of every race and class, 25 mounts each, a carrier's bay now and then;
// its lines some 600 characters long.
void writeLists()
{
    std::FILE* ships = std::fopen(kShipFile, "wb");
    std::FILE* fighters = std::fopen(kFighterFile, "wb");
    if (!ships || !fighters) {
        return;
    }
    std::fputs("Race\tHull\tKey\tClassType\tBPV\n", ships);
    // A fixed start value gives the same list in each run.
    unsigned state = 12345;
    auto next = [&state](unsigned range) {
        // Unsigned arithmetic wraps by definition, and the upper bits are used because the low
        // bits of such a generator repeat quickly. The result is 0 to range - 1.
        state = state * 1103515245u + 12345u;
        return (state >> 16) % range;
    };
    for (int line = 0; line < 5000; ++line) {
        // Races 0 to 16 and the monsters.
        const int race = line * 18 / 5000;
        const char* raceName =
            race < nHost::nGameFolder::kRaceCount ? nHost::nGameFolder::kRaceNames[race] : "Monster";
        const char* classType = kClasses[next(15)];
        std::string text = std::string(raceName) + "\tCA\tK-" + std::to_string(line) + "\t" + classType +
                           "\t" + std::to_string(40 + next(460)) + "\tC\t" + std::to_string(next(40)) + "\t" +
                           std::to_string(8 + next(50)) + "\t" + std::to_string(next(30)) + "\tC\t1.5";
        for (int column = 12; column <= 26; ++column) {
            text += "\t" + std::to_string(next(40));
        }
        // Three columns per mount: 25 mounts fill columns 27 to 101, between the loops for 12 to
        // 26 and 102 to 113.
        for (int mount = 0; mount < 25; ++mount) {
            text += "\t" + std::to_string(1 + next(4)) + "\t" + kWeapons[next(10)] + "\t" + kArcs[next(10)];
        }
        for (int column = 102; column <= 113; ++column) {
            text += "\t" + std::to_string(next(20));
        }
        text += line % 50 == 0 ? "\t6\tF-1\t0\t\t0\t\t0\t" : "\t0\t\t0\t\t0\t\t0\t";
        for (int column = 122; column <= 147; ++column) {
            text += "\t" + std::to_string(next(20));
        }
        text += "\tname\tclass\t\t\t\t7\n";
        std::fputs(text.c_str(), ships);
    }
    std::fputs("\tThis is the last line.  End of File.\n", ships);
    std::fputs("Race\tKey\nVelmari\tF-1\t10\n", fighters);
    std::fclose(ships);
    std::fclose(fighters);
}

void BM_ShipListLoad(benchmark::State& state)
{
    // Each iteration fills a new list, so no load meets the entries of an earlier one; destroying
    // the list is timed too.
    for (auto _ : state) {
        tShipList list;
        benchmark::DoNotOptimize(list.mReadFiles(kShipFile, kFighterFile));
        benchmark::DoNotOptimize(list.fShips.mCount());
    }
}

// The baseline: the same file read and every line split at its tabs, the fields kept as views.
void BM_ShipListBareSplit(benchmark::State& state)
{
    // Declared outside the loop so that its capacity survives clear() and later lines seldom
    // allocate.
    std::vector<std::string_view> fields;
    for (auto _ : state) {
        std::FILE* file = std::fopen(kShipFile, "rb");
        std::string text;
        char buffer[16384];
        // A null file ends the loop before fread is called, leaving the text empty.
        for (std::size_t got; file && (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
            text.append(buffer, got);
        }
        if (file) {
            std::fclose(file);
        }
        std::size_t count = 0;
        std::size_t start = 0;
        // Splitting starts only once the text is complete, since growing it could move the
        // characters the views point to. "a\t\tb\n" gives three fields, the middle one empty.
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\t' || text[i] == '\n') {
                fields.emplace_back(text.data() + start, i - start);
                start = i + 1;
                if (text[i] == '\n') {
                    count += fields.size();
                    fields.clear();
                }
            }
        }
        benchmark::DoNotOptimize(count);
    }
}

// Enemy Block 1 of a battle with six human teams of 500 each; every request accepted.
class tBenchBattle : public nFleetBuilder::tFleetBattle {
public:
    // Keeps a reference, so the list must outlive the battle; BM_FleetBuilder declares the list
    // first for that.
    explicit tBenchBattle(const tShipList& list) : fList(list) {}
    bool mHasAuthority() const override { return true; }
    std::int32_t mTeamIndex() const override { return nFleetBuilder::kEnemyBlock1; }
    std::int32_t mTeamValue(std::int32_t team) const override { return team <= 5 ? 500 : 0; }
    std::int32_t mRandom(std::int32_t lower, std::int32_t upper) override
    {
        // Both bounds are included: 3 and 6 give 3 + (0 to 3). The upper bound must not be below
        // the lower, as upper = lower - 1 would divide by zero.
        fState = fState * 1103515245u + 12345u;
        return lower + static_cast<std::int32_t>((fState >> 16) % static_cast<unsigned>(upper - lower + 1));
    }
    std::int32_t mGameInfo() override { return 1; }
    // Hands over the list read before the timing, so no file is parsed here.
    void mLoadShipList(tShipList& list) override { list = fList; }
    bool mRequestShip(const tRequestedShip&) override
    {
        ++fRequests;
        return true;
    }
    std::int64_t fRequests = 0;

private:
    const tShipList& fList;
    unsigned fState = 7;
};

void BM_FleetBuilder(benchmark::State& state)
{
    tShipList list;
    list.mReadFiles(kShipFile, kFighterFile);
    const std::int32_t scenario = static_cast<std::int32_t>(state.range(0));
    tBenchBattle battle(list);
    // Seeding here and starting a new battle gives each call of this function the same random
    // sequences; within the loop they run on from one build to the next.
    nStandardRandom::mSeed(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(nFleetBuilder::mBuildScenarioFleet(scenario, battle, 1.0f, 2));
    }
    // The requests add up over all iterations and kAvgIterations divides them by the iteration
    // count: 120 requests in 10 iterations show as 12 ships.
    state.counters["ships"] =
        benchmark::Counter(static_cast<double>(battle.fRequests), benchmark::Counter::kAvgIterations);
}

}  // namespace

namespace nBench {

void mRegisterFleetBenchmarks()
{
    // The files must exist before any benchmark here runs, and writing them at registration keeps
    // that work out of the timings.
    writeLists();
    benchmark::RegisterBenchmark(kShipListLoad, BM_ShipListLoad)->Apply(mRepeated);
    benchmark::RegisterBenchmark(kShipListBareSplit, BM_ShipListBareSplit)->Apply(mRepeated);
    // Registers one benchmark per scenario, 1 to 8, which BM_FleetBuilder reads back through
    // state.range(0).
    benchmark::RegisterBenchmark(kFleetBuilder, BM_FleetBuilder)->DenseRange(1, 8)->Apply(mRepeated);
}

std::string mFleetBuilderName(std::int32_t scenario)
{
    // Must match the name Google Benchmark builds from the argument, such as "BM_FleetBuilder/3",
    // or the lookup of its time finds nothing.
    return std::string(kFleetBuilder) + "/" + std::to_string(scenario);
}

}  // namespace nBench
