// The device chase's teams, ships, the taunt deadline, the device and its blast, team 0's victory
// and the mission's description.
#include "Duel08Mission.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Codes/Codes.h"
#include "Interface/MissionData.h"
#include "Interface/ScriptInterface.h"
#include "Team/TeamRoster.h"

#include <cmath>
#include <new>
#include <typeinfo>

// Plays a one-against-one duel through events: the ships, team 0 and its victory condition enter
// states that react to timers, hails, damage and losses. A hail choice is handled both by the
// Steadfast's state and by the victory state, and the Steadfast's destruction both by the
// Aurelis's state and by the victory state. The victory state notes what happened in flags, sends
// team 0's end result, and works out the level from the flags separately.
REGISTER_CLASS_ALLOCATOR(tAurelisTeam);
REGISTER_CLASS_ALLOCATOR(tSteadfastTeam);
REGISTER_CLASS_ALLOCATOR(tAurelisTeamShip);
REGISTER_CLASS_ALLOCATOR(tSteadfastTeamShip);
REGISTER_CLASS_ALLOCATOR(tAurelisTeamVictoryCondition);

tScript* CreateMissionScript()
{
    return new (std::nothrow) tDuel08;
}

namespace {

using nFilmDuel::kAurelisTeam;
using nFilmDuel::kSteadfastTeam;
// Has the same value as kDeadlineTimer, but this id is requested and tested in the Steadfast's
// ship state, the other in the victory state.
constexpr std::int32_t kMenuTimer = 1;
constexpr std::int32_t kDeadlineTimer = 1;
constexpr std::int32_t kWinTimer = 3;
// Team 0's menu for the Steadfast: level 0 offers "Surrender" and "Taunt", level 1 nothing.
constexpr std::int32_t kChoiceLevel = 0;
constexpr std::int32_t kSilentLevel = 1;

void mEndTeam0(std::int32_t result)
{
    gScriptInterface.mSetTeamResult(kAurelisTeam, result);
}

}  // namespace

namespace nDuel08 {

bool mInBlast(float distance)
{
    return std::isfinite(distance) && distance >= 0.0f && distance < kBlastRadius;
}

std::int32_t mChaseLevel(bool surrendered, bool enemyLost, bool ownLost)
{
    // Surrender outranks everything, so a Steadfast destroyed as well still gives 4. The Aurelis's
    // loss counts only once the Steadfast is destroyed: alone it gives 4, with the Steadfast's it
    // gives 2.
    if (surrendered || !enemyLost) {
        return 4;
    }
    return ownLost ? 2 : 1;
}

}  // namespace nDuel08

void tAurelisTeamShip::mOnStart()
{
    mSubscribe(kEvShipDamaged);
    nFilmDuel::mSetAurelisOfficers(*this, nDuel08::kFirstOfficer);
}

void tSteadfastTeamShip::mOnRegistered()
{
    EnterNewState<tSteadfastTeamShipInitialState>(*this);
    auto* seedfire = new tSteadfastTeamShipSeedfireState;
    // The state is added without being entered, ready for mOnShipDamaged to switch to. If it is
    // refused, it still belongs to this method and is deleted here.
    if (!mAddState(seedfire)) {
        delete seedfire;
    }
}

void tSteadfastTeamShip::mAfterRegistered()
{
    nFilmDuel::mAddHailOption(fRoster, kAurelisTeam, *this, kChoiceLevel, kSilentLevel,
                              nDuel08::kSurrenderOption, nDuel08::kSurrenderReply);
    nFilmDuel::mAddHailOption(fRoster, kAurelisTeam, *this, kChoiceLevel, kSilentLevel, nDuel08::kTauntOption,
                              nDuel08::kTauntReply);
    // Leaves the menu on the empty level, so neither option is offered until the ship state's menu
    // timer selects kChoiceLevel.
    nFilmDuel::mSetMenuLevel(fRoster, kAurelisTeam, *this, kSilentLevel);
}

void tAurelisTeamInitialState::mOnTimer(std::int32_t timerID)
{
    if (timerID == 0) {
        nFilmDuel::mShowRemark(fRoster, kAurelisTeam, nDuel08::kIntroText);
    }
}

void tAurelisTeamShipInitialState::mOnTimer(std::int32_t /*timerID*/)
{
    if (fOwnerT) {
        nFilmDuel::mSetDamagedStores(*fOwnerT, 20, 0.6f);
    }
}

void tAurelisTeamShipInitialState::mOnShipDestroyed(tShipInfo* ship)
{
    // Goes by the present owner, while the victory state goes by the starting team. The null test
    // must precede the distance query.
    if (fOwnerT && ship && ship != fOwnerT && ship->mGetOwnerTeam() == kSteadfastTeam &&
        nDuel08::mInBlast(fOwnerT->mQueryDistanceToShip(ship))) {
        fOwnerT->mSetStoresFlag(-1, 0, 0);
    }
}

