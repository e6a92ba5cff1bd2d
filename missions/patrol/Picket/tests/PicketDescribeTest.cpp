// The patrol deliverables describe themselves through the headless host: the mission-spec record
// with its team specs, texts by race, strengths, catalogue, 19 parsed maps and location masks, and
// the values in which the twelve deliverables differ.
#include "MissionHarness.h"

#include "Interface/MissionData.h"

#include "Spec/MissionSpec.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using nMissionTest::mPluginPath;

// Fixture shared by the tests of one deliverable and, through PicketDeliverables, by the
// parameterised ones. GoogleTest builds a new fixture object for each test, so each starts with
// its own session and no test depends on what another one loaded.
class PicketDescribe : public testing::Test {
protected:
    // Enters the scratch directory, loads the plugin and returns the spec that the session then
    // reports. The checks are EXPECT_ because the ASSERT_ macros return void and cannot be used in
    // a function that returns a reference. The record is reached through fSession, so tests only
    // read it and never delete it.
    const tMissionSpec& mLoad(const std::string& deliverable)
    {
        nMissionTest::mEnterScratch("describe");
        EXPECT_TRUE(fSession.mLoad(mPluginPath(deliverable))) << fSession.mError();
        const tMissionSpec* spec = fSession.mMissionSpec();
        EXPECT_NE(spec, nullptr);
        return *spec;
    }
    nHost::tSession fSession;
};

