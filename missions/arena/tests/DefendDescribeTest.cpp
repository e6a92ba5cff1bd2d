// The defend-and-ambush missions (and the film-duel missions on their mission operations)
// describe themselves through the headless host: the spec record's values, every team spec in the
// columns the missions are given, the strengths, the name index's briefings, the catalogue's
// letters and the location mask of every map.
#include "MissionHarness.h"
#include "Session.h"

#include "Spec/MissionSpec.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace {

// Loads one mission plugin after another and compares the spec record it fills with a table of
// literal expected values. The table is built once, on first use, from small helpers that fill in
// the usual player-side and computer-side team rows; rows that differ are patched or written out
// in full. A single test walks the table, and for each mission goes from the record's plain
// numbers to its teams, catalogue letters and location masks. Rows are filled by position, so the
// field order of both structs has to match the initialisers.
struct tTeamRow {
    const char* fName;
    // The column names differ from the record's: fValue is compared with fFactor, fFlag with
    // fPlayable, fPlayerCount with fTeamCountValue, fSecondValue with fTeamExtraValue and
    // fTeamFlags with fSideMask.
    float fValue;
    std::int32_t fFlag;
    std::int32_t fPlayerCount;
    float fSecondValue;
    std::int32_t fRaceMask;
    std::int32_t fTeamFlags;
    const char* fTitle;
    std::int32_t fStrengthHigh;  // three entries (classes 3..12, or 17 for the monster) up to it; 0 none
    std::int32_t fBriefings;     // the first so many race texts are the briefing, the others empty
};

// Filled by position from brace lists. A new number placed in the middle of the integer run would
// shift its neighbours without a compile error, so every row has to be changed along with the
// struct.
struct tDefendMission {
    // Selects the plugin to load and labels failures. It is independent of fName, which is
    // compared with the record: the Saga08 row expects the name Saga03.
    const char* fDeliverable;
    const char* fName;
    // A null pointer and an empty string mean different things here: null asks only that the
    // record's text is not empty, while "" (Saga08) demands that it is empty.
    const char* fBriefing;  // the description, as the spec record carries it
    std::int32_t fCategory, fRaceMask, fRaceMask2, fMaxCustomShips, fRange1Low, fRange1High, fRange2Low,
        fRange2High, fNumber2, fSetupValue, fHostFlags, fExtraFlags;
    std::uint32_t fLocation[3];
    std::vector<tTeamRow> fTeams;
    const char* fBriefingStart;  // how the briefing of the name index begins
    // The three letter lists are tried in this order, so a letter entered in two of them would be
    // expected at the value of the first. A letter in none of them is expected at 0 or absent.
    const char* fStartLetters;   // 16 in the catalogue
    const char* fFleetLetters;   // 14
    const char* fObjectLetters;  // 8
    // Holds one entry per map, so its length is also the number of maps the mission must report:
    // five with kFiveMasks, one with {63}.
    std::vector<std::int32_t> fFirstMasks;
};

// The low 22 bits without bit 17 (0x3FFFFF minus 0x20000). The bit left out is the one that the
// Monster Team and Planet Team rows carry as their whole race mask.
constexpr std::int32_t kMask = 0x3DFFFF;
// Each mask is a run of six bits: 63 is bits 0 to 5, 4032 bits 6 to 11, 0x3F000 bits 12 to 17 and
// 0xFC0000 bits 18 to 23. The first two maps share the lowest run.
const std::vector<std::int32_t> kFiveMasks = {63, 63, 4032, 0x3F000, 0xFC0000};

// The row for a player-side team: two players, second value 0 and no strength entries. Name and
// title are kept as bare pointers, so callers must pass text that outlives the table, as string
// literals do.
tTeamRow mDefender(const char* name, const char* title, std::int32_t briefings = 8)
{
    return {name, 1.0f, 1, 2, 0.0f, 0xFFFF, 0x60000, title, 0, briefings};
}

// The computer-side counterpart: no players, second value 1, the fixed title "Mystery?" and no
// briefings, so each race text of such a team is expected to be empty.
tTeamRow mComputer(const char* name)
{
    return {name, 1.0f, 1, 0, 1.0f, 0xFFFF, 0x60000, "Mystery?", 0, 0};
}

// The four teams of Duel05 and Duel09: the player's and three computer teams.
std::vector<tTeamRow> mFourTeams(const char* title)
{
    tTeamRow player = mDefender("Player Team", title);
    // The order is part of the expectation, because a row's position is compared with the team
    // index: the player's team must be 0 and "Enemy NPC Team" 3.
    return {player, mComputer("Enemy Team"), mComputer("Player NPC Team"), mComputer("Enemy NPC Team")};
}

