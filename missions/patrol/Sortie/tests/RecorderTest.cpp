// The recorder's bookkeeping: its list of records, the statuses it is told, the objectives, and
// the percentages of its scores.
#include "CampaignPercent.h"
#include "MissionStatistics.h"

#include "Ship/ShipInfo.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// When percent times value is a whole multiple of 100, the expected result is one below the
// quotient: 100 * 150 = 15000 gives 149, not 150. Other products are cut down as usual, so 50 *
// 101 = 5050 gives 50. A zero product stays 0 and does not become -1.
TEST(CampaignPercent, ExactHundredthsComeOutOneLower)
{
    struct tCase {
        std::int32_t fPercent, fValue, fExpected;
    };
    const tCase cases[] = {
        {100, 150, 149}, {76, 100, 75}, {10, 100, 9},    {200, 120, 239}, {25, 100, 24},
        {50, 101, 50},   {0, 500, 0},   {110, 120, 131}, {90, 0, 0},
    };
    for (const tCase& c : cases) {
        EXPECT_EQ(CampaignPercent(c.fPercent, c.fValue), c.fExpected) << c.fPercent << " % of " << c.fValue;
    }
}

// A ship as the framework knows it: owner, custom identifier and status bits.
struct tShipFixture {
    explicit tShipFixture(std::int32_t owner)
    {
        // The identifier is built from the owner, so fixtures of different teams get different
        // ones. Two fixtures of the same owner would share one.
        fShip.mInit(owner, 0, owner * kShipIDStride + 1, 0, 0, "", 0, 0, -1, -1, 0);
    }
    tShipInfo fShip;
};

// The record is made with new and handed to the recorder's list; the tests never delete it. The
// returned pointer is for inspection and must not be used after mBeginBattle, which empties the
// list.
tShipStatistics* mRecordFor(tMissionStatistics& recorder, tShipInfo& ship, std::int32_t owner)
{
    tShipStatistics::tStartValues start;
    start.fOwner = owner;
    start.fBPV = 100;
    auto* record = new tShipStatistics(&ship, start);
    recorder.mAppend(record);
    return record;
}

TEST(MissionStatistics, RecordsKeepTheirOrderAndAreFoundByShip)
{
    tMissionStatistics recorder;
    tShipFixture first(0), second(1);
    tShipStatistics* a = mRecordFor(recorder, first.fShip, 0);
    tShipStatistics* b = mRecordFor(recorder, second.fShip, 1);
    EXPECT_EQ(recorder.mGetFirstRecord(), a);
    EXPECT_EQ(a->mGetNext(), b);
    EXPECT_EQ(recorder.mFindShip(&second.fShip), b);
    // A destroyed ship leaves its record with a null ship, so a search for null has to find
    // nothing rather than such a record.
    EXPECT_EQ(recorder.mFindShip(nullptr), nullptr);
}

TEST(MissionStatistics, CapturesByTheOtherSideAndBack)
{
    tMissionStatistics recorder;
    tShipFixture ship(0);
    tShipStatistics* record = mRecordFor(recorder, ship.fShip, 0);

    // Sides follow the parity of the team index: team 0 is on side 0 and team 3 on side 1, so this
    // is a capture by the other side.
    ship.fShip.mSetOwnerTeam(3);
    recorder.mRecordStatus(&ship.fShip, tShipStatistics::kCaptured);
    EXPECT_EQ(record->mGetStatus(), tShipStatistics::kCaptured);
    EXPECT_EQ(record->mGetEndOwner(), 3);

    // Taken back by a team of its own side: in play again, or disengaged if it had left.
    ship.fShip.mSetOwnerTeam(4);
    // The same event is sent again, and the outcome turns on the new owner. Team 4 is even like
    // the original team 0, so the ship counts as recovered while the end owner still moves to 4.
    recorder.mRecordStatus(&ship.fShip, tShipStatistics::kCaptured);
    EXPECT_EQ(record->mGetStatus(), tShipStatistics::kCreated);
    EXPECT_EQ(record->mGetEndOwner(), 4);
    ship.fShip.mSetStatus(kShipDisengaged, eSwitch::kOn);
    ship.fShip.mSetOwnerTeam(2);
    recorder.mRecordStatus(&ship.fShip, tShipStatistics::kCaptured);
    EXPECT_EQ(record->mGetStatus(), tShipStatistics::kDisengaged);
}

