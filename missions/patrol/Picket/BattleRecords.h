// tBattleRecords: the patrol mission's ship-record table (one record per ship slot and one per
// team), with the strongest-ship pick, the orders, scoring, end reasons, voice cues and the log file.
#pragma once

#include "Script/BattleScope.h"

#include <cstdint>
#include <iosfwd>
#include <string>

class tShipInfo;
class tTeamInfo;
class tTeamRoster;

// The six teams of the patrol mission: 0 to 2 the player side, 3 to 5 the enemy side.
enum eTeamID : std::int32_t {
    kPlayerTeam = 0,
    kPlayerAlly1Team = 1,
    kPlayerAlly2Team = 2,
    kEnemyTeam = 3,
    kEnemyAlly1Team = 4,
    kEnemyAlly2Team = 5,
};

// Ship slots, six per team, team-major; a ship's slot is its custom identifier.
enum eCustomIDs : std::int32_t {
    kPlayerShip1 = 0,
    kPlayerShip2,
    kPlayerShip3,
    kPlayerShip4,
    kPlayerShip5,
    kPlayerShip6,
    kPlayerAlly1Ship1,
    kPlayerAlly1Ship2,
    kPlayerAlly1Ship3,
    kPlayerAlly1Ship4,
    kPlayerAlly1Ship5,
    kPlayerAlly1Ship6,
    kPlayerAlly2Ship1,
    kPlayerAlly2Ship2,
    kPlayerAlly2Ship3,
    kPlayerAlly2Ship4,
    kPlayerAlly2Ship5,
    kPlayerAlly2Ship6,
    kEnemyShip1,
    kEnemyShip2,
    kEnemyShip3,
    kEnemyShip4,
    kEnemyShip5,
    kEnemyShip6,
    kEnemyAlly1Ship1,
    kEnemyAlly1Ship2,
    kEnemyAlly1Ship3,
    kEnemyAlly1Ship4,
    kEnemyAlly1Ship5,
    kEnemyAlly1Ship6,
    kEnemyAlly2Ship1,
    kEnemyAlly2Ship2,
    kEnemyAlly2Ship3,
    kEnemyAlly2Ship4,
    kEnemyAlly2Ship5,
    kEnemyAlly2Ship6,
};

namespace nPicket {

constexpr std::int32_t kTeamCount = 6;
constexpr std::int32_t kShipsPerTeam = 6;
constexpr std::int32_t kNoSlot = 36;  // the empty slot: no ship
constexpr std::int32_t kSlotCount = 37;
constexpr std::int32_t kPlayerSideSlots = 18;  // slots 0 to 17; the enemy side has 18 to 35

// The value every attack, escort and order-7 order of the computer ships carries.
constexpr std::int32_t kOrderValue = 10;

// Medal bits, one per kind of loss inflicted on the other side.
constexpr std::int32_t kMedalInternal = 32;
constexpr std::int32_t kMedalDisengaged = 64;
constexpr std::int32_t kMedalDestroyed = 128;
constexpr std::int32_t kMedalCaptured = 256;

// A value truncated toward zero to int32; values beyond the range (and a value that is not a
// number) give the range's nearest end. Budgets and scores are products of values from the host.
std::int32_t mTruncate(double value);

constexpr bool mIsPatrolTeam(std::int32_t team)
{
    return team >= 0 && team < kTeamCount;
}
constexpr bool mIsPlayerSide(std::int32_t team)
{
    return team >= 0 && team <= 2;
}
constexpr bool mIsEnemySide(std::int32_t team)
{
    return team >= 3 && team <= 5;
}
// Whether a slot number lies among the team's own six slots.
constexpr bool mIsOwnSlot(std::int32_t team, std::int32_t slot)
{
    return mIsPatrolTeam(team) && slot >= team * kShipsPerTeam && slot < (team + 1) * kShipsPerTeam;
}

}  // namespace nPicket

// A record of one battle: every battle of a load begins it afresh, so the log written at unload
// holds the load's last battle (and says which when there were several).
class tBattleRecords final : public tBattleRecord {
public:
    // Every field at its initial value.
    tBattleRecords();
    // Writes the log file "PicketMission log.txt" in the current directory.
    ~tBattleRecords();

    // Back to the initial values.
    void mReset();
    void mBeginBattle() override { mReset(); }

    // The slot of a ship: its custom identifier when that lies among the six slots of the team that
    // created it, else kNoSlot (such a ship is not recorded).
    static std::int32_t mSlotOf(const tShipInfo* ship);

    void mRecordShip(const tShipInfo* ship, const tTeamInfo* team);
    void mSetHullClass(std::int32_t slot, std::int32_t hullClass);
    void mSetMaxSpareParts(const tShipInfo* ship, std::int32_t value);
    void mSetMaxMarines(const tShipInfo* ship, std::int32_t value);
    void mSetMaxSmallMines(const tShipInfo* ship, std::int32_t value);
    void mSetStartSpareParts(const tShipInfo* ship, std::int32_t value);
    void mSetStartMarines(const tShipInfo* ship, std::int32_t value);
    void mSetStartSmallMines(const tShipInfo* ship, std::int32_t value);
    std::int32_t mGetStartSpareParts(const tShipInfo* ship) const;
    std::int32_t mGetStartMarines(const tShipInfo* ship) const;
    std::int32_t mGetStartSmallMines(const tShipInfo* ship) const;
    void mSetEndSpareParts(const tShipInfo* ship, std::int32_t value);
    void mSetEndMarines(const tShipInfo* ship, std::int32_t value);
    void mSetEndSmallMines(const tShipInfo* ship, std::int32_t value);