const std::vector<tDefendMission>& mMissions()
{
    // The lambda runs once, on the first call, and the reference returned stays valid for the rest
    // of the run.
    static const std::vector<tDefendMission> missions = [] {
        // These rows are spelled out because the first four differ from mDefender in title, flag,
        // player count or strength. Only the first of them has the flag set and two players.
        std::vector<tTeamRow> intruder;
        intruder.push_back({"Defend Team1", 1.0f, 1, 2, 0.0f, 0xFFFF, 0x60000, "Monster", 0x7FFF, 8});
        intruder.push_back({"Defend Team2", 1.0f, 0, 1, 0.0f, 0xFFFF, 0x60000, "Monster", 300, 8});
        intruder.push_back({"Defend Team3", 1.0f, 0, 1, 0.0f, 0xFFFF, 0x60000, "Monster", 200, 8});
        intruder.push_back({"Defend Team4", 1.0f, 0, 1, 0.0f, 0xFFFF, 0x60000, "Monster", 0, 0});
        intruder.push_back({"Monster Team", 1.0f, 1, 0, 1.0f, 0x20000, 0x60000, "Mystery?", 0x7FFF, 0});
        intruder.push_back({"Planet Team", 1.0f, 1, 0, 1.0f, 0x20000, 0x60000, "Mystery?", 0, 0});
        tTeamRow legend = mDefender("Defend Team1", "The Legend", 16);
        // The mask keeps bits 8 to 15 only, yet the row asks for 16 briefings. Briefings are
        // counted from race text 0 and do not follow the mask, so texts 0 to 7 are expected to be
        // filled too.
        legend.fRaceMask = 0xFF00;
        legend.fStrengthHigh = 0x7FFF;
        tTeamRow legendFleet = mComputer("Suprised Team");
        legendFleet.fRaceMask = 0xFF00;
        // Adds bit 16 to the 0x60000 that mComputer sets.
        legendFleet.fTeamFlags = 0x70000;
        legendFleet.fStrengthHigh = 0x7FFF;
        return std::vector<tDefendMission>{
            {"Duel03",
             "The Surprise Reversed",
             "Perform a sneak attack on an enemy fleet before they attack you.",
             4,
             kMask,
             kMask,
             0,
             100,
             0x7FFF,
             0,
             99,
             0x7FFF,
             0,
             8192,
             0,
             {0, 1, 63},
             {mDefender("Defend Team1", "The Surprise Reversed"), mComputer("Suprised Team")},
             "<Destroy as many enemy ships as possible>",
             "G",
             "PQRST",
             "",
             kFiveMasks},
            {"Duel02",
             "The Mighty Ardent",
             nullptr,
             4,
             1,
             kMask,
             0,
             100,
             0x7FFF,
             0,
             99,
             0x7FFF,
             0,
             8192,
             0,
             {0, 1, 63},
             {mDefender("Defend Team1", "The Mighty Ardent"), mComputer("Trevask Team1"),
              mComputer("Trevask Team2"), mComputer("Trevask Team3")},
             "<Destroy as many enemy ships as possible>",
             "G",
             "PQRST",
             "",
             kFiveMasks},
            {"Duel06",
             "Turkey Shoot",
             nullptr,
             4,
             145,
             kMask,
             0,
             100,
             0x7FFF,
             0,
             99,
             0x7FFF,
             0,
             8192,
             0,
             {0, 1, 63},
             {mDefender("Defend Team1", "Turkey Shoot"), mComputer("Trevask Team"),
              mComputer("Player NPC Team")},
             "<Escape off the map",
             "GHI",
             "PQRST",
             "",
             {63}},
            {"Arena03", "The Intruder",
             nullptr,   5,
             kMask,     0,
             0,         0,
             0,         0,
             0,         0,
             0,         1032,
             0,         {0, 1, 63},
             intruder,  "<Destroy the alien craft before it destroys the planet>",
             "GHIJT",   "",
             "Z",       {63}},
            {"Saga08",
             "Saga03",
             "",
             1,
             0,
             0,
             0,
             0,
             0,
             0,
             60,
             0,
             0,
             8192,
             1,
             {1, 2, 63},
             {legend, legendFleet},
             "(1): Neutralize the legendary captain and his fleet",
             "M",
             "PQRSTU",
             "",
             kFiveMasks},
            // The film-duel missions on the same mission operations.
            {"Duel04",
             "The Green and the Gold",
             nullptr,
             4,
             2,
             kMask,
             0,
             100,
             0x7FFF,
             0,
             99,
             0x7FFF,
             0,
             8192,
             0,
             {0, 1, 63},
             {mDefender("Defend Team1", "The Green and the Gold"), mComputer("Suprised Team")},
             ">Destroy as many enemy ships as possible",
             "G",
             "PQRST",
             "",
             {63}},
            {"Duel05",
             "The Wreck",
             nullptr,
             4,
             0x24,
             kMask,
             0,
             100,
             0x7FFF,
             0,
             99,
             0x7FFF,
             0,
             8192,
             0,
             {0, 1, 63},
             mFourTeams("The Wreck"),
             ">The trap has been sprung.  Will the Rex escape?<",
             "G",
             "PQRST",
             "",
             {63}},
            {"Arena08",
             "The Korvella Ambush",
             nullptr,
             5,
             kMask,
             0,
             0,
             0,
             0,
             0,
             0,
             0,
             504,
             4098,
             0,
             {0, 1, 63},
             {{"Defend Team1", 1.0f, 1, 1, 0.0f, 0xFFFF, 0x60000, "The Korvella Ambush", 0, 8},
              {"Suprised Team", 1.0f, 1, 1, 1.0f, 0xFFFF, 0x60000, "Mystery?", 0, 0}},
             ">Defeat the enemy in the Korvella nebula.<",
             "G",
             "R",
             "",
             {63}},
            {"Duel08",
             "Korvella Ambush",
             nullptr,
             4,
             1,
             kMask,
             0,
             100,
             0x7FFF,
             0,
             99,
             0x7FFF,
             2,
             8192,
             0,
             {0, 1, 63},
             {mDefender("Defend Team1", "Korvella Ambush"), mComputer("Suprised Team")},
             "Prevent Zorvan from escaping the area.",
             "G",
             "PQRST",
             "",
             {63}},
            {"Duel09",
             "War of the Roses",
             nullptr,
             4,
             0x88,
             kMask,
             0,
             100,
             0x7FFF,
             0,
             99,
             0x7FFF,
             0,
             8192,
             0,
             {0, 1, 63},
             mFourTeams("War of the Roses"),
             ">Destroy the enemy task force.<\nT2 ",
             "G",
             "PQRST",
             "",
             {63}},
        };
    }();
    return missions;
}

