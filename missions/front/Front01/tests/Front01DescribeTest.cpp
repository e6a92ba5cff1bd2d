// Front01 describes itself through the headless host as the planet assault's tables give it: the
// spec record's values, the eight team specs with their titles, briefings and strengths, the
// catalogue letters, the sixteen parsed maps with their letters and location masks, and (once its
// teams exist) the relation matrix.
#include "MissionHarness.h"

#include "Spec/MissionSpec.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

// Loads the built mission into a host session and compares the spec record it gives out with
// tables written out by hand here. Four of the tests read that record through the fixture's mLoad;
// the relation test drives a battle of its own, since relations need teams that exist. Team
// numbers and variant numbers are the indexes that tie the tables to the record, so the rows must
// keep the mission's order. The expected briefing is taken from the mission's own text table,
// which means that these tests check which text a team gets and not its wording.
extern const char* const kMissionTexts[];

namespace {

using nMissionTest::mPluginPath;

// Written out again instead of read from the mission's table, so that a renamed or reordered
// variant shows up as a failure.
const char* const kVariantNames[16] = {
    "Front01Home Map",    "Front01Core Map",    "Front01Colony Map",    "Front01Asteroid Map",
    "Front01HomeAst Map", "Front01CoreAst Map", "Front01ColonyAst Map", "Front01AsteroidAst Map",
    "Front01HomeNeb Map", "Front01CoreNeb Map", "Front01ColonyNeb Map", "Front01AsteroidNeb Map",
    "Front01HomeBlk Map", "Front01CoreBlk Map", "Front01ColonyBlk Map", "Front01AsteroidBlk Map",
};

// The relation matrix, row i holding team i's codes toward teams 0..7.
const char* const kRelations[8][8] = {
    {"--", "WD", "AI", "AI", "WD", "WD", "WD", "NI"}, {"WD", "--", "WD", "WD", "AI", "AI", "AI", "NI"},
    {"AI", "WD", "--", "AI", "WD", "WD", "WD", "NI"}, {"AI", "WD", "AI", "--", "WD", "WD", "WD", "NI"},
    {"WD", "AI", "WD", "WD", "--", "AI", "AI", "NI"}, {"WD", "AI", "WD", "WD", "AI", "--", "AI", "NI"},
    {"WD", "AI", "WD", "WD", "AI", "AI", "--", "NI"}, {"NX", "NX", "NX", "NX", "NX", "NX", "NX", "--"},
};

// The relation number the framework gives a code's first letter.
std::int32_t mRelationNumber(char letter)
{
    // Just the first letter of a matrix code is looked up, so "NI" and "NX" both give 4 and the
    // second letter isn't compared.
    const std::map<char, std::int32_t> numbers = {{'-', 1}, {'A', 2}, {'F', 3}, {'N', 4},
                                                  {'H', 5}, {'W', 6}, {'P', 7}};
    // The at() call throws for a letter outside the table, so a mistyped matrix entry fails the
    // test instead of passing as number 0.
    return numbers.at(letter);
}

class Front01Describe : public testing::Test {
protected:
    // The session is a fixture member, and gtest builds a new fixture for each test, so it stays
    // alive while the test body uses the returned reference.
    const tMissionSpec& mLoad()
    {
        nMissionTest::mEnterScratch("front01-describe");
        EXPECT_TRUE(fSession.mLoad(mPluginPath("Front01"))) << fSession.mError();
        const tMissionSpec* spec = fSession.mMissionSpec();
        EXPECT_NE(spec, nullptr);
        return *spec;
    }
    nHost::tSession fSession;
};

TEST_F(Front01Describe, SpecRecordHoldsTheMissionsValues)
{
    const tMissionSpec& spec = mLoad();
    EXPECT_EQ(spec.fMissionName.mStr(), "Front01");
    EXPECT_EQ(spec.fBriefing.mStr(), ">Planet Assault< Assault and secure the Enemy Planet.");
    EXPECT_EQ(spec.fMissionKind, 0);
    EXPECT_EQ(spec.fRange2Low, 0);
    EXPECT_EQ(spec.fRange2High, 60);
    EXPECT_EQ(spec.fNumber2, 1);
    EXPECT_EQ(spec.fSpecFlags, 288);
    EXPECT_EQ(spec.fSpecCode, 65);
    EXPECT_EQ(spec.fLocationSpec.fMetaMask1, 0u);
    EXPECT_EQ(spec.fLocationSpec.fMetaMask2, 2u);
    EXPECT_EQ(spec.fLocationSpec.fMetaMask3, 0x7000u);
    // Fields the mission leaves as the record's constructor made them.
    EXPECT_EQ(spec.fRaceMask, 0);
    EXPECT_EQ(spec.fNumber1, 0);
}

TEST_F(Front01Describe, EightTeamSpecsInIndexOrder)
{
    const tMissionSpec& spec = mLoad();
    // Some columns have other names than the record's members: fWeight is compared with fFactor,
    // fCount with fTeamCountValue, fSecondWeight with fTeamExtraValue, fFlags with fSideMask and
    // fSide with fSpareValue. fSide is 1 for teams 0, 2 and 3, 0 for teams 1, 4 and 5, and -1 for
    // the last two.
    const struct {
        const char* fName;
        float fWeight;
        std::int32_t fPlayable, fCount;
        float fSecondWeight;
        std::int32_t fMask, fFlags, fSide;
        const char* fTitle;
    } rows[8] = {
        {"Defend Team1", 1.0f, 1, 2, 0.0f, 0xffff, 0x60000, 1, "Planet Assault"},
        {"Attack Team1", 1.0f, 1, 3, 1.0f, 0xffff, 0x20000, 0, "Planet Assault"},
        {"Defend Team2", 1.0f, 0, 1, 0.0f, 0xffff, 0x40000, 1, "Planet Assault"},
        {"Defend Team3", 1.0f, 0, 1, 0.0f, 0xffff, 0x40000, 1, "Planet Assault"},
        {"Attack Team2", 1.0f, 1, 1, 1.0f, 0xffff, 0x20000, 0, "Planet Assault"},
        {"Attack Team3", 1.0f, 1, 1, 1.0f, 0xffff, 0x20000, 0, "Planet Assault"},
        {"Base Team", 1.0f, 1, 0, 1.0f, 0xffff, 0x10001, -1, "Mystery?"},
        {"Map Team", 1.0f, 0, 0, 1.0f, 23, 0x70000, -1, "Mystery?"},
    };
    ASSERT_EQ(spec.fTeamSpecCount, 8);
    EXPECT_EQ(spec.fActiveTeamCount, 6);
    std::map<std::int32_t, int> classKeys;
    for (std::int32_t t = 0; t < 8; ++t) {
        SCOPED_TRACE("team " + std::to_string(t));
        const tTeamSpec& team = *spec.fTeamSpecs[t];
        EXPECT_EQ(team.fTeamName.mStr(), rows[t].fName);
        EXPECT_EQ(team.fTeamIndex, t);
        // Exact float comparison works here because the expected weights are 0 and 1, which a
        // float holds without rounding.
        EXPECT_EQ(team.fFactor, rows[t].fWeight);
        EXPECT_EQ(team.fPlayable, rows[t].fPlayable);
        EXPECT_EQ(team.fTeamCountValue, rows[t].fCount);
        EXPECT_EQ(team.fTeamExtraValue, rows[t].fSecondWeight);
        EXPECT_EQ(team.fTeamRaceMask, rows[t].fMask);
        EXPECT_EQ(team.fSideMask, rows[t].fFlags);
        EXPECT_EQ(team.fSpareValue, rows[t].fSide);
        EXPECT_EQ(team.fTitleText.mStr(), rows[t].fTitle);
        EXPECT_GE(team.fClassKey, 0);
        // Counts how often a key occurs. Two teams sharing a key would leave seven entries in the
        // map, and the size check after the loop would fail.
        ++classKeys[team.fClassKey];
        // Teams 0..5 carry the briefing for races 0..15 and three strength windows; 6 and 7 none.
        for (std::int32_t r = 0; r < 18; ++r) {
            // Team 5 with race 15 expects text 2, team 5 with race 16 an empty text, and team 6 an
            // empty text for all 18 races.
            EXPECT_EQ(team.fTeamRaceTexts[r].mStr(), t < 6 && r < 16 ? kMissionTexts[2] : "") << "race " << r;
        }
        const std::vector<std::pair<std::int32_t, std::int32_t>> windows =
            t < 6 ? std::vector<std::pair<std::int32_t, std::int32_t>>{{3, 12}, {3, 6}, {3, 6}}
                  : std::vector<std::pair<std::int32_t, std::int32_t>>{};
        // Fatal, because the loop below indexes both lists. For teams 6 and 7 the expected list is
        // empty, so the record must have no windows and the loop doesn't run.
        ASSERT_EQ(team.fStrength.fShips.size(), windows.size());
        for (std::size_t k = 0; k < windows.size(); ++k) {
            const tShipStrength& window = team.fStrength.fShips[k];
            EXPECT_EQ(window.fLowClass, windows[k].first);
            EXPECT_EQ(window.fHighClass, windows[k].second);
            EXPECT_EQ(window.fLowValue, 0);
            EXPECT_EQ(window.fHighValue, 0x7fff);
            EXPECT_EQ(window.fShipFlag, 0);
        }
    }
    EXPECT_EQ(classKeys.size(), 8u) << "every team spec names a class of its own";
}

TEST_F(Front01Describe, CatalogueLettersTakeTheMissionsValues)
{
    const tMissionSpec& spec = mLoad();
    const std::pair<char, std::int32_t> letters[] = {{'G', 16}, {'H', 15}, {'I', 15}, {'J', 13},
                                                     {'W', 14}, {'X', 14}, {'Y', 14}, {'K', 0}};
    for (const auto& [letter, value] : letters) {
        const std::int32_t* found = spec.fCatalogue.fCatalogueValues.mFind(letter);
        // The pointer is checked before the value because 'K' is expected to hold 0: an entry with
        // the value 0 must be told apart from no entry.
        ASSERT_NE(found, nullptr) << letter;
        EXPECT_EQ(*found, value) << letter;
    }
}

// The characters of a parsed variant, by character, from the objects' kinds.
std::map<char, int> mCharacters(const tMapVariant& map)
{
    std::map<char, int> counts;
    for (const tMapObject& object : map.fObjects) {
        // An object that no branch below recognises is counted as '?'. The expected counts have no
        // such key, so one unknown object is enough to fail the comparison.
        char c = '?';
        if (object.fKind == 17) {
            // 'G' is 71 in ASCII, so the bracket is 0 and the result is 71 plus the subkind: 0
            // gives 'G' and 18 gives 'Y'.
            c = static_cast<char>('G' + object.fSubKind - ('G' - 71));
        } else if (object.fKind == 18) {
            // The same sum as for kind 17; a subkind of 32 gives 71 + 32 = 103, which is 'g'.
            c = static_cast<char>(object.fSubKind + 71);
        } else if (object.fKind == 9) {
            // Subkinds 0 and 1 have characters of their own, and any other subkind of kind 9
            // counts as '*'.
            c = object.fSubKind == 0 ? 'a' : object.fSubKind == 1 ? 'A' : '*';
        } else if (object.fKind == 1 && object.fSubKind == 0) {
            c = 'C';
        }
        ++counts[c];
    }
    return counts;
}

TEST_F(Front01Describe, SixteenMapsWithTheirLettersTerrainAndLocationMasks)
{
    const tMissionSpec& spec = mLoad();
    ASSERT_EQ(spec.fMapVariants.size(), 16u);
    ASSERT_EQ(spec.fLocationMasks.size(), 16u);
    // Each terrain row owns six neighbouring bits and each installation column three. Variant 6
    // has v / 4 = 1 and v % 4 = 2, so it expects 4032 (bits 6 to 11) and 448 (bits 6 to 8).
    const std::int32_t terrainMasks[4] = {63, 4032, 0x3f000, 0xfc0000};
    const std::int32_t groupMasks[4] = {7, 56, 448, 3584};
    for (std::int32_t v = 0; v < 16; ++v) {
        SCOPED_TRACE(kVariantNames[v]);
        const tMapVariant& map = spec.fMapVariants[v];
        EXPECT_EQ(map.fVariantName.mStr(), kVariantNames[v]);
        EXPECT_EQ(map.fWidth, 30);
        EXPECT_EQ(map.fHeight, 30);
        EXPECT_EQ(map.fMapText, nullptr);  // every grid row was read
        EXPECT_EQ(spec.fLocationMasks[v].fMask1, terrainMasks[v / 4]);
        EXPECT_EQ(spec.fLocationMasks[v].fMask2, groupMasks[v % 4]);
        EXPECT_EQ(spec.fLocationMasks[v].fMask3, 31);

        // The expected counts start from 19 capitals and eight small letters, then take the
        // exceptions of single variants. Variant 0 ends with 28 objects. Positions aren't
        // compared, just how often each character occurs.
        std::map<char, int> expected;
        for (char c = 'G'; c <= 'Y'; ++c) {
            expected[c] = 1;
        }
        for (char c : std::string("hiklmwxy")) {
            expected[c] = 1;
        }
        // Variants 8 to 11 have a 'C' where the others have a 'Z'.
        expected[v / 4 == 2 ? 'C' : 'Z'] = 1;
        if (v == 4 || v == 15) {
            expected['g'] = 1;
        }
        // Variants 4 to 7 gain 8 + 9 + 15 = 32 objects, so variant 5 has 60 in all and variant 4,
        // with its 'g', has 61.
        if (v / 4 == 1) {
            expected['A'] = 8;
            expected['a'] = 9;
            expected['*'] = 15;
        }
        EXPECT_EQ(mCharacters(map), expected);
    }
}

TEST_F(Front01Describe, RelationsFollowTheMatrixOnceTheTeamsExist)
{
    // A separate battle rather than the fixture's session: the eight teams must be set up and the
    // battle started before the relations are read.
    nMissionTest::tHandBattle battle;
    ASSERT_TRUE(battle.mLoad("Front01"));
    std::vector<nMissionTest::tTeamPlan> teams;
    for (std::int32_t t = 0; t < 8; ++t) {
        teams.push_back({t, 1, false, {}});
    }
    battle.mSetUp(teams);
    battle.fSession.mStartNow();
    for (std::int32_t a = 0; a < 8; ++a) {
        for (std::int32_t b = 0; b < 8; ++b) {
            // Row a, column b is team a's view of team b, and both directions are checked. Team 0
            // toward team 1 is "WD", so 6 is expected; toward team 2 it is "AI", so 2; toward
            // itself "--", so 1.
            EXPECT_EQ(battle.fSession.mRelation(a, b), mRelationNumber(kRelations[a][b][0]))
                << a << " toward " << b;
        }
    }
}

}  // namespace