    // Loss and damage updates of a ship's record.
    void mRecordDamage(const tShipInfo* ship);
    void mRecordDisengaged(const tShipInfo* ship);
    void mRecordCaptured(const tShipInfo* ship);
    void mRecordDestroyed(const tShipInfo* ship);

    // The end damage of every ship of the six teams.
    void mRefreshDamage();
    // Counts the ships in play of both sides; true when a side has none.
    bool mCountSides();

    // The strongest ship of each side: the highest value among the ships not yet lost.
    void mFindStrongest();
    std::int32_t mGetPlayerSideStrongest() const { return fPlayerSideStrongest; }
    std::int32_t mGetEnemySideStrongest() const { return fEnemySideStrongest; }
    // Orders for the computer-controlled ships: attack the other side's strongest ship, escort the
    // own side's.
    void mIssueOrders();
    // The ship with a slot's custom identifier in the list of the slot's team; none for kNoSlot.
    static tShipInfo* mShipOfSlot(const tTeamRoster& roster, std::int32_t slot);

    // The team's bonus prestige from the losses of both sides; may add medals. 0 for a team
    // outside 0..5.
    std::int32_t mScoreTeam(std::int32_t team);
    void mAddMedals(std::int32_t team, std::int32_t bits);
    std::int32_t mGetMedals(std::int32_t team) const;
    std::int32_t mGetBonusPrestige(std::int32_t team) const;

    // End reasons of the six teams from the last counts of both sides.
    void mAssignResults();
    // One damage voice clip for an attacker of that race (0 to 15).
    void mPlayVoiceCue(std::int32_t kind);

    // The whole table in the log file's format, opened by the battle it covers when the load played
    // several.
    void mWriteLog(std::ostream& out) const;
    // Writes the log anew to that file of the working folder, whole or not at all (the platform's
    // replacement); false when it could not, the earlier file then kept as it was.
    bool mWriteLogFile(const char* path) const;

    static constexpr const char* kLogFileName = "PicketMission log.txt";

    std::int32_t fPlayerSideInPlay;
    std::int32_t fEnemySideInPlay;
    std::int32_t fPlayerSideStrongest;
    std::int32_t fEnemySideStrongest;
    std::int32_t fMedals[nPicket::kTeamCount];
    std::int32_t fBonusPrestige[nPicket::kTeamCount];

    // The ship records, one entry per slot. Of the recorded ship and team the table keeps only the
    // text of their addresses, for the log ("0x00000000" for a slot never filled); it holds no
    // reference to either object. A slot is filled once fshipID holds its number.
    std::string fship[nPicket::kSlotCount];
    std::string fteam[nPicket::kSlotCount];
    std::int32_t fshipID[nPicket::kSlotCount];
    std::int32_t fStartOwner[nPicket::kSlotCount];
    std::int32_t fEndOwner[nPicket::kSlotCount];
    std::int32_t fBPV[nPicket::kSlotCount];
    std::int32_t fHullClass[nPicket::kSlotCount];
    float fStartDamagePercent[nPicket::kSlotCount];
    float fEndDamagePercent[nPicket::kSlotCount];
    std::int32_t fMaxSpareParts[nPicket::kSlotCount];
    std::int32_t fMaxMarines[nPicket::kSlotCount];
    std::int32_t fMaxSmall_Mines[nPicket::kSlotCount];
    std::int32_t fStartSpareParts[nPicket::kSlotCount];
    std::int32_t fStartMarines[nPicket::kSlotCount];
    std::int32_t fStartSmall_Mines[nPicket::kSlotCount];
    std::int32_t fEndSpareParts[nPicket::kSlotCount];
    std::int32_t fEndMarines[nPicket::kSlotCount];
    std::int32_t fEndSmall_Mines[nPicket::kSlotCount];
    std::int32_t fShipStatus[nPicket::kSlotCount];
    bool fOriginallyHumanControlled[nPicket::kSlotCount];

private:
    // Sets one column of a ship's slot; nothing for a ship without a slot.
    static void mSetColumn(std::int32_t (&column)[nPicket::kSlotCount], const tShipInfo* ship,
                           std::int32_t value);
    static std::int32_t mGetColumn(const std::int32_t (&column)[nPicket::kSlotCount], const tShipInfo* ship);
    // Whether a slot's ship has not been lost (created, or only damaged inside).
    bool mIsUnlost(std::int32_t slot) const;
    // Whether a ship was recorded in the slot.
    bool mIsFilled(std::int32_t slot) const { return fshipID[slot] != nPicket::kNoSlot; }
};

// The mission's one table, alive for the whole load and begun afresh by each battle.
extern tBattleRecords gBattleRecords;
