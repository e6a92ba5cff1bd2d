// The squadron builds' victory: immediate team ends, the recount after every loss, the capture
// bonus and the five levels.
#include "SquadronVictory.h"

#include "FrontMission.h"
#include "SquadronMission.h"
#include "SquadronWorld.h"

#include "Actor/ActorRegistry.h"
#include "ClassRegistry/ClassAllocator.h"
#include "Codes/Codes.h"
#include "Interface/ScriptInterface.h"
#include "Ship/ShipInfo.h"
#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"

// Turns ship losses into team ends and, at the end, into a level for each team. CreateBaseVictory
// ties a condition to its team, and registration gives that condition its single state. The
// state's ship events first settle the team that lost the ship and then have the shared
// tSquadronWorld recount both sides. What the events leave in that world, teams out of play and
// captured losses, is what mGetResult later reads.
REGISTER_CLASS_ALLOCATOR(nSquadron::tBaseVictory);

namespace nSquadron {

namespace {

constexpr float kFirstRecount = 10.0f;
constexpr double kClearWinRatio = 2.0;

tTeamInfo* mTeam(std::int32_t index)
{
    tTeamRoster* roster = gScriptInterface.mGetRoster();
    return roster ? roster->mGetTeam(index) : nullptr;
}

}  // namespace

void CreateBaseVictory(tTeamInfo& team)
{
    auto* victory = new tBaseVictory(&team);
    team.mSetVictory(victory);
    tActorRegistry::mRegister(victory, -1);
}

void tBaseVictory::mOnRegistered()
{
    const tFrontMission* battle = FrontBattle();
    if (!battle) {
        return;
    }
    auto* state = new tBaseVictoryState(battle->mValues().fLevelValues);
    // A refused state has no other holder, so it is deleted here, and the condition must not
    // change to it.
    if (!mAddVictoryState(state)) {
        delete state;
        return;
    }
    mChangeState<tBaseVictoryState>();
}

tBaseVictoryState::tBaseVictoryState(const std::array<std::int32_t, kLevels>& levelValues)
    : tChildActorVictoryState(levelValues[0], levelValues[1], levelValues[2], levelValues[3], levelValues[4],
                              0)
{
}

tTeamInfo* tBaseVictoryState::mConditionTeam() const
{
    return fOwnerT ? fOwnerT->mGetTeam() : nullptr;
}

void tBaseVictoryState::mOnEnter()
{
    // Losses start the other recounts, so this timer covers a side that has no active ship from
    // the beginning and therefore never loses one.
    mRequestTimer(kTimerKindDefault, kRecountTimer, kFirstRecount);
}

void tBaseVictoryState::mEndIfOut(std::int32_t index, std::int32_t reason)
{
    tTeamInfo* team = mTeam(index);
    tSquadronWorld* world = SquadronBattleWorld();
    // A missing team counts as nothing to end, which also covers a missing roster because mTeam
    // returns null for both.
    if (!team || !world || team->mCountActiveOwnedShips() != 0) {
        return;
    }
    // Play is cleared even for a team that already has a result, since the rating depends on this
    // flag and not on the end reason.
    world->mSetTeamInPlay(index, false);
    if (team->mGetResult() == 0) {
        gScriptInterface.mSetTeamResult(index, reason);
    }
}

void tBaseVictoryState::mOnShipGone(const tShipInfo* ship, std::int32_t reason)
{
    if (!ship) {
        return;
    }
    const std::int32_t owner = ship->mGetOwnerTeam();
    if (!mTeam(owner)) {
        return;
    }
    mEndIfOut(owner, reason);
    if (tSquadronWorld* world = SquadronBattleWorld()) {
        world->mRecount();
    }
}

void tBaseVictoryState::mOnShipDestroyed(tShipInfo* ship)
{
    mOnShipGone(ship, kEndShipsDestroyed);
}

void tBaseVictoryState::mOnShipDisengaged(tShipInfo* ship)
{
    mOnShipGone(ship, kEndShipsDisengaged);
}

void tBaseVictoryState::mOnShipCaptured(tShipInfo* ship)
{
    const tFrontMission* battle = FrontBattle();
    tSquadronWorld* world = SquadronBattleWorld();
    if (!ship || !battle || !world) {
        return;
    }
    const tTeamInfo* own = mConditionTeam();
    // By now the owner is the captor and the start team is the loser. If team 0 takes a ship that
    // began with team 3, only team 0's condition adds the bonus, while team 3 gets the captured
    // mark.
    if (own && ship->mGetOwnerTeam() == own->mGetIndex()) {
        mAddToAllLevels(battle->mValues().fCaptureBonus);
    }
    const std::int32_t loser = ship->mGetStartTeam();
    if (mTeam(loser)) {
        // Marked before the team may end, so that a team whose last ship is captured is rated
        // for that captured loss too.
        world->mMarkLostShipToCapture(loser);
        mEndIfOut(loser, kEndShipsCaptured);
    }
    world->mRecount();
}

void tBaseVictoryState::mOnAuthorityGranted()
{
    tSquadronWorld* world = SquadronBattleWorld();
    const tTeamInfo* own = mConditionTeam();
    // Limited to team 0's condition so that one grant of authority does not start a recount from
    // every team's condition.
    if (world && world->mGetBuild() == eSquadronBuild::kSquadronAction && own && own->mGetIndex() == 0) {
        world->mRecount();
    }
}

void tBaseVictoryState::mOnTimer(std::int32_t timerID)
{
    tSquadronWorld* world = SquadronBattleWorld();
    if (timerID == kRecountTimer && world) {
        world->mRecount();
    }
}

std::int32_t tBaseVictoryState::mGetResult(std::int32_t team)
{
    const tSquadronWorld* world = SquadronBattleWorld();
    if (!world) {
        return 3;
    }
    const std::int32_t attackShips = world->mGetAttackHostShips();
    const std::int32_t defendShips = world->mGetDefendHostShips();
    double ratio = 0.0;
    if (attackShips > 0 && defendShips > 0) {
        // The ratio is enemy host ships over the team's own, in whole numbers; truncation cannot
        // move a result across 2. With 5 attackers and 2 defenders, a defend team gets 2 and an
        // attack team 0. It stays 0 when either side has none.
        ratio =
            world->mGetLayout().mIsDefendSide(team) ? attackShips / defendShips : defendShips / attackShips;
    }
    // Being in play outranks a captured loss: such a team gets 0 or 1 whatever it lost, and the
    // capture mark only separates 4 from 3 for teams that are out.
    if (world->mIsTeamInPlay(team)) {
        return ratio >= kClearWinRatio ? 0 : 1;
    }
    return world->mHasLostShipToCapture(team) ? 4 : 3;
}

std::int32_t tBaseVictoryState::mCountOwnShips(const tTeamInfo* team) const
{
    return team ? team->mCountOwnedShipsInPlay() : 0;
}

}  // namespace nSquadron