void tSteadfastTeamShipInitialState::mOnTimer(std::int32_t timerID)
{
    if (!fOwnerT) {
        return;
    }
    if (timerID == 0) {
        nFilmDuel::mSetDamagedStores(*fOwnerT, 15, 0.4f);
        // Requested only when timer 0 has run, so the menu opens a quarter of a second after the
        // damaged stores are set.
        mRequestTimer(3, kMenuTimer, 0.25f);
    } else if (timerID == kMenuTimer) {
        fOwnerT->mSendValue8000(0);
        nFilmDuel::mSetMenuLevel(fRoster, kAurelisTeam, *fOwnerT, kChoiceLevel);
    }
}

void tSteadfastTeamShipInitialState::mOnHailChosen(tShipInfo* /*ship*/, std::int32_t option,
                                                   tShipInfo* /*other*/)
{
    if (option == nDuel08::kTauntOption && fOwnerT) {
        fOwnerT->mSendValue8000(31);
    }
}

void tSteadfastTeamShipInitialState::mOnShipDamaged(tShipInfo* ship, tShipInfo* /*attacker*/,
                                                    std::int32_t /*kind*/)
{
    // The owner is kept in a local because the state may be changed below, and the subscription at
    // the end still needs the ship. That subscription is made whether or not the hit was heavy.
    tSteadfastTeamShip* own = fOwnerT;
    if (!own) {
        return;
    }
    if (nFilmDuel::mIsHeavilyDamagedSteadfast(ship)) {
        nFilmDuel::mTurnRelation(fRoster, kAurelisTeam, kSteadfastTeam, kRelationAllied, kStanceI);
        nFilmDuel::mShowRemark(fRoster, kAurelisTeam, nDuel08::kEnergyBuildUp);
        own->mChangeState<tSteadfastTeamShipSeedfireState>();
    }
    own->mSubscribe(kEvShipDamaged);
}

// ---- Team 0's victory ------------------------------------------------------------------------------

void tAurelisTeamVictoryState::mOnEnter()
{
    // The clock starts when this state is entered, not when the menu opens, so the menu's delay
    // comes out of the 30 seconds.
    mRequestTimer(4, kDeadlineTimer, nDuel08::kTauntDeadline);
}

void tAurelisTeamVictoryState::mOnHailChosen(tShipInfo* /*ship*/, std::int32_t option, tShipInfo* /*other*/)
{
    if (option == nDuel08::kSurrenderOption) {
        // Set before the result is sent, so mGetResult already answers 4 if it is asked during
        // that call.
        fSurrendered = 1;
        mEndTeam0(kEndLost);
    } else if (option == nDuel08::kTauntOption) {
        fTaunted = 1;
    }
}

void tAurelisTeamVictoryState::mOnTimer(std::int32_t timerID)
{
    // Neither timer is cancelled; the flags decide when it fires. A taunt makes the deadline pass
    // without effect, and the Aurelis's loss does the same to the win.
    if (timerID == kDeadlineTimer && fTaunted == 0) {
        mEndTeam0(kEndLost);
    } else if (timerID == kWinTimer && fOwnLost == 0) {
        mEndTeam0(kEndWon);
    }
}

void tAurelisTeamVictoryState::mOnShipDestroyed(tShipInfo* ship)
{
    if (!ship) {
        return;
    }
    // Each side's one ship, told by the team that built it.
    if (ship->mGetStartTeam() == kAurelisTeam) {
        fOwnLost = 1;
        mEndTeam0(kEndLost);
    } else if (ship->mGetStartTeam() == kSteadfastTeam) {
        fEnemyLost = 1;
        // The win waits so that the blast can still claim the Aurelis. If the Steadfast dies at 20
        // s and the Aurelis at 21 s, fOwnLost is set, the timer at 23 s does nothing, and the
        // level is 2.
        mRequestTimer(4, kWinTimer, 3.0f);
    }
}

void tAurelisTeamVictoryState::mOnShipDisengaged(tShipInfo* ship)
{
    if (ship && ship->mGetStartTeam() == kAurelisTeam) {
        mEndTeam0(kEndLost);
    }
}

std::int32_t tAurelisTeamVictoryState::mGetResult(std::int32_t /*team*/)
{
    return nDuel08::mChaseLevel(fSurrendered != 0, fEnemyLost != 0, fOwnLost != 0);
}

// ---- The mission -----------------------------------------------------------------------------------

void tDuel08::mFillMissionSpec(tMissionSpec& spec)
{
    const nDefend::tDefendTeamSpec teams[2] = {
        nDefend::mDefendersSpec(typeid(tAurelisTeam), nDuel08::kNameText),
        nDefend::mComputerTeamSpec("Suprised Team", 1, typeid(tSteadfastTeam))};
    tMissionSpecValues values = nDefend::mSkirmishSpec(nDuel08::kNameText, 1);
    values.fSpecValue = 2;
    nDefend::mFillDefendSpec(*this, spec, values, teams, 2);
}
