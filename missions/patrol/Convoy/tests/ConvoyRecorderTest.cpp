// The convoy raid's referee: statuses, the end check's counts, the objectives from the freighters,
// the scores of every team, and the report file's sections and ship blocks.
#include "MissionStatistics.h"
#include "ShipStatistics.h"

#include "Ship/ShipInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A ship as the framework knows it, and the recorder with a record for each.
struct tBattle {
    // Race 0 and hull class 2 are what the report prints as Velmari and Freighter. The ship number
    // depends on the team alone, so two ships of one team share it; that does no harm here because
    // records are looked up by the ship's address.
    tShipInfo* mShip(std::int32_t owner, std::int32_t bpv, bool human = false, std::int32_t customID = 0)
    {
        fShips.push_back(std::make_unique<tShipInfo>());
        // Taken from the unique_ptr, so it stays valid when the vector grows: only the owning
        // pointers move, not the ships.
        tShipInfo* ship = fShips.back().get();
        ship->mInit(owner, 0, owner * kShipIDStride + 1, 0, customID, "", 0, 0, -1, -1, 0);
        tShipStatistics::tStartValues start;
        start.fRace = 0;
        start.fHullClass = 2;
        start.fCustomID = customID;
        start.fBPV = bpv;
        start.fOwner = owner;
        start.fOriginallyHuman = human;
        fRecorder.mAppend(new tShipStatistics(ship, start));
        return ship;
    }
    // Gives null once the ship is destroyed, because the record then lets go of it. A test that
    // wants to look at such a record must fetch it beforehand.
    tShipStatistics* mRecord(tShipInfo* ship) { return fRecorder.mFindShip(ship); }

    // Declared before the recorder and therefore destroyed after it, so the ships still exist
    // while the recorder and its records are taken down. ANewBattleForgetsThePreviousShips clears
    // this list by hand to try the opposite order.
    std::vector<std::unique_ptr<tShipInfo>> fShips;
    tMissionStatistics fRecorder;
};

TEST(ConvoyRecorder, CapturedShipsCountForNobodyUntilTakenBack)
{
    tBattle battle;
    tShipInfo* freighter = battle.mShip(4, 50);
    battle.mShip(0, 100);
    // The new owner has to be set before the capture is recorded. The recorder is told kCaptured
    // both here and when the ship is taken back, and the ship's owner at that moment decides
    // whether the status becomes kCaptured or returns to kCreated.
    freighter->mSetOwnerTeam(0);
    EXPECT_TRUE(battle.fRecorder.mRecordStatus(freighter, tShipStatistics::kCaptured));
    EXPECT_EQ(battle.mRecord(freighter)->mGetStatus(), tShipStatistics::kCaptured);
    EXPECT_TRUE(battle.fRecorder.mCountSides());  // the defenders have nothing in play
    // Team 0 owns two ships now, its own and the prize, but the prize does not count for it; nor
    // does it count for team 4, which lost it.
    EXPECT_EQ(battle.fRecorder.mGetShipsRemaining(0), 1);
    EXPECT_EQ(battle.fRecorder.mGetShipsRemaining(4), 0);
    freighter->mSetOwnerTeam(4);
    battle.fRecorder.mRecordStatus(freighter, tShipStatistics::kCaptured);
    EXPECT_EQ(battle.mRecord(freighter)->mGetStatus(), tShipStatistics::kCreated);
    // With the freighter back, both sides have a ship in play and the battle goes on.
    EXPECT_FALSE(battle.fRecorder.mCountSides());
    EXPECT_EQ(battle.fRecorder.mGetTeamsLeft(1), 1);
}

TEST(ConvoyRecorder, StatusWithoutRecordAndDestruction)
{
    tBattle battle;
    tShipInfo stranger;
    // A ship without a record is refused with false, and nothing else happens.
    EXPECT_FALSE(battle.fRecorder.mRecordStatus(&stranger, tShipStatistics::kDestroyed));
    tShipInfo* ship = battle.mShip(1, 80);
    battle.fRecorder.mRecordStatus(ship, tShipStatistics::kInternalDamage);
    // Internal damage is a flag beside the status and not a status of its own, so the ship still
    // counts as created.
    EXPECT_TRUE(battle.mRecord(ship)->mHasInternalDamage());
    EXPECT_EQ(battle.mRecord(ship)->mGetStatus(), tShipStatistics::kCreated);
    // Fetched before the destruction, since afterwards the ship's address no longer leads to the
    // record.
    tShipStatistics* record = battle.mRecord(ship);
    battle.fRecorder.mRecordStatus(ship, tShipStatistics::kDestroyed);
    EXPECT_EQ(record->mGetShip(), nullptr);
    EXPECT_EQ(record->mGetStatus(), tShipStatistics::kDestroyed);
}

