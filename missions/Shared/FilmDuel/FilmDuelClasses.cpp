// The film-duel classes whole: the teams, the two ships and their states, the device and the two
// victory states.
#include "FilmDuelClasses.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Codes/Codes.h"
#include "Interface/ScriptInterface.h"
#include "Team/TeamRoster.h"

// Runs the duel through hail menus, damage reports and timers. Each ship places one hail option on
// the opposing team's menu and keeps it silent until heavy damage on the Steadfast, which both
// ship states watch for, opens its level. Choosing the Seedfire option moves the Steadfast into a
// state added at registration, whose timer sets off the device. The two victory states record
// destroyed ships separately, each reports a result for its own team only, and both use a delay so
// that the loss of the second ship can still count.
REGISTER_CLASS_ALLOCATOR(tAurelisTeam);
REGISTER_CLASS_ALLOCATOR(tSteadfastTeam);
REGISTER_CLASS_ALLOCATOR(tAurelisTeamShip);
REGISTER_CLASS_ALLOCATOR(tSteadfastTeamShip);
REGISTER_CLASS_ALLOCATOR(tAurelisTeamVictoryCondition);
REGISTER_CLASS_ALLOCATOR(tSteadfastTeamVictoryCondition);

namespace {

using nFilmDuel::kAurelisTeam;
using nFilmDuel::kNoText;
using nFilmDuel::kSteadfastTeam;
// Used by both victory states: it confirms a win for the Aurelis but a loss for the Steadfast.
constexpr std::int32_t kWinTimer = 2;
constexpr float kWinDelay = 3.0f;
// The menu levels: the Aurelis's on team 1's menu (0 offers "Engage Seedfire"), the Steadfast's
// on team 0's (1 offers "Taunt"); level 2 offers nothing.
constexpr std::int32_t kSeedfireLevel = 0;
constexpr std::int32_t kTauntLevel = 1;
// Both the starting level of each menu and the next level of both options.
constexpr std::int32_t kSilentLevel = 2;

}  // namespace

namespace nFilmDuel {

// An enemy not destroyed gives 4 whatever happened to the own ship; with the enemy destroyed, 2 if
// both were lost and 1 if only the enemy was.
std::int32_t mAurelisLevel(bool enemyLost, bool ownLost)
{
    return !enemyLost ? 4 : ownLost ? 2 : 1;
}

// Destroying the enemy gives 0, or 1 if the own ship was lost too; otherwise 3 with the own ship
// not destroyed and 4 with it destroyed.
std::int32_t mSteadfastLevel(bool enemyLost, bool ownLost)
{
    if (enemyLost) {
        return ownLost ? 1 : 0;
    }
    return ownLost ? 4 : 3;
}

}  // namespace nFilmDuel

void tAurelisTeamShip::mAfterRegistered()
{
    nFilmDuel::mAddHailOption(fRoster, kSteadfastTeam, *this, kSeedfireLevel, kSilentLevel,
                              nFilmDuelTexts::kSeedfireOption, nFilmDuelTexts::kSeedfireReply);
    // The option sits at kSeedfireLevel while the menu starts at kSilentLevel, so it is not
    // offered until mHeavyDamageRule changes the level.
    nFilmDuel::mSetMenuLevel(fRoster, kSteadfastTeam, *this, kSilentLevel);
}

void tAurelisTeamShip::mOnStart()
{
    // The first subscription; mHeavyDamageRule renews it after each report.
    mSubscribe(kEvShipDamaged);
    nFilmDuel::mSetAurelisOfficers(*this, nFilmDuelTexts::kFirstOfficer);
}

void tSteadfastTeamShip::mOnRegistered()
{
    EnterNewState<tSteadfastTeamShipInitialState>(*this);
    // Only added, not entered: the initial state stays current until the Seedfire option is
    // chosen. When the state is refused, it still belongs to this method and must be deleted.
    auto* seedfire = new tSteadfastTeamShipSeedfireState;
    if (!mAddState(seedfire)) {
        delete seedfire;
    }
}

void tSteadfastTeamShip::mAfterRegistered()
{
    nFilmDuel::mAddHailOption(fRoster, kAurelisTeam, *this, kTauntLevel, kSilentLevel,
                              nFilmDuelTexts::kTauntOption, nFilmDuelTexts::kTauntReply);
    nFilmDuel::mSetMenuLevel(fRoster, kAurelisTeam, *this, kSilentLevel);
}

void tAurelisTeamInitialState::mOnTimer(std::int32_t timerID)
{
    if (timerID == 0) {
        nFilmDuel::mShowRemark(fRoster, kAurelisTeam, nFilmDuelTexts::kAurelisIntro);
    }
}

void tSteadfastTeamInitialState::mOnTimer(std::int32_t timerID)
{
    if (timerID == 0) {
        nFilmDuel::mShowRemark(fRoster, kSteadfastTeam, nFilmDuelTexts::kSteadfastIntro);
    }
}

// The timer ID is not looked at: any timer of this state sets the stores and officers.
void tAurelisTeamShipInitialState::mOnTimer(std::int32_t /*timerID*/)
{
    if (!fOwnerT) {
        return;
    }
    nFilmDuel::mSetDamagedStores(*fOwnerT, 14, 0.6f);
    // Item 0 takes its value 4 from the second row; item 5 is only named and keeps its value.
    const nFilmDuel::tOfficer officers[] = {{0, 4, kNoText}, {0, 4, 4}, {4, 5, 5},
                                            {2, 6, 5},       {1, 7, 5}, {5, 9, kNoText}};
    nFilmDuel::mSetOfficers(*fOwnerT, officers);
}

