// The patrol ship base states: damage records, voice cues, crew banter, boarding reports and scan
// notices of the ships a team owns; and the ship classes' registration.
#include "PicketShipState.h"

#include "PicketClasses.h"

#include "BattleRecords.h"
#include "PicketTexts.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Codes/Codes.h"
#include "Team/TeamRoster.h"

using namespace nPicket;

namespace {

// Damage kinds of kEvShipDamaged: hull and systems (0 to 2), boarding parties at the weapons (3)
// and at the systems (4).
constexpr std::int32_t kLastHullDamageKind = 2;
constexpr std::int32_t kWeaponsBoardingKind = 3;
constexpr std::int32_t kSystemsBoardingKind = 4;

// First of two timer numbers per team: 6 and 7 for team 0, up to 16 and 17 for team 5. The second
// banter line uses this number, the third the next one.
constexpr std::int32_t kBanterTimer(std::int32_t team)
{
    return 6 + 2 * team;
}
// Again two numbers per team, from 18 and 19 up to 28 and 29: the first re-arms the weapons
// report, the second the systems report. The team states use 0 to 5 and 30 to 35, so no numbers
// collide.
constexpr std::int32_t kWeaponsRearmTimer(std::int32_t team)
{
    return 18 + 2 * team;
}

// Damage percentages above these (whole numbers) bring the first and the second voice cue.
constexpr std::int32_t kFirstCueDamage = 10;
constexpr std::int32_t kSecondCueDamage = 30;

// The damage percentage as a whole number, truncated toward zero (0 for a value out of range).
std::int32_t mWholePercent(float percent)
{
    // The range is tested before the cast because converting a float that does not fit an integer
    // is undefined; NaN fails both comparisons and gives 0. Truncation shifts the thresholds: 10.9
    // becomes 10 and brings no cue, 11.0 does.
    return percent > -1000.0f && percent < 1000.0f ? static_cast<std::int32_t>(percent) : 0;
}

}  // namespace

// These three flags are static: all ships of one class share them, while each of the six
// instantiations has its own set.
template <class tOwner, std::int32_t kTeam>
tLoadScoped<bool> tPicketShipBaseState<tOwner, kTeam>::fFirstCuePlayed{false};
template <class tOwner, std::int32_t kTeam>
tLoadScoped<bool> tPicketShipBaseState<tOwner, kTeam>::fSecondCuePlayed{false};
template <class tOwner, std::int32_t kTeam>
tLoadScoped<bool> tPicketShipBaseState<tOwner, kTeam>::fBanterRolled{false};

template <class tOwner, std::int32_t kTeam>
void tPicketShipBaseState<tOwner, kTeam>::mOnEnter()
{
    // Only the state's own two flags are cleared; the shared cue and banter flags keep their
    // values when another ship enters this state.
    fWeaponsBoardingShown = false;
    fSystemsBoardingShown = false;
}