TEST(DefendDescribe, EveryAmbushMissionDescribesItsNumbersTeamsLettersAndMasks)
{
    for (const tDefendMission& mission : mMissions()) {
        SCOPED_TRACE(mission.fDeliverable);
        // Each mission gets a session of its own, and the record is read only while that session
        // is alive. The ASSERT checks leave the whole test function, so a plugin that fails to
        // load also ends the check of the missions after it.
        nHost::tSession session;
        ASSERT_TRUE(session.mLoad(nMissionTest::mPluginPath(mission.fDeliverable))) << session.mError();
        ASSERT_NE(session.mMissionSpec(), nullptr);
        const tMissionSpec& spec = *session.mMissionSpec();
        EXPECT_EQ(spec.fMissionName.mStr(), mission.fName);
        if (mission.fBriefing) {
            EXPECT_EQ(spec.fBriefing.mStr(), mission.fBriefing);
        } else {
            EXPECT_FALSE(spec.fBriefing.mStr().empty());
        }
        const std::int32_t numbers[] = {spec.fMissionKind, spec.fRaceMask,   spec.fRaceMask2,
                                        spec.fNumber1,     spec.fRange1Low,  spec.fRange1High,
                                        spec.fRange2Low,   spec.fRange2High, spec.fNumber2,
                                        spec.fSpecValue,   spec.fSpecFlags,  spec.fSpecCode};
        // Must have the same length and order as numbers, since the loop below takes its bound
        // from numbers alone. A failure at "record number 3", for example, is fNumber1 against
        // fMaxCustomShips.
        const std::int32_t expected[] = {mission.fCategory,       mission.fRaceMask,   mission.fRaceMask2,
                                         mission.fMaxCustomShips, mission.fRange1Low,  mission.fRange1High,
                                         mission.fRange2Low,      mission.fRange2High, mission.fNumber2,
                                         mission.fSetupValue,     mission.fHostFlags,  mission.fExtraFlags};
        for (std::size_t k = 0; k < std::size(numbers); ++k) {
            EXPECT_EQ(numbers[k], expected[k]) << "record number " << k;
        }
        EXPECT_EQ(spec.fLocationSpec.fMetaMask1, mission.fLocation[0]);
        EXPECT_EQ(spec.fLocationSpec.fMetaMask2, mission.fLocation[1]);
        EXPECT_EQ(spec.fLocationSpec.fMetaMask3, mission.fLocation[2]);

        // Has to stop the test on a mismatch, as the loop below indexes fTeamSpecs by the expected
        // number of rows.
        ASSERT_EQ(spec.fTeamSpecCount, static_cast<std::int32_t>(mission.fTeams.size()));
        // Starts empty for each mission, so class keys must differ within a mission but may recur
        // in another.
        std::vector<std::int32_t> classes;
        for (std::size_t t = 0; t < mission.fTeams.size(); ++t) {
            SCOPED_TRACE("team spec " + std::to_string(t));
            const tTeamRow& row = mission.fTeams[t];
            const tTeamSpec& team = *spec.fTeamSpecs[t];
            EXPECT_EQ(team.fTeamName.mStr(), row.fName);
            EXPECT_EQ(team.fTeamIndex, static_cast<std::int32_t>(t));
            // An exact float comparison is enough here: the table uses only 0 and 1, which floats
            // hold without rounding.
            EXPECT_EQ(team.fFactor, row.fValue);
            EXPECT_EQ(team.fPlayable, row.fFlag);
            EXPECT_EQ(team.fTeamCountValue, row.fPlayerCount);
            EXPECT_EQ(team.fTeamExtraValue, row.fSecondValue);
            EXPECT_EQ(team.fTeamRaceMask, row.fRaceMask);
            EXPECT_EQ(team.fSideMask, row.fTeamFlags);
            EXPECT_EQ(team.fSpareValue, -1);
            EXPECT_EQ(team.fTitleText.mStr(), row.fTitle);
            // Each team spec names a class of its own.
            for (std::int32_t other : classes) {
                EXPECT_NE(team.fClassKey, other);
            }
            classes.push_back(team.fClassKey);
            // The class range hangs on the row's name, not on a column. Renaming that row in the
            // table would make the test expect classes 3 to 12 for it.
            const bool monster = std::string(row.fName) == "Monster Team";
            // The upper strength decides the count: 300 asks for three entries, each running from
            // 0 to 300, while 0 asks for an empty list.
            ASSERT_EQ(team.fStrength.fShips.size(), row.fStrengthHigh != 0 ? 3u : 0u);
            for (const tShipStrength& entry : team.fStrength.fShips) {
                EXPECT_EQ(entry.fLowClass, monster ? 17 : 3);
                EXPECT_EQ(entry.fHighClass, monster ? 17 : 12);
                EXPECT_EQ(entry.fLowValue, 0);
                EXPECT_EQ(entry.fHighValue, row.fStrengthHigh);
            }
            for (std::int32_t race = 0; race < tTeamSpec::kRaceTextCount; ++race) {
                const std::string text = team.fTeamRaceTexts[race].mStr();
                if (race < row.fBriefings) {
                    // Searching backwards from position 0 can match only at the very start, so
                    // this is a prefix test; the rest of the briefing is left unchecked.
                    EXPECT_EQ(text.rfind(mission.fBriefingStart, 0), 0u) << "race " << race;
                } else {
                    EXPECT_EQ(text, "") << "race " << race;
                }
            }
        }

        for (char c = 'G'; c <= 'Z'; ++c) {
            // A letter missing from the catalogue comes back as null and counts as 0 below, so an
            // absent entry and a stored 0 both pass.
            const std::int32_t* value = spec.fCatalogue.fCatalogueValues.mFind(c);
            const auto in = [c](const char* letters) {
                return std::string(letters).find(c) != std::string::npos;
            };
            // For Arena03, G, H, I, J and T give 16, Z gives 8 and the other letters 0. An empty
            // list matches no letter.
            const std::int32_t number = in(mission.fStartLetters)    ? 16
                                        : in(mission.fFleetLetters)  ? 14
                                        : in(mission.fObjectLetters) ? 8
                                                                     : 0;
            EXPECT_EQ(value ? *value : 0, number) << "letter " << c;
        }
        ASSERT_EQ(spec.fLocationMasks.size(), mission.fFirstMasks.size());
        for (std::size_t v = 0; v < mission.fFirstMasks.size(); ++v) {
            EXPECT_EQ(spec.fLocationMasks[v].fMask1, mission.fFirstMasks[v]) << "map " << v;
            // The second and third masks have no column because they are the same for every map in
            // the table: the low 12 bits and the low 5 bits.
            EXPECT_EQ(spec.fLocationMasks[v].fMask2, 4095) << "map " << v;
            EXPECT_EQ(spec.fLocationMasks[v].fMask3, 31) << "map " << v;
        }
    }
}

}  // namespace
