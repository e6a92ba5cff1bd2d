// A patrol battle set up through the headless host: the human team's named ships, the generated
// ships that mirror them with scripted Random answers, the ship records taken at the start, and
// the log file written at unload.
#include "MissionHarness.h"

#include "Codes/Codes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using nHost::eEntryKind;
using nHost::tEntry;
using nMissionTest::tHandBattle;
using nMissionTest::tShipPlan;
using nMissionTest::tTeamPlan;

// The ship requests the plug-in made, in order.
std::vector<const tEntry*> mRequests(const tHandBattle& battle)
{
    return battle.fSession.mTranscript().mFind(eEntryKind::kCreate);
}

const tShipPlan kAnyShip{"any", 4, 50, ""};

class PicketSetup : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(fBattle.mLoad("Picket01_XR")) << fBattle.fSession.mError(); }
    tHandBattle fBattle;
};

// Player ships of classes 8 (value 100) and 5 (value 80): the player team's value is 180. Each
// computer ship gets a share of it drawn from Random(85, 115) and a hull-class window around the
// mirrored ship's class, lowered by 1 for ally 1 and 2 for ally 2.
TEST_F(PicketSetup, ComputerTeamsMirrorThePlayerTeamsShips)
{
    fBattle.mSetUp({{0, 0, true, {{"Heavy Cruiser", 8, 100, "Vigilant"}, {"Destroyer", 5, 80, "Wary"}}},
                    {1, 1, false, {{"any", 4, 50, ""}}},
                    {2, 2, false, {{"any", 4, 50, ""}}},
                    {3, 3, false, {{"any", 4, 50, ""}, {"any", 4, 50, ""}, {"any", 4, 50, ""}}},
                    {4, 4, false, {{"any", 4, 50, ""}}},
                    {5, 5, false, {{"any", 4, 50, ""}}}},
                   {85, 100, 115, 110, 90, 100, 85});
    const std::vector<const tEntry*> requests = mRequests(fBattle);
    ASSERT_EQ(requests.size(), 9u);

    // The human team's named ships: design and ship name, start slot 0, the record value.
    const struct {
        const char* fDesign;
        const char* fName;
        std::int32_t fCustomID, fRecordValue;
    } named[] = {{"Heavy Cruiser", "Vigilant", 0, 100}, {"Destroyer", "Wary", 1, 80}};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE("player ship " + std::to_string(i));
        const tEntry& request = *requests[i];
        EXPECT_EQ(request.mText("design"), named[i].fDesign);
        EXPECT_EQ(request.mText("shipName"), named[i].fName);
        EXPECT_EQ(request.mNumber("team"), 0);
        EXPECT_EQ(request.mNumber("startSlot"), 0);
        EXPECT_EQ(request.mNumber("customID"), named[i].fCustomID);
        EXPECT_EQ(request.mNumber("recordValue"), named[i].fRecordValue);
        EXPECT_EQ(request.mNumber("maxHullClass"), -1);
        EXPECT_EQ(request.mNumber("human"), 1);
        EXPECT_EQ(request.mNumber("flags") & ~0xF0, 0xDF9001);
        // Cells (0, 0) and (-1, -1) travel 0-based with a start slot.
        EXPECT_EQ(request.mNumber("startColumn"), -1);
        EXPECT_EQ(request.mNumber("startRow"), -1);
        EXPECT_EQ(request.mNumber("secondColumn"), -2);
        EXPECT_EQ(request.mNumber("secondRow"), -2);
    }

    // Generated ships: budget, window, custom identifier, start slot of each computer team.
    const struct {
        std::int32_t fTeam, fCustomID, fBudget, fMin, fMax;
    } generated[] = {
        {1, 6, 152, 6, 8},   // p 85: 180 x 0.84999996 = 152.99; class 8 - 1
        {2, 12, 180, 5, 7},  // p 100: exactly 180; class 8 - 2
        {3, 18, 206, 7, 9},  // p 115: 180 x 1.15 = 206.99; class 8
        {3, 19, 198, 4, 6},  // p 110: mirrors player ship 1, class 5; still the whole team's value
        {3, 20, 76, 3, 4},   // p 90: no player ship 2: 85 x 0.9, class 3
        {4, 24, 152, 6, 8},  // p 100: mirrors ally 1's ship (value 152, class 8) one class lower
        {5, 30, 152, 4, 6},  // p 85: mirrors ally 2's ship (value 180, class 7) two classes lower
    };
    for (std::size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE("generated ship " + std::to_string(i));
        const tEntry& request = *requests[2 + i];
        EXPECT_EQ(request.mNumber("team"), generated[i].fTeam);
        EXPECT_EQ(request.mNumber("customID"), generated[i].fCustomID);
        EXPECT_EQ(request.mNumber("valueBudget"), generated[i].fBudget);
        EXPECT_EQ(request.mNumber("minHullClass"), generated[i].fMin);
        EXPECT_EQ(request.mNumber("maxHullClass"), generated[i].fMax);
        EXPECT_EQ(request.mNumber("generation"), 15);
        EXPECT_EQ(request.mNumber("startSlot"), generated[i].fTeam);
        EXPECT_EQ(request.mNumber("human"), 0);
        EXPECT_EQ(request.mNumber("flags") & ~0xF0, 0xC3D001);
        EXPECT_EQ(request.mText("design"), "");
        EXPECT_EQ(request.mText("shipName"), "");
    }
    // Generated ships stand on their team's start letter: team 1's 'H' at column 17, row 27.
    EXPECT_EQ(requests[2]->mNumber("startColumn"), 16);
    EXPECT_EQ(requests[2]->mNumber("startRow"), 26);
    EXPECT_EQ(fBattle.fSession.mResponder().mQueuedRandomCount(), 0u);
}