TEST_F(PicketDescribe, Picket01SpecRecordHoldsTheMissionsValues)
{
    const tMissionSpec& spec = mLoad("Picket01_XR");
    EXPECT_EQ(spec.fInterfaceVersion, 22.0f);
    EXPECT_EQ(spec.fMissionName.mStr(), "Picket01");
    EXPECT_EQ(spec.fBriefing.mStr(), kMissionTexts[1]);
    EXPECT_EQ(spec.fMissionKind, 0);
    // 0x3DFFFF sets bits 0 to 21 except bit 17.
    EXPECT_EQ(spec.fRaceMask, 0x3DFFFF);
    EXPECT_EQ(spec.fRaceMask2, 0x3DFFFF);
    EXPECT_EQ(spec.fLocationSpec.fMetaMask1, 0u);
    EXPECT_EQ(spec.fLocationSpec.fMetaMask2, 5u);
    EXPECT_EQ(spec.fLocationSpec.fMetaMask3, 63u);
    EXPECT_EQ(spec.fNumber1, 3);
    EXPECT_EQ(spec.fRange1Low, 0);
    EXPECT_EQ(spec.fRange1High, 0x7FFF);
    EXPECT_EQ(spec.fRange2Low, 0);
    EXPECT_EQ(spec.fRange2High, 1000);
    EXPECT_EQ(spec.fNumber2, 3);
    EXPECT_EQ(spec.fSpecFlags, 0x120);
    EXPECT_EQ(spec.fSpecCode, 0x60);
    EXPECT_EQ(std::string(fSession.mTitle()), "Picket01");

    // One row per team, in team index order, since the loop below uses t for both this table and
    // fTeamSpecs. fDefaultText is an index into kMissionTexts. The Player Team's side mask 0x60000
    // joins the ally bit 0x40000 and the enemy bit 0x20000.
    const struct {
        const char* fName;
        std::int32_t fPlayable, fCount, fSideMask;
        const char* fTitle;
        std::int32_t fDefaultText;
    } teams[] = {
        {"Player Team", 1, 2, 0x60000, "Player vs Player", 1},
        {"Player Ally Team1", 0, 1, 0x40000, "Aid Your Ally", 2},
        {"Player Ally Team2", 0, 1, 0x40000, "Aid Your Ally", 1},
        {"Enemy Team", 1, 3, 0x20000, "Red Alert!", 3},
        {"Enemy Ally1 Team", 0, 1, 0x20000, "Red Alert!", 4},
        {"Enemy Ally2 Team", 0, 1, 0x20000, "Red Alert!", 4},
    };
    // Maps a race column to its place in the team's block of eight texts, as the blocks are not
    // stored in race order: races 3 to 7 read places 5, 6, 3, 7 and 4.
    const std::int32_t briefingOrder[8] = {0, 1, 2, 5, 6, 3, 7, 4};
    // Fatal, because the loops below index fTeamSpecs up to 5 and would dereference missing
    // entries if the count were lower.
    ASSERT_EQ(spec.fTeamSpecCount, 6);
    EXPECT_EQ(spec.fActiveTeamCount, 6);
    for (std::int32_t t = 0; t < 6; ++t) {
        SCOPED_TRACE("team " + std::to_string(t));
        const tTeamSpec& team = *spec.fTeamSpecs[t];
        EXPECT_EQ(team.fTeamName.mStr(), teams[t].fName);
        EXPECT_EQ(team.fTeamIndex, t);
        EXPECT_EQ(team.fFactor, 1.0f);
        EXPECT_EQ(team.fPlayable, teams[t].fPlayable);
        EXPECT_EQ(team.fTeamCountValue, teams[t].fCount);
        EXPECT_EQ(team.fTeamExtraValue, 0.0f);
        EXPECT_EQ(team.fTeamRaceMask, 0xFFFF);
        EXPECT_EQ(team.fSideMask, teams[t].fSideMask);
        EXPECT_GE(team.fClassKey, 0);
        EXPECT_EQ(team.fSpareValue, -1);
        EXPECT_EQ(team.fTitleText.mStr(), teams[t].fTitle);
        // The 18 columns fall into three groups: 0 to 7 have a briefing of their own, 8 to 15
        // share the team's default text, and 16 and 17 stay empty.
        for (std::int32_t r = 0; r < 18; ++r) {
            const std::string text = team.fTeamRaceTexts[r].mStr();
            if (r < 8) {
                // Texts 1 to 4 are the shared defaults, so the team blocks begin at 5 with eight
                // texts each. Team 1, race 5 gives 5 + 8 + 3 = text 16; the last block, team 5,
                // ends at text 52.
                EXPECT_EQ(text, kMissionTexts[5 + 8 * t + briefingOrder[r]]) << "race " << r;
            } else if (r < 16) {
                EXPECT_EQ(text, kMissionTexts[teams[t].fDefaultText]) << "race " << r;
            } else {
                EXPECT_EQ(text, "") << "race " << r;
            }
        }
        ASSERT_EQ(team.fStrength.fShipCount, 3u);
        for (std::size_t k = 0; k < 3; ++k) {
            const tShipStrength& strength = team.fStrength.fShips[k];
            EXPECT_EQ(strength.fLowClass, 0);
            EXPECT_EQ(strength.fHighClass, 12);
            EXPECT_EQ(strength.fLowValue, 0);
            EXPECT_EQ(strength.fHighValue, 0x7FFF);
        }
    }
    // Compares each of the 15 pairs once, so two teams with the same class key fail here even
    // though each key passed the check for being non-negative.
    for (std::int32_t t = 0; t < 6; ++t) {
        for (std::int32_t u = t + 1; u < 6; ++u) {
            EXPECT_NE(spec.fTeamSpecs[t]->fClassKey, spec.fTeamSpecs[u]->fClassKey);
        }
    }
    // Team 2's race 3 column is its Pardan briefing, text 26.
    EXPECT_EQ(spec.fTeamSpecs[2]->fTeamRaceTexts[3].mStr(), kMissionTexts[26]);
}