void tAurelisTeamShipInitialState::mOnShipDamaged(tShipInfo* ship, tShipInfo* /*attacker*/,
                                                  std::int32_t /*kind*/)
{
    // `ship` may be either duel ship, but only the Steadfast passes the rule's test. The level
    // opened belongs to the Aurelis's entry on team 1's menu.
    nFilmDuel::mHeavyDamageRule(fRoster, ship, fOwnerT, kSteadfastTeam, nFilmDuelTexts::kSeedfireReached,
                                kSteadfastTeam, kSeedfireLevel);
}

void tSteadfastTeamShipInitialState::mOnHailChosen(tShipInfo* /*ship*/, std::int32_t option,
                                                   tShipInfo* /*other*/)
{
    // The entry hangs on the Aurelis, yet the Steadfast's state acts on it, so the option number
    // alone decides.
    if (option == nFilmDuelTexts::kSeedfireOption && fOwnerT) {
        fOwnerT->mChangeState<tSteadfastTeamShipSeedfireState>();
    }
}

void tSteadfastTeamShipInitialState::mOnShipDamaged(tShipInfo* ship, tShipInfo* /*attacker*/,
                                                    std::int32_t /*kind*/)
{
    nFilmDuel::mHeavyDamageRule(fRoster, ship, fOwnerT, kAurelisTeam, nFilmDuelTexts::kEnergyBuildUp,
                                kAurelisTeam, kTauntLevel);
}

void tSteadfastTeamShipInitialState::mOnTimer(std::int32_t timerID)
{
    if (timerID != 0 || !fOwnerT) {
        return;
    }
    nFilmDuel::mSetDamagedStores(*fOwnerT, 10, 0.4f);
    // Only item 4 gets a value here; the other items are just named.
    const nFilmDuel::tOfficer officers[] = {
        {0, 10, kNoText}, {4, 11, 4}, {2, 12, kNoText}, {1, 13, kNoText}, {5, 15, kNoText}};
    nFilmDuel::mSetOfficers(*fOwnerT, officers);
}

// ---- The victory states: each ship told by the team that built it (one ship a team) ---------------

void tAurelisTeamVictoryState::mOnShipDestroyed(tShipInfo* ship)
{
    if (!ship) {
        return;
    }
    if (ship->mGetStartTeam() == kAurelisTeam) {
        // Read by mOnTimer, where it stops a pending win, and by mGetResult.
        fOwnLost = 1;
        gScriptInterface.mSetTeamResult(kAurelisTeam, kEndLost);
    } else if (ship->mGetStartTeam() == kSteadfastTeam) {
        fEnemyLost = 1;
        // The win waits 3 seconds. If the Steadfast is destroyed at 10 s and the Aurelis at 12 s,
        // the timer at 13 s finds fOwnLost set and the loss stands, with level 2.
        mRequestTimer(4, kWinTimer, kWinDelay);
    }
}

void tAurelisTeamVictoryState::mOnShipDisengaged(tShipInfo* ship)
{
    if (ship && ship->mGetStartTeam() == kAurelisTeam) {
        // Disengaging ends the team as lost but leaves fOwnLost at 0, since that flag records
        // destruction only.
        gScriptInterface.mSetTeamResult(kAurelisTeam, kEndLost);
    }
}

void tAurelisTeamVictoryState::mOnTimer(std::int32_t timerID)
{
    if (timerID == kWinTimer && fOwnLost == 0) {
        gScriptInterface.mSetTeamResult(kAurelisTeam, kEndWon);
    }
}

std::int32_t tAurelisTeamVictoryState::mGetResult(std::int32_t /*team*/)
{
    // Worked out from the flags when asked, so a Steadfast that disengaged without being destroyed
    // still gives level 4.
    return nFilmDuel::mAurelisLevel(fEnemyLost != 0, fOwnLost != 0);
}

void tSteadfastTeamVictoryState::mOnShipDestroyed(tShipInfo* ship)
{
    if (!ship) {
        return;
    }
    if (ship->mGetStartTeam() == kAurelisTeam) {
        fEnemyLost = 1;
        // Wins at once, even when the own ship went first and its timer is still running.
        gScriptInterface.mSetTeamResult(kSteadfastTeam, kEndWon);
    } else if (ship->mGetStartTeam() == kSteadfastTeam) {
        fOwnLost = 1;
        // The loss is held back for 3 seconds, which leaves time for the Aurelis to be destroyed
        // as well.
        mRequestTimer(4, kWinTimer, kWinDelay);
    }
}

void tSteadfastTeamVictoryState::mOnShipDisengaged(tShipInfo* ship)
{
    if (ship && ship->mGetStartTeam() == kSteadfastTeam) {
        gScriptInterface.mSetTeamResult(kSteadfastTeam, kEndLost);
    }
}

void tSteadfastTeamVictoryState::mOnTimer(std::int32_t timerID)
{
    // With the Steadfast destroyed at 10 s and the Aurelis at 12 s, the win is already reported
    // when the timer fires at 13 s; without this test a loss would follow it.
    if (timerID == kWinTimer && fEnemyLost == 0) {
        gScriptInterface.mSetTeamResult(kSteadfastTeam, kEndLost);
    }
}

std::int32_t tSteadfastTeamVictoryState::mGetResult(std::int32_t /*team*/)
{
    // A Steadfast that disengaged counts as not lost here: level 3 while the Aurelis is not
    // destroyed.
    return nFilmDuel::mSteadfastLevel(fEnemyLost != 0, fOwnLost != 0);
}