TEST(ConvoyRecorder, ObjectivesFromTheFreighters)
{
    struct tCase {
        std::int32_t fDestroyed, fDisengaged, fInPlay;
        bool fAttackersPrimary, fDefendersPrimary;
    };
    // A side needs more than half of the freighters. With four, three destroyed give the attackers
    // their objective and three survivors give it to the defenders, whether these are in play or
    // disengaged; two of each give it to nobody. Without freighters there is no majority either
    // way.
    const tCase cases[] = {
        {2, 0, 2, false, false},                          // exactly half: neither
        {3, 0, 1, true, false},  {1, 1, 2, false, true},  // a disengaged freighter survives
        {0, 0, 0, false, false},                          // no freighter at all
        {4, 0, 0, true, false},
    };
    for (const tCase& c : cases) {
        tBattle battle;
        for (std::int32_t i = 0; i < c.fDestroyed; ++i) {
            battle.fRecorder.mRecordStatus(battle.mShip(4, 40), tShipStatistics::kDestroyed);
        }
        for (std::int32_t i = 0; i < c.fDisengaged; ++i) {
            battle.fRecorder.mRecordStatus(battle.mShip(4, 40), tShipStatistics::kDisengaged);
        }
        for (std::int32_t i = 0; i < c.fInPlay; ++i) {
            battle.mShip(4, 40);
        }
        // Gives the attackers a ship, so that the defenders' secondary objective has something
        // left to destroy and must fail.
        battle.mShip(0, 100);
        // The sides are counted before the objectives are set. Without these calls the freighter
        // total would stay at 0, as ReportOfABattleNeverDecided shows.
        battle.fRecorder.mCountSides();
        battle.fRecorder.mSetObjectives();
        // The two numbers printed on failure name the case: 31 means three freighters destroyed
        // and one in play.
        EXPECT_EQ(battle.fRecorder.mIsPrimaryComplete(0), c.fAttackersPrimary) << c.fDestroyed << c.fInPlay;
        EXPECT_EQ(battle.fRecorder.mIsPrimaryComplete(1), c.fDefendersPrimary) << c.fDestroyed << c.fInPlay;
        EXPECT_EQ(battle.fRecorder.mGetFreightersTotal(), c.fDestroyed + c.fDisengaged + c.fInPlay);
        // Escorts 1, 3 and 5 have no ship: the attackers' secondary; attacker 0 has one.
        EXPECT_TRUE(battle.fRecorder.mIsSecondaryComplete(0));
        EXPECT_FALSE(battle.fRecorder.mIsSecondaryComplete(1));
    }
}

TEST(ConvoyRecorder, ScoresEveryTeamAcrossTheSides)
{
    tBattle battle;
    // A human attacker of BPV 100 destroyed: its team loses 100, every other slot gains 500.
    battle.fRecorder.mRecordStatus(battle.mShip(0, 100, true), tShipStatistics::kDestroyed);
    // A computer escort of BPV 120 captured: 240 for the attackers and the slots without a side.
    tShipInfo* escort = battle.mShip(1, 120);
    // Again the owner changes first, so that the recorder sees a ship that really is in other
    // hands.
    escort->mSetOwnerTeam(2);
    battle.fRecorder.mRecordStatus(escort, tShipStatistics::kCaptured);
    battle.fRecorder.mScoreEnd();
    // 140: the loss of its own ship costs 100, and the captured escort brings twice its value, 2 *
    // 120.
    EXPECT_EQ(battle.fRecorder.mGetBonusPrestige(0), -100 + 240);
    // Team 2 is on team 0's side. It gains nothing from the loss of that ship, and it does not pay
    // for it either.
    EXPECT_EQ(battle.fRecorder.mGetBonusPrestige(2), 240);
    // 260: five times the 100 points of the human ship, less the 240 for its own captured escort.
    EXPECT_EQ(battle.fRecorder.mGetBonusPrestige(1), 500 - 240);
    // Team 4 shares the escort's side, so the capture leaves it untouched and the 500 remain.
    EXPECT_EQ(battle.fRecorder.mGetBonusPrestige(4), 500);
    EXPECT_EQ(battle.fRecorder.mGetBonusPrestige(7), 500 + 240);
    // The medal goes to slots that gained from the destroyed human ship, even to slot 12, which
    // has no side. Team 0 gained only from a computer ship and gets none.
    EXPECT_EQ(battle.fRecorder.mGetMedal(1), 0x80);
    EXPECT_EQ(battle.fRecorder.mGetMedal(12), 0x80);
    EXPECT_EQ(battle.fRecorder.mGetMedal(0), 0);
    // Scoring again gives the same table.
    battle.fRecorder.mScoreEnd();
    EXPECT_EQ(battle.fRecorder.mGetBonusPrestige(7), 740);
}

