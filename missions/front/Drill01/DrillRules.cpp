// The training patrol's rules on the foray template: its ship requests, ship starts, recount,
// victory-state changes and level rule.
#include "DrillRules.h"

#include "ForayClasses.h"
#include "ForayTeams.h"
#include "ForayVictory.h"

#include "Interface/ScriptInterface.h"
#include "Interface/ShipRecord.h"
#include "Ship/ShipInfo.h"
#include "Team/RequestedShip.h"
#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"

namespace {

// Steers a training battle from the handed-in ship records to the bonus and the final level. Human
// records become ship requests at once and raise a counter for their side, while computer records
// only leave a design key in the world object. The later computer requests read those counters and
// keys, so they depend on the records having been handled first. The rules and the recount share
// the world object: a granted authority over an enemy ship is stored there and can end the battle
// at a later recount.
constexpr std::int32_t kSorelian = 2;
constexpr std::int32_t kPardan = 3;
constexpr std::int32_t kThessk = 5;
constexpr std::int32_t kPlayerSlot = 0;
constexpr std::int32_t kPirateSlot = 6;
constexpr std::int32_t kDestroyedBonus = 60;
constexpr std::int32_t kCapturedBonus = 90;
constexpr std::int32_t kDisengagedBonus = 30;

tTeamRoster* mRoster()
{
    return gScriptInterface.mGetRoster();
}

const tTeamInfo* mTeam(std::int32_t index)
{
    const tTeamRoster* roster = mRoster();
    return roster ? roster->mGetTeam(index) : nullptr;
}

bool mHasActiveShip(const tTeamInfo* team)
{
    return team && team->mCountActiveOwnedShips() > 0;
}

const char* mTextOrEmpty(const char* text)
{
    return text ? text : "";
}

}  // namespace

// ---- tDrillWorld -----------------------------------------------------------------------------------

tDrillWorld::tDrillWorld(tMissionConfig& config)
    : tWorldConditions(kForayLayout, kPirateSlot), fConfig(config)
{
}

// A later key for the same slot replaces the earlier one, and a refused call leaves the stored key
// as it was.
bool tDrillWorld::mSetDesignKey(std::int32_t team, const char* key)
{
    if (team < 0 || team >= kTeams || !key) {
        return false;
    }
    fDesignKeys[team] = key;
    return true;
}

const std::string& tDrillWorld::mGetDesignKey(std::int32_t team) const
{
    // Static because the method returns a reference, which must stay valid after the call for a
    // slot outside the range.
    static const std::string kNone;
    return team >= 0 && team < kTeams ? fDesignKeys[team] : kNone;
}

// Counts teams with an active ship, not ships, and starts from zero at each call. Without a roster
// it changes nothing, not even the pirate flag.
void tDrillWorld::mRecount()
{
    tTeamRoster* roster = mRoster();
    if (!roster) {
        return;
    }
    std::int32_t attack = 0;
    std::int32_t defend = 0;
    std::int32_t humans = 0;
    for (std::int32_t slot = 0; slot < kTeams; ++slot) {
        const tTeamInfo* team = roster->mGetTeam(slot);
        if (!mHasActiveShip(team)) {
            continue;
        }
        (fLayout.mIsAttackSide(slot) ? attack : defend) += 1;
        humans += team->mIsHuman() ? 1 : 0;
    }
    fPirateActive = mHasActiveShip(roster->mGetTeam(kPirateSlot));
    std::int32_t reason = 0;
    // The order decides the overlaps. With both sides empty and no pirates this first test wins
    // and gives kEndWon; with pirates active the first two tests fail and the third gives
    // kEndLost.
    if (attack == 0 && !fPirateActive) {
        reason = kEndWon;
    } else if (defend == 0 && !fPirateActive) {
        reason = kEndLost;
    } else if ((attack == 0 && defend == 0) || humans == 0) {
        reason = kEndLost;
    } else if (fAuthorityGranted && humans < 2) {
        // Reached with exactly one human team left, since zero was caught by the test before.
        reason = kKitDraw;
    }
    if (reason == 0) {
        return;
    }
    // Every team present in slots 0 to 5 gets the same reason, including teams that have no ships
    // left.
    for (std::int32_t slot = 0; slot < kTeams; ++slot) {
        if (roster->mGetTeam(slot)) {
            fConfig.mRecordTeamResult(slot, reason);
        }
    }
}

// ---- tDrillRules -----------------------------------------------------------------------------------

tDrillRules::tDrillRules(tDrillWorld& world)
    : tForayRules({.fAttackLevels = {360, 300, 100, 0, -50},
                   .fDefendLevels = {360, 300, 50, 0, -50},
                   .fOpeningMode = kTextAnnouncement,
                   .fCaptureBonus = 30,
                   .fPirateBonus = 120,
                   .fGoneRecountDelay = 5.0f,
                   .fRecountAtOnce = true,
                   .fStrengthAdjustment = false}),
      fWorld(world)
{
}

// The result is true only when a ship was requested, so a computer team's record returns false
// even though its key was kept. The side's counter rises before the request and keeps its value if
// the request brings no ship.
bool tDrillRules::mAddTeamShip(tForayTeam& team, const tShipRecord* record)
{
    if (!record) {
        return false;
    }
    tDrillWorld& world = fWorld;
    if (!team.mIsHuman()) {
        world.mSetDesignKey(team.mGetIndex(), record->fDesignName);
        return false;
    }
    (team.mIsAttackSide() ? world.fHumanAttackShips : world.fHumanDefendShips) += 1;
    // A human ship leads its team (no fleet's) and leaves play when captured.
    return team.mRequestShips(
               {.fClass = team.mIsAttackSide() ? &typeid(tAttackTeamShip) : &typeid(tDefendTeamShip),
                .fDesign = mTextOrEmpty(record->fDesignName),
                .fStartSlot = ForayStartSlot(team.mGetRole()),
                .fRecordValue = -1,
                .fCustomID = world.fNextShipID++,
                .fName = mTextOrEmpty(record->fShipName),
                .fFlags = kShipFlagLead | kShipFlagRemoveWhenCaptured | kShipFlagWantsGroup}) > 0;
}