TEST_F(PicketDescribe, Picket01HasNineteenCompleteMapsWithTheirLocationMasks)
{
    const tMissionSpec& spec = mLoad("Picket01_XR");
    // The order matters: the position in this list is the variant index, which also selects the
    // location mask.
    const char* const names[19] = {"Space",       "Asteroids1",  "Asteroids2",  "Asteroids3",  "Asteroids4",
                                   "Asteroids5",  "Asteroids6",  "Nebula1",     "Nebula2",     "Nebula3",
                                   "Nebula4",     "Nebula5",     "Nebula6",     "Blackholes1", "Blackholes2",
                                   "Blackholes3", "Blackholes4", "Blackholes5", "Blackholes6"};
    ASSERT_EQ(spec.fMapVariants.size(), 19u);
    ASSERT_EQ(spec.fLocationMasks.size(), 19u);
    for (std::size_t v = 0; v < 19; ++v) {
        SCOPED_TRACE("variant " + std::to_string(v));
        const tMapVariant& map = spec.fMapVariants[v];
        EXPECT_EQ(map.fVariantName.mStr(), std::string("PicketMission ") + names[v] + " Map");
        EXPECT_EQ(map.fWidth, 40);
        EXPECT_EQ(map.fHeight, 40);
        EXPECT_EQ(map.fMapText, nullptr);  // every grid row was read
        const tLocationMask& mask = spec.fLocationMasks[v];
        // Variant 0 takes the low six bits (63) and each later variant the next single bit, so no
        // two masks overlap. Variant 1 gives 1 << 6 = 64, variant 7 (Nebula1) 1 << 12 = 4096.
        EXPECT_EQ(mask.fMask1, v == 0 ? 63 : 1 << (v + 5));
        EXPECT_EQ(mask.fMask2, 0);
        EXPECT_EQ(mask.fMask3, 0);
    }
    EXPECT_EQ(spec.fLocationMasks[18].fMask1, 0x800000);
    // The start letters of the two playable teams; the others keep the default 0.
    const struct {
        char fLetter;
        std::int32_t fValue;
    } letters[] = {{'G', 16}, {'H', 0}, {'I', 0}, {'J', 14}, {'K', 0}, {'L', 0}};
    for (const auto& letter : letters) {
        const std::int32_t* value = spec.fCatalogue.fCatalogueValues.mFind(letter.fLetter);
        ASSERT_NE(value, nullptr) << letter.fLetter;
        EXPECT_EQ(*value, letter.fValue) << letter.fLetter;
    }
}

// Each description builds a new mission object: the strength lists do not grow.
TEST_F(PicketDescribe, DescribingAgainKeepsThreeStrengthsPerTeam)
{
    mLoad("Picket01_XR");
    // The spec is fetched again after this call rather than kept from mLoad, so the counts below
    // are those of the second description.
    fSession.mCreateScript();
    const tMissionSpec* spec = fSession.mGetMissionSpec();
    ASSERT_NE(spec, nullptr);
    ASSERT_EQ(spec->fTeamSpecCount, 6);
    for (std::int32_t t = 0; t < 6; ++t) {
        EXPECT_EQ(spec->fTeamSpecs[t]->fStrength.fShipCount, 3u) << "team " << t;
    }
}

// What each deliverable carries of its own (the values the twelve differ in).
struct tDeliverableValues {
    // Used three ways: the expected mission name, the plugin name once "_XR" is added, and the
    // name of the test instance.
    const char* fName;
    std::uint32_t fMetaMask2;
    std::int32_t fSpecCode;
    const char* fTeam0Title;
    bool fShortOrderBriefing;
    std::int32_t fPlayableMask;  // bit t: team t playable
    std::int32_t fExtraOneMask;  // bit t: team t's extra value is 1.0
};

// Adds only WithParamInterface, because PicketDescribe already derives from testing::Test;
// TestWithParam would bring in a second Test base.
class PicketDeliverables : public PicketDescribe, public testing::WithParamInterface<tDeliverableValues> {};

