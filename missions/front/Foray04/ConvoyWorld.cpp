// The convoy raid's counts and its end rule.
#include "ConvoyWorld.h"

#include "Interface/ScriptInterface.h"
#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"

#include <climits>

namespace {

// Keeps the running counts of one battle and decides when it is over and which side has won. The
// add, remove, escape and destroy calls move the counters one at a time. The recount then replaces
// the team and Q-ship counts with what the roster shows, tests the end rule and hands out the
// results. The freighter totals are not rebuilt from the roster, so an escape or a loss has to be
// reported before the recount that judges it.
constexpr std::int32_t kRaidSucceeds = 2;  // freighters lost for the raid to succeed

// Counts move by one and stop at the ends of their range.
void mRaise(std::int32_t& count)
{
    // Raising a signed count past INT32_MAX would be undefined behaviour, so a full count stays
    // where it is.
    if (count < INT32_MAX) {
        ++count;
    }
}
void mLower(std::int32_t& count)
{
    if (count > INT32_MIN) {
        --count;
    }
}

std::int32_t mShipsInPlay(const tTeamRoster& roster, std::int32_t team)
{
    // An empty slot counts as a team without ships, so the end rule needs no null checks of its
    // own.
    const tTeamInfo* info = roster.mGetTeam(team);
    return info ? info->mCountOwnedShipsInPlay() : 0;
}

}  // namespace

void tWorldConditions::mAddAttackTeam()
{
    mRaise(fAttackTeamsAlive);
    mRaise(fAttackTeamsCreated);
}

void tWorldConditions::mAddDefendTeam()
{
    mRaise(fDefendTeamsAlive);
    mRaise(fDefendTeamsCreated);
}

void tWorldConditions::mRemoveAttackTeam()
{
    mLower(fAttackTeamsAlive);
}

void tWorldConditions::mRemoveDefendTeam()
{
    mLower(fDefendTeamsAlive);
}

void tWorldConditions::mAddFreighter()
{
    mRaise(fFreightersCreated);
    mRaise(fFreightersAlive);
}

void tWorldConditions::mRemoveFreighter()
{
    mLower(fFreightersAlive);
}

void tWorldConditions::mFreighterEscaped()
{
    // The count of living freighters is lowered here, so a ship reported as escaped must not go
    // through mRemoveFreighter as well.
    mLower(fFreightersAlive);
    mRaise(fFreightersEscaped);
}

void tWorldConditions::mFreighterDestroyed()
{
    mLower(fFreightersAlive);
    mRaise(fFreightersDestroyed);
}

void tWorldConditions::mSetQShips(std::int32_t count)
{
    fQShipsPlanned = count;
    fQShipsAlive = count;
}

void tWorldConditions::mRemoveQShip()
{
    mLower(fQShipsAlive);
}

std::int32_t tWorldConditions::mFreightersLost() const
{
    if (fAttackTeamsAlive > 0) {
        const std::int64_t lost = static_cast<std::int64_t>(fFreightersCreated) - fFreightersEscaped;
        return lost > INT32_MAX ? INT32_MAX : lost < INT32_MIN ? INT32_MIN : static_cast<std::int32_t>(lost);
    }
    return fFreightersDestroyed;
}

void tWorldConditions::mRecount()
{
    tTeamRoster* roster = gScriptInterface.mGetRoster();
    if (!roster) {
        return;
    }
    // Reset only once there is a roster to count from; without one the earlier counts stay.
    fAttackTeamsAlive = 0;
    fDefendTeamsAlive = 0;
    fQShipsAlive = 0;
    if (mShipsInPlay(*roster, kEscortTeam) > 0) {
        ++fDefendTeamsAlive;
    }
    for (std::int32_t team = kFirstRaiderTeam; team <= kLastRaiderTeam; ++team) {
        if (mShipsInPlay(*roster, team) > 0) {
            ++fAttackTeamsAlive;
        }
    }
    const std::int32_t freightersInPlay = mShipsInPlay(*roster, kFreighterTeam);
    fQShipsAlive = mShipsInPlay(*roster, kQShipTeam);

    const bool convoyGone = freightersInPlay == 0 && fQShipsAlive == 0;
    // Losing the last raiding team ends the battle at once. Losing the escort ends it only when
    // the freighters and the Q-ships are gone too, or when no human raider is there to fight on.
    const bool over = fAttackTeamsAlive == 0 || (fDefendTeamsAlive == 0 && (convoyGone || !mIsHumanRaider()));
    if (!over) {
        return;
    }
    // Relies on the fAttackTeamsAlive recounted above. With 6 created, 2 escaped and 1 destroyed,
    // a living raiding team makes it 4 lost and a success; with no raiders left it is 1 lost and a
    // failure.
    const bool raidSucceeded = mFreightersLost() >= kRaidSucceeds;
    for (std::int32_t team = 0; team < fTeamSlotCount; ++team) {
        if (!roster->mGetTeam(team)) {
            continue;
        }
        const bool escort = team == kEscortTeam;
        // After a successful raid the escort compares true == true and gets kEndLost, while slots
        // 1 to 5 compare false and get kEndWon; a failed raid swaps both.
        gScriptInterface.mSetTeamResult(team, raidSucceeded == escort ? kEndLost : kEndWon);
    }
}