TEST(MissionStatistics, CaptureByAnOwnerOutsideTheTeamsIsNotRecorded)
{
    tMissionStatistics recorder;
    tShipFixture ship(1);
    tShipStatistics* record = mRecordFor(recorder, ship.fShip, 1);
    // Teams run from 0 to 5, and these owners lie outside on both ends. 19 and -1 are odd, like
    // the record's own team 1, and 6 and 1000000 even, so neither parity may slip past the range
    // check. One record serves the whole loop because no pass may change it.
    for (std::int32_t owner : {6, 19, -1, 1000000}) {
        ship.fShip.mSetOwnerTeam(owner);
        recorder.mRecordStatus(&ship.fShip, tShipStatistics::kCaptured);
        EXPECT_EQ(record->mGetStatus(), tShipStatistics::kCreated) << owner;
        EXPECT_EQ(record->mGetEndOwner(), 1) << owner;
    }
}

TEST(MissionStatistics, DestructionDropsTheShipAndDamageIsKept)
{
    tMissionStatistics recorder;
    tShipFixture ship(2);
    tShipStatistics* record = mRecordFor(recorder, ship.fShip, 2);
    // Internal damage is a flag kept beside the status: reporting it leaves the ship at kCreated.
    recorder.mRecordStatus(&ship.fShip, tShipStatistics::kInternalDamage);
    EXPECT_TRUE(record->mHasInternalDamage());
    EXPECT_EQ(record->mGetStatus(), tShipStatistics::kCreated);
    recorder.mRecordStatus(&ship.fShip, 5);  // no status of the recorder
    EXPECT_EQ(record->mGetStatus(), tShipStatistics::kCreated);
    recorder.mRecordStatus(&ship.fShip, tShipStatistics::kDestroyed);
    EXPECT_EQ(record->mGetStatus(), tShipStatistics::kDestroyed);
    EXPECT_EQ(record->mGetShip(), nullptr);
    // The ship is gone: later events about it find no record.
    EXPECT_EQ(recorder.mFindShip(&ship.fShip), nullptr);
}

TEST(MissionStatistics, ANewBattleStartsFromNothingButTheCampaign)
{
    tMissionStatistics recorder;
    recorder.mSetTerrain(5);
    // Held by pointer so that the ship can be destroyed while the recorder and its record live on.
    auto ship = std::make_unique<tShipFixture>(0);
    mRecordFor(recorder, ship->fShip, 0);
    recorder.mSetObjectives();  // no team counted: both primaries complete
    // Proves that the flag was set, so that the false after mBeginBattle shows a reset and not a
    // flag that never changed.
    ASSERT_TRUE(recorder.mIsPrimaryComplete(0));
    ship.reset();  // the mission goes with its ships: the record follows none
    EXPECT_EQ(recorder.mGetFirstRecord()->mGetShip(), nullptr);
    recorder.mBeginBattle();
    EXPECT_EQ(recorder.mGetFirstRecord(), nullptr);
    EXPECT_FALSE(recorder.mIsPrimaryComplete(0));
    EXPECT_FALSE(recorder.mIsPrimaryComplete(1));
}

// Indexes outside the range give neutral answers instead of reading past a table: -1 for the side,
// 0 for the medal and false for an objective. Sides are 0 and 1 only, so 2 is already outside.
TEST(MissionStatistics, AccessorsOutsideTheTeamsAndSides)
{
    tMissionStatistics recorder;
    EXPECT_EQ(recorder.mGetTeamSide(0), 0);
    EXPECT_EQ(recorder.mGetTeamSide(5), 1);
    EXPECT_EQ(recorder.mGetTeamSide(6), -1);
    EXPECT_EQ(recorder.mGetTeamSide(-1), -1);
    EXPECT_EQ(recorder.mGetMedal(20), 0);
    EXPECT_FALSE(recorder.mIsPrimaryComplete(2));
    EXPECT_FALSE(recorder.mIsSecondaryComplete(-1));
}

}  // namespace