// The share is p x 0.01 held in single precision and the budget its product with the team's value
// taken in double precision: an exact hundredth comes out one lower for p = 85 and 115, while
// p = 100 gives the value itself.
TEST_F(PicketSetup, ShareOfThePlayerTeamsValueIsTruncatedAfterASinglePrecisionShare)
{
    fBattle.mSetUp({{0, 0, true, {{"Heavy Cruiser", 8, 100, "Vigilant"}}},
                    {1, 0, false, {kAnyShip}},
                    {2, 0, false, {kAnyShip}},
                    {3, 0, false, {kAnyShip}}},
                   {85, 115, 100});
    const std::vector<const tEntry*> requests = mRequests(fBattle);
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[1]->mNumber("valueBudget"), 84);
    EXPECT_EQ(requests[2]->mNumber("valueBudget"), 114);
    EXPECT_EQ(requests[3]->mNumber("valueBudget"), 100);
}

// The fallback of a computer team without a ship to mirror: 85 x the share, the lowest window.
TEST_F(PicketSetup, ShareOfAMissingPlayerShipFallsBackToTheLowestWindow)
{
    const struct {
        std::int32_t fPercent, fBudget;
    } cases[] = {{85, 72}, {115, 97}, {100, 85}};
    std::vector<tShipPlan> ships(3, tShipPlan{"any", 4, 50, ""});
    fBattle.mSetUp({{0, 0, false, {{"any", 8, 100, ""}}}, {3, 1, false, ships}},
                   {cases[0].fPercent, cases[1].fPercent, cases[2].fPercent});
    const std::vector<const tEntry*> requests = mRequests(fBattle);
    ASSERT_EQ(requests.size(), 3u);  // a computer team 0 requests nothing
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(requests[i]->mNumber("valueBudget"), cases[i].fBudget) << cases[i].fPercent;
        EXPECT_EQ(requests[i]->mNumber("minHullClass"), 3);
        EXPECT_EQ(requests[i]->mNumber("maxHullClass"), 4);
    }
}

// Without a request the mission takes the Space map; a variant the host asks for takes precedence.
TEST_F(PicketSetup, MapVariantIsTheSpaceMapUnlessTheHostAsksForAnother)
{
    const struct {
        std::int32_t fRequest;
        const char* fName;
    } cases[] = {{-1, "PicketMission Space Map"}, {7, "PicketMission Nebula1 Map"}};
    for (const auto& c : cases) {
        tMissionSetup setup;
        setup.fAuthority = 1;
        setup.fMapRequest = c.fRequest;
        fBattle.fSession.mSetup(setup);
        EXPECT_EQ(setup.fMapName.mStr(), c.fName);
    }
}

// Operation 19 answers whether a ship object was created: a refused request is no success and a
// shuttle (hull class 0) no failure.
TEST_F(PicketSetup, ShipRecordResultTellsWhetherAShipWasCreated)
{
    tMissionSetup setup;
    setup.fAuthority = 1;
    fBattle.fSession.mSetup(setup);
    tTeamRecord team;
    team.fTeamIndex = 0;
    team.fHuman = 1;
    team.fClassID = fBattle.fSpec->fTeamSpecs[0]->fClassKey;
    fBattle.fSession.mAddTeam(team);
    tShipRecord record;
    record.fTeamIndex = 0;
    record.fHullClass = 0;
    fBattle.fSession.mResponder().mQueueCreateAnswer({0, 20, "Shuttle"});
    EXPECT_TRUE(fBattle.fSession.mAddShip(record));
    fBattle.fSession.mResponder().mQueueCreateAnswer({-1, 0, ""});
    record.fHullClass = 7;
    EXPECT_FALSE(fBattle.fSession.mAddShip(record));
}

std::vector<std::string> mBlock(const std::vector<std::string>& lines, std::int32_t slot)
{
    return std::vector<std::string>(lines.begin() + slot * 27, lines.begin() + slot * 27 + 27);
}

// A computer team 0 creates no ship: each record still takes an identifier and writes hull class
// -1 into its slot. A team's seventh record takes identifier 6t + 6, which is no slot of its own.
TEST_F(PicketSetup, RecordsOutsideTheTeamsSlotsLeaveOtherTeamsAlone)
{
    std::vector<tShipPlan> seven(7, tShipPlan{"Frigate", 3, 60, ""});
    fBattle.mSetUp(
        {{0, 0, false, {{"any", 8, 100, ""}}}, {1, 0, true, seven}, {3, 1, false, {{"any", 4, 50, ""}}}},
        {100});
    ASSERT_TRUE(fBattle.fSession.mUnload());
    const std::vector<std::string> lines = nMissionTest::mReadLines("PicketMission log.txt");
    ASSERT_EQ(lines.size(), 1017u);
    EXPECT_EQ(mBlock(lines, 0)[8], "\teClassTypes fHullClass:\t\t\t-1\tkNoClassType");
    EXPECT_EQ(mBlock(lines, 0)[24], "\teShipStatus fShipStatus:\t\t1\tkUndefined");
    // Team 1's first three ships are recorded, the next three only carry their hull class.
    for (std::int32_t slot = 6; slot < 12; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        EXPECT_EQ(mBlock(lines, slot)[8], "\teClassTypes fHullClass:\t\t\t3\tkClassFrigate");
        EXPECT_EQ(mBlock(lines, slot)[24], slot < 9 ? "\teShipStatus fShipStatus:\t\t2\tkShipCreated"
                                                    : "\teShipStatus fShipStatus:\t\t1\tkUndefined");
    }
    // The seventh ship (identifier 12) did not touch team 2's first slot.
    EXPECT_EQ(mBlock(lines, 12)[8], "\teClassTypes fHullClass:\t\t\t-1\tkNoClassType");
}

}  // namespace