void tDrillRules::mCreateTeamShips(tForayTeam& team)
{
    tDrillWorld& world = fWorld;
    // One human ship on the enemy side is enough to stop the computer ships of both sides.
    if (team.mIsHuman() || world.fHumanAttackShips != 0 || !gScriptInterface.mHasAuthority()) {
        return;
    }
    const std::string& key = world.mGetDesignKey(team.mGetIndex());
    if (key.empty()) {
        return;
    }
    // With two human ships on the player's side, the kRoleAttack team requests two ships. If the
    // human ships took ids 950 and 951 and this team comes next, its ships get 952 and 953.
    const std::int32_t ships = team.mGetRole() == kRoleAttack && world.fHumanDefendShips > 1 ? 2 : 1;
    for (std::int32_t ship = 0; ship < ships; ++ship) {
        team.mRequestShips(
            {.fClass = team.mIsAttackSide() ? &typeid(tAttackTeamShip) : &typeid(tDefendTeamShip),
             .fDesign = key.c_str(),
             .fStartSlot = ForayStartSlot(team.mGetRole()),
             .fRecordValue = -1,
             .fCustomID = world.fNextShipID++,
             .fName = "",
             .fFlags = kShipFlagsFleet});
    }
}

// A ship whose owner team is not found counts like a computer's and needs authority.
bool tDrillRules::mWantsShipState(const tForayShip& ship) const
{
    const tTeamInfo* owner = mTeam(ship.mGetOwnerTeam());
    return (owner && owner->mIsHuman()) || gScriptInterface.mHasAuthority();
}

void tDrillRules::mOnShipStateEnter(tForayShip& ship)
{
    const tTeamInfo* owner = mTeam(ship.mGetOwnerTeam());
    if (owner && owner->mGetRace() == kSorelian && !owner->mIsHuman()) {
        ship.mOrder9(0);
        ship.mSetOrderOption(8, 0);
    }
    if (!ship.mIsAttackShip()) {
        return;
    }
    const tTeamInfo* player = mTeam(kPlayerSlot);
    const tDrillWorld& world = fWorld;
    // The race is read from slot 0, but the count covers the whole side: a second human ship on
    // any of its teams lifts the restriction.
    const bool lonePlayer = player && (player->mGetRace() == kPardan || player->mGetRace() == kThessk) &&
                            world.fHumanDefendShips == 1;
    if (lonePlayer && owner && !owner->mIsHuman() && world.fHumanAttackShips == 0) {
        ship.mSetOrderOption(1, 0);
        ship.mSetOrderOption(3, 0);
        ship.mSetSystem(1, 1);
        ship.mSetSystem(0, 1);
    }
}

void tDrillRules::mOnShipAuthorityGranted(tForayShip& ship)
{
    // Only enemy-side ships set the flag, and nothing here clears it again, so it holds for the
    // rest of this world object's life.
    if (ship.mIsAttackShip()) {
        fWorld.fAuthorityGranted = true;
    }
}

void tDrillRules::mOnVictoryEnter(tForayVictoryState& state)
{
    const tTeamInfo* team = state.mGetTeam();
    if (!team) {
        return;
    }
    // Looks at the enemy-side slots whichever side the state's own team is on.
    bool humanEnemy = false;
    for (std::int32_t slot : kForayLayout.fAttackTeams) {
        const tTeamInfo* other = mTeam(slot);
        humanEnemy = humanEnemy || (other && other->mIsHuman());
    }
    fWorld.fConfig.mEnterVictoryState(state, *team, humanEnemy);
}

void tDrillRules::mBeforeVictoryLoss(tForayVictoryState& state, tShipInfo& ship, eForayLoss loss)
{
    const std::int32_t owner = ship.mGetOwnerTeam();
    const tTeamInfo* ownerTeam = mTeam(owner);
    const std::int32_t own = state.mOwnIndex();
    // A captured ship no longer has its start team as owner and earns nothing when lost again. For
    // a state of slot 0, a human slot 4 ship still with its start team adds 60 when destroyed; one
    // from slot 2 adds nothing, being on the same side.
    if (owner != ship.mGetStartTeam() || !ownerTeam || !ownerTeam->mIsHuman() || own < 0 ||
        kForayLayout.mIsAttackSide(owner) == kForayLayout.mIsAttackSide(own)) {
        return;
    }
    state.mAddBonus(loss == eForayLoss::kDestroyed  ? kDestroyedBonus
                    : loss == eForayLoss::kCaptured ? kCapturedBonus
                                                    : kDisengagedBonus);
}

std::int32_t tDrillRules::mLevelOf(const tForayVictoryState& /*state*/, std::int32_t team) const
{
    const tTeamInfo* info = mTeam(team);
    if (!info) {
        return 2;
    }
    // Asks whether human ships were handed in for the enemy side, not whether they survive, so the
    // scale does not change as ships are lost.
    if (fWorld.fHumanAttackShips > 0) {
        return mHasActiveShip(info) ? 0 : 3;
    }
    return mHasActiveShip(info) ? 1 : 4;
}
