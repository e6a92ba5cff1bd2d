// Start positions, losses and alive flags, start slots by side, and the end of a battle by sides.
#include "ArenaRecords.h"

#include "Codes/Codes.h"
#include "Interface/ScriptInterface.h"
#include "Interface/ShipRecord.h"
#include "Interface/TeamRecord.h"
#include "Ship/ShipInfo.h"
#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"

#include <vector>

namespace nArena {

namespace {

// Bookkeeping behind a battle by sides: start positions and slots are handed out from "taken"
// flags, losses and alive flags gather in a ledger, and the end functions turn those flags into
// team results through the script interface. The ledger checks its index, so a roster index of 6
// or more simply reads as not alive. The last-side check only reads the flags, so a caller has to
// clear a team's flag before running it.
constexpr std::int32_t kMaxDraws = 64;
constexpr std::int32_t kOtherSideSlot = 18;

}  // namespace

bool mInRecord(std::int32_t team)
{
    return team >= 0 && team < kRecordTeams;
}

std::int32_t tStartDraw::mTakeStartPosition(const tTeamRoster* roster)
{
    bool anyFree = false;
    for (std::uint8_t taken : fStartTaken) {
        anyFree = anyFree || taken == 0;
    }
    // Freeing all six before the draw guarantees that a free position exists, so the index used at
    // the end cannot still be -1. The seventh call is the first to start a new round.
    if (!anyFree) {
        for (std::uint8_t& taken : fStartTaken) {
            taken = 0;
        }
    }
    std::int32_t position = -1;
    // A null roster skips the draws, which leaves the choice to the scan below.
    for (std::int32_t draw = 0; roster && draw < kMaxDraws && position < 0; ++draw) {
        const std::int32_t r = roster->mRandom(0, kRecordTeams - 1);
        // The range test comes first because an answer outside 0..5 must not index the array.
        if (mInRecord(r) && fStartTaken[r] == 0) {
            position = r;
        }
    }
    for (std::int32_t r = 0; position < 0 && r < kRecordTeams; ++r) {
        if (fStartTaken[r] == 0) {
            position = r;
        }
    }
    fStartTaken[position] = 1;
    return position;
}

std::int32_t tSideLedger::mGetLosses(std::int32_t team) const
{
    return mInRecord(team) ? fLosses[team] : 0;
}

bool tSideLedger::mIsAlive(std::int32_t team) const
{
    return mInRecord(team) && fAlive[team] != 0;
}

void tSideLedger::mAddLoss(std::int32_t team)
{
    if (mInRecord(team)) {
        ++fLosses[team];
    }
}

void tSideLedger::mSetAlive(std::int32_t team, bool alive)
{
    if (mInRecord(team)) {
        fAlive[team] = alive ? 1 : 0;
    }
}

std::int32_t tSideSlots::mNextStartSlot(std::int32_t side)
{
    // Slot 18 is returned without being marked, so any number of such requests share it.
    if (side < 0 || side >= kSides) {
        return kOtherSideSlot;
    }
    for (std::int32_t k = 0; k < 2; ++k) {
        if (fSlotUsed[3 * side + k] == 0) {
            fSlotUsed[3 * side + k] = 1;
            return 3 * side + k;
        }
    }
    // The third slot is given without testing its flag, so it is shared once the first two are
    // gone: side 5 gets 15, 16, 17, then 17 again.
    fSlotUsed[3 * side + 2] = 1;
    return 3 * side + 2;
}

bool mSidesRemainIn(const tTeamRoster& roster, const tSideLedger& ledger)
{
    return mSidesRemain(roster, [&ledger](std::int32_t team) { return ledger.mIsAlive(team); });
}

void mEndAliveTeams(const tTeamRoster& roster, const tSideLedger& ledger)
{
    for (std::int32_t i = 0; i < tTeamRoster::kSlots; ++i) {
        // A team that is out gets no result here, unlike in mEndAllTeams.
        if (roster.mGetTeam(i) && ledger.mIsAlive(i)) {
            gScriptInterface.mSetTeamResult(i, kResultWon);
        }
    }
}

void mEndAllTeams(const tTeamRoster& roster, const tSideLedger& ledger, std::int32_t teamCount)
{
    std::int32_t treated = 0;
    // Gaps in the roster do not use up teamCount. With teams at 0, 2 and 5 and a count of 2, the
    // loop stops after team 2 and team 5 gets no result.
    for (std::int32_t i = 0; i < tTeamRoster::kSlots && treated < teamCount; ++i) {
        if (!roster.mGetTeam(i)) {
            continue;
        }
        ++treated;
        gScriptInterface.mSetTeamResult(i, ledger.mIsAlive(i) ? kResultWon : kResultLost);
    }
}

void mEndAllWhenOneSideLeft(const tSideLedger& ledger, std::int32_t teamCount)
{
    const tTeamRoster* roster = gScriptInterface.mGetRoster();
    // This also holds when nobody is alive; every team treated then ends as lost.
    if (roster && !mSidesRemainIn(*roster, ledger)) {
        mEndAllTeams(*roster, ledger, teamCount);
    }
}

bool mAddTeamBySide(tTeamRoster& roster, const tTeamRecord& record, const std::type_info& teamClass)
{
    if (record.fSide < 0 || record.fSide >= kSides || !mInRecord(record.fTeamIndex)) {
        return false;
    }
    return roster.mCreateTeam(record.fTeamIndex, record.fSide, record.fRace, record.fHuman != 0,
                              &teamClass) != nullptr;
}

tSideRelations mFreeForAllRelations()
{
    // The table is static because the returned struct only points at it.
    static const char* const kCodes[kSides * kSides] = {
        "AI", "WD", "WD", "WD", "WD", "WD",  //
        "WD", "AI", "WD", "WD", "WD", "WD",  //
        "WD", "WD", "AI", "WD", "WD", "WD",  //
        "WD", "WD", "WD", "AI", "WD", "WD",  //
        "WD", "WD", "WD", "WD", "AI", "WD",  //
        "WD", "WD", "WD", "WD", "WD", "AI",
    };
    return {kCodes, kSides};
}

void mLoadSideRelations(const tTeamRoster& roster)
{
    const tSideRelations relations = mFreeForAllRelations();
    roster.mLoadRelationsBySide(relations.fCodes, relations.fWidth);
}

std::int32_t mDebriefText(const tDebriefTexts& texts, std::int32_t level)
{
    switch (level) {
    case 0:
    case 1: return texts.fWinner;
    case 2: return texts.fDraw;
    case 3:
    case 4: return texts.fLoser;
    case -1: return texts.fLeft;
    default: return texts.fOther;
    }
}

void mSetDebrief(const tTeamInfo& team, const tDebriefTexts& texts, std::int32_t level)
{
    const std::int32_t text = mDebriefText(texts, level);
    // A negative text means the level has none, so the team's text stays as it was; level 5 in the
    // free-for-all set gives -1.
    if (text >= 0 && team.mGetRoster()) {
        team.mGetRoster()->mSetTeamText(team.mGetIndex(), text);
    }
}

bool mRequestRecordShip(tTeamInfo& team, const tShipRecord& record, tRequestedShip ship)
{
    // The request was passed by value, so replacing its design and name leaves the caller's copy
    // alone.
    ship.fDesign = record.fDesignName ? record.fDesignName : "";
    ship.fName = record.fShipName ? record.fShipName : "";
    return team.mRequestShips(ship) == 1;
}

void mStartFreeForAllTeam(tTeamInfo& team)
{
    const std::vector<tShipInfo*> ships = team.mGetShipList();
    // The empty test guards front(), since a team may start without ships.
    if (!ships.empty() && team.mIsHuman()) {
        ships.front()->mMakePlayerShip();
    }
    for (tShipInfo* ship : ships) {
        ship->mSubscribe(kEvShipDamaged);
    }
}

}  // namespace nArena
