// The pieces of the arena missions' mission-wide records: start positions drawn at random, losses
// and alive flags of team indexes 0..5, start slots handed out by side, and the last-side test
// and end of a battle by sides. Every accessor takes a team index and is guarded to 0..5.
#pragma once

#include "Team/RequestedShip.h"

#include <cstdint>
#include <typeinfo>

class tTeamRoster;
class tShipInfo;
class tTeamInfo;
struct tShipRecord;
struct tTeamRecord;

namespace nArena {

// Team indexes and sides a record holds: 0..5, the sides shown as the letters A to F.
constexpr std::int32_t kRecordTeams = 6;
constexpr std::int32_t kSides = 6;
// The end reasons the arena missions set.
constexpr std::int32_t kResultWon = 8;
constexpr std::int32_t kResultLost = 0x1000;

bool mInRecord(std::int32_t team);

// Six start positions 0..5, each taken once until all six are: then all are free again.
struct tStartDraw {
    std::uint8_t fStartTaken[kRecordTeams] = {};

    // Draws Random(0, 5) through the roster's random source until a free position comes up, marks
    // it taken and returns it. An answer outside 0..5 counts as taken; after 64 draws without a
    // free one (a host that never answers one) the first free position is taken.
    std::int32_t mTakeStartPosition(const tTeamRoster* roster);
};

// Counted losses and the alive flag of team indexes 0..5.
struct tSideLedger {
    std::int32_t fLosses[kRecordTeams] = {};
    std::uint8_t fAlive[kRecordTeams] = {1, 1, 1, 1, 1, 1};

    std::int32_t mGetLosses(std::int32_t team) const;  // 0 outside 0..5
    bool mIsAlive(std::int32_t team) const;            // false outside 0..5
    void mAddLoss(std::int32_t team);
    void mSetAlive(std::int32_t team, bool alive);
};

// Start slots by side: three neighbouring slots 3s, 3s + 1, 3s + 2 for side s in 0..5, and slot 18
// for any other side.
struct tSideSlots {
    std::uint8_t fSlotUsed[19] = {};

    // The first call for side s gives 3s, the second 3s + 1, every later one 3s + 2.
    std::int32_t mNextStartSlot(std::int32_t side);
};

// Whether the battle goes on: walks team indexes 0..19 holding the last existing alive team seen,
// and answers true as soon as an existing alive team stands on another side than it.
template <class tAlive>
bool mSidesRemain(const tTeamRoster& roster, const tAlive& isAlive);
bool mSidesRemainIn(const tTeamRoster& roster, const tSideLedger& ledger);

// Counting a loss of a free-for-all team: when team `charged` is a tTeam of the roster, is the
// state's own team and the ship is one of its first three (custom ids 200 to 202), its losses grow;
// once they reach the ships it requested it is shown text 5 as a card, ends with 4096, leaves the
// battle and the record's last-side check runs.
template <class tTeam, class tRecord>
void mCountLoss(tRecord& record, const tTeamRoster* roster, const tTeamInfo* stateTeam, const tShipInfo& ship,
                std::int32_t charged);
// A free-for-all team's level: 2 without such a team, 3 once it has lost every ship it requested,
// else 1.
template <class tTeam>
std::int32_t mLossLevel(const tSideLedger& ledger, const tTeamRoster* roster, std::int32_t team);

// The end of a battle by sides: every existing team that is alive ends with 8.
void mEndAliveTeams(const tTeamRoster& roster, const tSideLedger& ledger);
// The end that also tells the losers: for team indexes 0..19 in order, as long as fewer than
// `teamCount` existing teams have been treated, each existing team ends with 8 when it is alive,
// else with 4096.
void mEndAllTeams(const tTeamRoster& roster, const tSideLedger& ledger, std::int32_t teamCount);
// The last-side check of the missions that also tell the losers: when no two teams of the current
// roster still in the battle stand on different sides, mEndAllTeams.
void mEndAllWhenOneSideLeft(const tSideLedger& ledger, std::int32_t teamCount);

// Creates the team of a host record standing on a side 0..5 (class `teamClass`); a record with
// another side, or for a team index the records cannot hold (above 5), creates no team. True when
// a team was created.
bool mAddTeamBySide(tTeamRoster& roster, const tTeamRecord& record, const std::type_info& teamClass);

// The relations by side of a mission: an n x n table of two-letter codes, row the side of the
// team whose view it is.
struct tSideRelations {
    const char* const* fCodes;
    std::int32_t fWidth;
};
// The free-for-all table: "AI" within a side, "WD" across the six sides.
tSideRelations mFreeForAllRelations();
// Relations by side: every ordered pair of existing teams with a side, a team with itself
// included, "AI" on one side and "WD" across sides.
void mLoadSideRelations(const tTeamRoster& roster);

// The debrief text of the free-for-all missions by level: 0 or 1 the winner's, 2 the draw's, 3 or 4
// the loser's, -1 the text of a team that left; -1 (none) for any other level.
struct tDebriefTexts {
    std::int32_t fWinner;
    std::int32_t fDraw;
    std::int32_t fLoser;
    std::int32_t fLeft;
    std::int32_t fOther;  // any other level; -1 leaves the text as it is
};
constexpr tDebriefTexts kFreeForAllDebrief = {6, 9, 7, 8, -1};
std::int32_t mDebriefText(const tDebriefTexts& texts, std::int32_t level);
// The team's standing text for its debrief level, when the level has one.
void mSetDebrief(const tTeamInfo& team, const tDebriefTexts& texts, std::int32_t level);

// The ship of a host ship record, requested for the team as `ship` describes it, with the record's
// design name and ship name (each empty when the record has none). True when the host created it.
bool mRequestRecordShip(tTeamInfo& team, const tShipRecord& record, tRequestedShip ship);

// The free-for-all team start: the first ship of a human team becomes the player's ship, and every
// ship subscribes to ship-damaged events. The framework's start runs first.
void mStartFreeForAllTeam(tTeamInfo& team);

}  // namespace nArena

#include "ArenaRecords.inl"