template <class tOwner, std::int32_t kTeam>
void tPicketShipBaseState<tOwner, kTeam>::mOnShipDamaged(tShipInfo* ship, tShipInfo* attacker,
                                                         std::int32_t kind)
{
    if (!ship) {
        return;
    }
    // Comes before the ownership test, so damage to ships of other teams is recorded as well.
    gBattleRecords.mRecordDamage(ship);
    tTeamRoster* roster = this->fRoster;
    // Tests the present owner, not the ship's class: a ship that has changed hands is handled for
    // its new team.
    if (ship->mGetOwnerTeam() == kTeam && roster) {
        if (kind >= 0 && kind <= kLastHullDamageKind) {
            const std::int32_t damage = mWholePercent(ship->mQueryDamage());
            if (damage > kFirstCueDamage) {
                // Without an attacker there is no race to choose a voice, so the cues are skipped,
                // but the banter roll below still takes place.
                if (attacker) {
                    const std::int32_t race = attacker->mGetRace();
                    // The flag is set only when the cue is really played, so a cue held back by a
                    // playing voice can still come with a later hit.
                    if (roster->mIsVoicePlaying() == 0 && !*fFirstCuePlayed) {
                        gBattleRecords.mPlayVoiceCue(race);
                        fFirstCuePlayed = true;
                    }
                    // Asks about the voice again, since the first cue may just have started. At 45
                    // percent on the first hit both cues are due; if the first is still playing,
                    // the second waits for a later hit.
                    if (damage > kSecondCueDamage && roster->mIsVoicePlaying() == 0 && !*fSecondCuePlayed) {
                        gBattleRecords.mPlayVoiceCue(race);
                        fSecondCuePlayed = true;
                    }
                }
                if (!*fBanterRolled) {
                    if (roster->mRandom(1, 10) == 1) {
                        // Each team has three consecutive banter texts: team 2 uses offsets 6, 7
                        // and 8. This shows the first, and mOnTimer shows the other two.
                        roster->mShowText(kTeam, nPicketTexts::kBanter + 3 * kTeam, kTextReport, nullptr);
                        this->mRequestTimer(kTimerKindDefault, kBanterTimer(kTeam), 10.0f);
                    }
                    // Set whether or not the roll succeeds, so the class gets a single chance, at
                    // its first hit above 10 percent.
                    fBanterRolled = true;
                }
            }
        } else if (kind == kWeaponsBoardingKind) {
            // Further reports of this kind stay silent until the timer requested here clears the
            // flag in mOnTimer.
            if (!fWeaponsBoardingShown) {
                roster->mShowText(kTeam, nPicketTexts::kWeaponsBoarding, kTextReport, nullptr);
                fWeaponsBoardingShown = true;
                this->mRequestTimer(kTimerKindDefault, kWeaponsRearmTimer(kTeam), 10.0f);
            }
        } else if (kind == kSystemsBoardingKind) {
            if (!fSystemsBoardingShown) {
                roster->mShowText(kTeam, nPicketTexts::kSystemsBoarding, kTextReport, nullptr);
                fSystemsBoardingShown = true;
                this->mRequestTimer(kTimerKindDefault, kWeaponsRearmTimer(kTeam) + 1, 10.0f);
            }
        }
    }
    // Renewed for every ship, also when the owner, the kind or the roster ruled out a reaction. An
    // early return added above would skip it.
    ship->mSubscribe(kEvShipDamaged);
}

template <class tOwner, std::int32_t kTeam>
void tPicketShipBaseState<tOwner, kTeam>::mOnScan(tShipInfo* ship, std::uint8_t scanFlag)
{
    if (!ship) {
        return;
    }
    // A zero flag or another team's ship brings no notice, yet the subscription is still renewed
    // below.
    if (scanFlag != 0 && ship->mGetOwnerTeam() == kTeam && this->fRoster) {
        this->fRoster->mShowText(kTeam, nPicketTexts::kScanNotice, kTextScanNotice, nullptr);
    }
    ship->mSubscribe(kEvScan);
}

template <class tOwner, std::int32_t kTeam>
void tPicketShipBaseState<tOwner, kTeam>::mOnTimer(std::int32_t timerID)
{
    tTeamRoster* roster = this->fRoster;
    if (timerID == kBanterTimer(kTeam)) {
        if (roster) {
            roster->mShowText(kTeam, nPicketTexts::kBanter + 3 * kTeam + 1, kTextReport, nullptr);
        }
        // Requested even without a roster, so a missing roster costs the second line but not the
        // step to the third.
        this->mRequestTimer(kTimerKindDefault, kBanterTimer(kTeam) + 1, 6.0f);
    } else if (timerID == kBanterTimer(kTeam) + 1) {
        if (roster) {
            roster->mShowText(kTeam, nPicketTexts::kBanter + 3 * kTeam + 2, kTextReport, nullptr);
        }
    } else if (timerID == kWeaponsRearmTimer(kTeam)) {
        fWeaponsBoardingShown = false;
    } else if (timerID == kWeaponsRearmTimer(kTeam) + 1) {
        fSystemsBoardingShown = false;
    }
}

template class tPicketShipBaseState<tPlayerShip, 0>;
template class tPicketShipBaseState<tPlayerAlly1Ship, 1>;
template class tPicketShipBaseState<tPlayerAlly2Ship, 2>;
template class tPicketShipBaseState<tEnemyShip, 3>;
template class tPicketShipBaseState<tEnemyAlly1Ship, 4>;
template class tPicketShipBaseState<tEnemyAlly2Ship, 5>;

REGISTER_CLASS_ALLOCATOR(tPlayerShip);
REGISTER_CLASS_ALLOCATOR(tPlayerAlly1Ship);
REGISTER_CLASS_ALLOCATOR(tPlayerAlly2Ship);
REGISTER_CLASS_ALLOCATOR(tEnemyShip);
REGISTER_CLASS_ALLOCATOR(tEnemyAlly1Ship);
REGISTER_CLASS_ALLOCATOR(tEnemyAlly2Ship);