TEST_P(PicketDeliverables, DescribeThemselvesWithTheirOwnData)
{
    const tDeliverableValues& expected = GetParam();
    const tMissionSpec& spec = mLoad(std::string(expected.fName) + "_XR");
    EXPECT_EQ(spec.fMissionName.mStr(), expected.fName);
    EXPECT_EQ(spec.fLocationSpec.fMetaMask1, 0u);
    EXPECT_EQ(spec.fLocationSpec.fMetaMask2, expected.fMetaMask2);
    EXPECT_EQ(spec.fLocationSpec.fMetaMask3, 63u);
    EXPECT_EQ(spec.fSpecCode, expected.fSpecCode);
    const std::string briefing = spec.fBriefing.mStr();
    if (expected.fShortOrderBriefing) {
        EXPECT_EQ(briefing, "Kill everything now!\n");
    } else {
        // Searching backwards from position 0 can match only at the start, so the result is 0 for
        // a briefing with this prefix and npos otherwise. The rest of the text is not checked.
        EXPECT_EQ(briefing.rfind("[PLAYER_RANK]'s Log, Stardate [STARDATE]", 0), 0u) << briefing;
    }
    ASSERT_EQ(spec.fTeamSpecCount, 6);
    EXPECT_EQ(spec.fTeamSpecs[0]->fTitleText.mStr(), expected.fTeam0Title);
    // Values the start letters 'G' to 'L' hold when their team is playable. A non-playable team's
    // letter must still be in the catalogue, but with 0.
    const std::int32_t letterValues[6] = {16, 15, 15, 14, 14, 14};
    for (std::int32_t t = 0; t < 6; ++t) {
        SCOPED_TRACE("team " + std::to_string(t));
        // With kFourTeams, team 2 gives 0x1B >> 2 = 6, whose low bit is 0: not playable, so letter
        // 'I' must hold 0 and not 15.
        const bool playable = (expected.fPlayableMask >> t) & 1;
        EXPECT_EQ(spec.fTeamSpecs[t]->fPlayable, playable ? 1 : 0);
        // The count depends on the team alone, not on whether it is playable: 2, 1, 1, 3, 1, 1 in
        // every deliverable.
        EXPECT_EQ(spec.fTeamSpecs[t]->fTeamCountValue, t == 0 ? 2 : t == 3 ? 3 : 1);
        EXPECT_EQ(spec.fTeamSpecs[t]->fTeamExtraValue, ((expected.fExtraOneMask >> t) & 1) ? 1.0f : 0.0f);
        const std::int32_t* value = spec.fCatalogue.fCatalogueValues.mFind(static_cast<char>('G' + t));
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(*value, playable ? letterValues[t] : 0);
    }
    ASSERT_EQ(spec.fMapVariants.size(), 19u);
    for (std::size_t v = 0; v < 19; ++v) {
        EXPECT_EQ(spec.fMapVariants[v].fMapText, nullptr) << "variant " << v;
    }
}

constexpr std::int32_t kTwoTeams = 0x09;   // 0 and 3
constexpr std::int32_t kFourTeams = 0x1B;  // 0, 1, 3 and 4
constexpr std::int32_t kSixTeams = 0x3F;

// In the "Standard Patrol" rows the extra-value mask is the playable mask without team 0, such as
// 0x1B and 0x1A; in the "Player vs Player" rows it is 0. GoogleTest needs unique instance names of
// letters, digits or underscores, which a new row's fName must respect.
INSTANTIATE_TEST_SUITE_P(
    AllTwelve, PicketDeliverables,
    testing::Values(tDeliverableValues{"Picket01", 5, 96, "Player vs Player", false, kTwoTeams, 0},
                    tDeliverableValues{"Picket02", 2, 97, "Standard Patrol", false, kFourTeams, 0x1A},
                    tDeliverableValues{"Picket03", 2048, 96, "Standard Patrol", false, kFourTeams, 0x1A},
                    tDeliverableValues{"Picket04", 2, 97, "Standard Patrol", false, kTwoTeams, 0x08},
                    tDeliverableValues{"Picket05", 5, 96, "Standard Patrol", false, kTwoTeams, 0x08},
                    tDeliverableValues{"Picket06", 2, 97, "Standard Patrol", false, kSixTeams, 0x3E},
                    tDeliverableValues{"Picket07", 5, 96, "Standard Patrol", true, kTwoTeams, 0x08},
                    tDeliverableValues{"Picket08", 5, 96, "Standard Patrol", false, kSixTeams, 0x3E},
                    tDeliverableValues{"Picket09", 5, 96, "Standard Patrol", false, kFourTeams, 0x1A},
                    tDeliverableValues{"Picket10", 5, 96, "Player vs Player", true, kTwoTeams, 0},
                    tDeliverableValues{"Picket11", 2048, 96, "Standard Patrol", false, kSixTeams, 0x3E},
                    tDeliverableValues{"Picket12", 2, 97, "Player vs Player", false, kTwoTeams, 0}),
    [](const testing::TestParamInfo<tDeliverableValues>& info) { return std::string(info.param.fName); });

}  // namespace