TEST(ConvoyRecorder, DamageAndInternalsOfShipsInPlay)
{
    struct tCase {
        float fDamage;
        bool fInternal;
        std::int32_t fWorth;
    };
    // With a value of 101, damage above 50 is worth half, 50.5 cut to 50, and internal damage a
    // tenth, 10.1 cut to 10. Exactly 50 is not enough. The last case has both and gives 50, not
    // 60, so the two are not added together.
    const tCase cases[] = {{50.0f, false, 0}, {50.5f, false, 50}, {20.0f, true, 10}, {75.0f, true, 50}};
    for (const tCase& c : cases) {
        tBattle battle;
        tShipInfo* ship = battle.mShip(3, 101);
        tShipStatistics* record = battle.mRecord(ship);
        record->mSetEndDamage(c.fDamage);
        record->mSetInternalDamage(c.fInternal);
        battle.fRecorder.mScoreEnd();
        EXPECT_EQ(record->mGetBonusWorth(), c.fWorth) << c.fDamage;
    }
}

TEST(ConvoyRecorder, ReportOfABattleNeverDecided)
{
    tBattle battle;
    // Custom ID 24 is the first of the fifth group of six, hence kFreighterShip1 in the block
    // below.
    tShipInfo* ship = battle.mShip(4, 45, false, 24);
    std::ostringstream out;
    battle.fRecorder.mWriteReport(out);
    const std::string text = out.str();
    // The recorder holds one freighter, yet the totals are 0: appending a record does not count
    // it, and neither the sides nor the objectives were worked out.
    const std::string head = "Mission Statistics for Sortie03.\n\n"
                             "Total number of freighters : 0\n\n"
                             "Number of freighters survived : 0\n\n"
                             "Side number 0 : \n"
                             "  Teams left - 0 \n"
                             "  Primary objective:    Failed\n"
                             "  Secondary objective:  Failed\n"
                             "Side number 1 : \n"
                             "  Teams left - 0 \n"
                             "  Primary objective:    Failed\n"
                             "  Secondary objective:  Failed\n"
                             "\nSTATS FOR EACH TEAM: \n"
                             "Team 0 : \n"
                             "  Ships left : 0\n"
                             "  Bonus prestige awarded: 0\n";
    EXPECT_EQ(text.substr(0, head.size()), head);
    // Team 19 is the last of twenty, so its lines must lead straight into the ship section.
    EXPECT_NE(
        text.find("Team 19 : \n  Ships left : 0\n  Bonus prestige awarded: 0\n\n\nSTATS FOR EACH SHIP\n\n"),
        std::string::npos);
    // Taken from the function itself, so that the expected block fits any pointer size; the exact
    // form is checked at the end of the test.
    const std::string none = ReportAddress(nullptr);
    const std::string block = "Stats for this ship:\n"
                              "  Ship pointer: " +
                              ReportAddress(ship) +
                              "\n"
                              "  Race: Velmari\n"
                              "  Ship class: Freighter\n"
                              "  Class name: \n"
                              "  Custom ID: kFreighterShip1\n"
                              "  Ship name: \n"
                              "  Start damage: 0%\n"
                              "  End damage: 0%\n"
                              "  BPV: 45\n"
                              "  Team ID: kFreighterTeam\n"
                              "  Original team ID: kFreighterTeam\n"
                              "  Team pointer: " +
                              none +
                              "\n"
                              "  Human controlled: False\n"
                              "  Ship status: Created\n"
                              "  Internals taken: No\n"
                              "  Next ship pointer: " +
                              none +
                              "\n"
                              "  Previous ship pointer: " +
                              none +
                              "\n"
                              "  Bonus Prestige worth: 0\n"
                              "\n"
                              "End of results\n";
    // Fatal, because the subtraction below is unsigned and would wrap around for a shorter text.
    ASSERT_GE(text.size(), block.size());
    EXPECT_EQ(text.substr(text.size() - block.size()), block);
    // Two digits for each byte of a pointer, so 16 zeros where pointers have 8 bytes.
    EXPECT_EQ(none, "0x" + std::string(2 * sizeof(void*), '0'));
}

TEST(ConvoyRecorder, ShipBlockNames)
{
    struct tCase {
        std::int32_t fValue;
        const char* fCustom;
        const char* fTeam;
    };
    // Custom IDs run from 0 to 31 in groups of six: 29 is 4 * 6 + 5, the sixth freighter, and 31
    // is 5 * 6 + 1, the second QShip ship. -1 and 32 lie just outside and have no name.
    const tCase cases[] = {
        {5, "  Custom ID: kAttacker1Ship6", "  Team ID: kAttacker1Team"},
        {29, "  Custom ID: kFreighterShip6", "  Team ID: kTeam20"},
        {31, "  Custom ID: kQShipShip2", "  Team ID: kNoTeam"},
        {12, "  Custom ID: kAttacker2Ship1", "  Team ID: kNoTeam"},
        {-1, "  Custom ID: kNoCustomID", "  Team ID: kNoTeam"},
        {32, "  Custom ID: kNoCustomID", "  Team ID: kNoTeam"},
        {6, "  Custom ID: kDefender1Ship1", "  Team ID: kTeam7"},
    };
    for (const tCase& c : cases) {
        tShipStatistics::tStartValues start;
        start.fCustomID = c.fValue;
        // Owners without a name of their own are numbered from one, so 6 is printed as kTeam7 and
        // 19 as kTeam20. Owner 12 is expected to give kNoTeam, just like -1.
        start.fOwner = c.fValue == 5 ? 0 : c.fValue == 29 ? 19 : c.fValue == 6 ? 6 : c.fValue == 12 ? 12 : -1;
        // Race 18 and hull class 20 have no name and must come out as Unknown.
        start.fRace = 18;
        start.fHullClass = 20;
        // A record can be written without a ship, and its status is then Undefined.
        tShipStatistics record(nullptr, start);
        std::ostringstream out;
        WriteShipStatistics(out, record);
        const std::string text = out.str();
        // The line break belongs to the search, so that a longer name that merely begins the same
        // way does not match.
        EXPECT_NE(text.find(std::string(c.fCustom) + "\n"), std::string::npos) << c.fValue;
        EXPECT_NE(text.find(std::string(c.fTeam) + "\n"), std::string::npos) << c.fValue;
        EXPECT_NE(text.find("  Race: Unknown\n  Ship class: Unknown\n"), std::string::npos);
        EXPECT_NE(text.find("  Ship status: Undefined\n"), std::string::npos);
    }
}

TEST(ConvoyRecorder, ANewBattleForgetsThePreviousShips)
{
    tBattle battle;
    tShipInfo* ship = battle.mShip(0, 100);
    battle.fShips.clear();  // the mission goes with its ships
    // The pointer no longer leads to a ship and serves only as a value to look for; it must not be
    // dereferenced. Nothing is found, because the record let go of the ship when that was deleted.
    EXPECT_EQ(battle.fRecorder.mFindShip(ship), nullptr);
    // The record itself outlives its ship, which is what lets the report be written after the
    // mission has gone.
    EXPECT_EQ(battle.fRecorder.mGetFirstRecord()->mGetShip(), nullptr);
    // Dropping the records is the job of mBeginBattle; losing the ships alone does not do it.
    battle.fRecorder.mBeginBattle();
    EXPECT_EQ(battle.fRecorder.mGetFirstRecord(), nullptr);
    // The teams are read after mCountSides has run, so the number belongs to the empty new battle
    // and not to the last one.
    EXPECT_FALSE(battle.fRecorder.mCountSides() && battle.fRecorder.mGetTeamsLeft(0) != 0);
}

}  // namespace
