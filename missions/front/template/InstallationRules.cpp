// The installation missions' rules: the teams' ships and flagships, the victory condition, the
// team states' intro, waves, dialogue and mercenary, and the map team's objects.
#include "InstallationRules.h"

#include "BaseTeam.h"
#include "BaseVictory.h"
#include "FrontShips.h"
#include "FrontTeams.h"
#include "WorldConditions.h"

#include "Codes/Codes.h"
#include "Interface/ScriptInterface.h"
#include "Team/RequestedShip.h"
#include "Team/TeamRoster.h"

#include <string>

namespace {

constexpr std::int32_t kSmallHullLimit = 12;  // a host ship below this hull class is small
constexpr char kMapObjectLetter = 'Z';
// Compared with a draw from 1 to 100, so 25 passes and 26 fails. The planet and the glyph are each
// tested against it.
constexpr std::int32_t kMapObjectChance = 25;  // percent
// The draw of 0 to 4 and the bound of 5 in mCreateMapObjects are written out as numbers, so a
// change in the length of this table must be made there too.
constexpr char kMapGlyphs[5] = {'A', '{', 'a', '$', '*'};
// The map team's planet: on the cell of one of these letters, at start slot 13, 14 or 15; a
// numbered planet model ("PL1" to "PL17") one time in two, else "PL0".
constexpr char kPlanetLetters[3] = {'T', 'U', 'V'};
// The index of the drawn letter is added to this: T gives 13, U 14 and V 15.
constexpr std::int32_t kPlanetFirstSlot = 13;
constexpr std::int32_t kNumberedPlanetChance = 50;  // percent

// May be null; each caller here tests the result before using it.
tTeamRoster* mRoster()
{
    return gScriptInterface.mGetRoster();
}

// The map team's planet: one battle in four, a planet model on a free cell of "T", "U" or "V".
void mPlaceMapPlanet(tMapTeam& team)
{
    tTeamRoster* roster = mRoster();
    if (!roster) {
        return;
    }
    // Both draws are made before the cell is looked for, so they are used up even when no planet
    // is placed.
    const std::int32_t kind = roster->mRandom(1, 100);
    const std::int32_t letter = roster->mRandom(0, 2);
    if (letter < 0 || letter > 2) {
        return;
    }
    std::int32_t column = 0;
    std::int32_t row = 0;
    // The search only tests that the letter has room. The request below names a start slot and not
    // the cell found.
    if (!roster->mFindFreeCell(kPlanetLetters[letter], column, row)) {
        return;
    }
    // A kind of 50 draws a number as well, say 7 for "PL7"; a kind of 51 gives "PL0" without a
    // further draw. The string is a local because the request takes a bare pointer to its text.
    const std::string key =
        kind <= kNumberedPlanetChance ? "PL" + std::to_string(roster->mRandom(1, 17)) : "PL0";
    team.mRequestShips({.fDesign = key.c_str(), .fStartSlot = kPlanetFirstSlot + letter, .fName = ""});
}

}  // namespace

void tInstallationRules::mCreateTeamShips(tFrontTeam& team)
{
    RequestMercenary(fValues, team);
    RequestPlan(fValues, fWorld, team);
}

void tInstallationRules::mOnFlagship(tFrontTeam& team, tShipInfo& flagship)
{
    // Class 11 sets the flag and class 12 does not. It is not cleared here for a larger ship, so
    // one small flagship is enough.
    if (flagship.mGetHullClass() < kSmallHullLimit) {
        fWorld.mSetSmallHostShip(true);
    }
    // The count goes up for a flagship of any size; the hull test above affects only the flag.
    if (team.mIsAttackSide()) {
        fWorld.mAddAttackHostShip();
    } else {
        fWorld.mAddDefendHostShip();
    }
}

void tInstallationRules::mCreateVictory(tTeamInfo& team)
{
    CreateBaseVictory(team);
}

void tInstallationRules::mOnTeamStateEnter(tFrontTeamState& state)
{
    const eFrontRole role = state.mGetRole();
    const tFrontWaves& waves = fValues.fWaves;
    // Timer 0 belongs to the intro. mOnTeamTimer tests for it first, so a wave, dialogue or
    // mercenary timer given the id 0 would not reach its own branch.
    state.mRequestTimer(kTimerKindDefault, 0, fValues.fTeams[role].fIntroDelay);
    if (waves.fOn && role == waves.fRole) {
        // The wave number multiplies the period, so it must be set before the two requests below.
        // With a period of 60 and a notice delay of 5, the first launch is asked for at 60 and its
        // notice at 65.
        state.fWave = 1.0f;
        state.fNextShipID = static_cast<std::int16_t>(waves.fFirstShipID);
        state.mRequestTimer(kTimerKindDefault, waves.fLaunchTimer, state.fWave * waves.fPeriod);
        state.mRequestTimer(kTimerKindDefault, waves.fNoticeTimer,
                            state.fWave * waves.fPeriod + waves.fNoticeDelay);
    }
    for (const tFrontDialogueLine& line : fValues.fDialogue) {
        if (line.fRole == role) {
            state.mRequestTimer(kTimerKindDefault, line.fTimer, line.fDelay);
        }
    }
}

// The branches are tried in the order intro, waves, dialogue, mercenary, and the first match ends
// the call. Timer ids used by one role must therefore differ, or the later branch is not reached.
void tInstallationRules::mOnTeamTimer(tFrontTeamState& state, std::int32_t timerID)
{
    const eFrontRole role = state.mGetRole();
    const tFrontWaves& waves = fValues.fWaves;
    const tFrontMercenary& mercenary = fValues.fMercenary;
    tTeamRoster* roster = mRoster();
    if (!roster) {
        return;
    }
    if (timerID == 0) {
        RunIntro(fValues, fWorld, state);
        return;
    }
    if (waves.fOn && role == waves.fRole) {
        if (timerID == waves.fLaunchTimer) {
            const std::int32_t baseTeam = fValues.fLayout.fBaseTeam;
            // A negative index or a missing team leaves base null: the wave then has no ships, no
            // cue and no step of the ship ids, but the timer still counts as handled.
            if (tTeamInfo* base = baseTeam >= 0 ? roster->mGetTeam(baseTeam) : nullptr) {
                const std::int32_t value = BudgetValue(waves.fBudgetTeam);
                // Drawn once for the wave, so all its ships share a start slot; an offset of 4
                // gives 4, 5 or 6. The draw stands outside the authority test and is made on every
                // side.
                const std::int32_t slot = roster->mRandom(0, 2) + waves.fSlotOffset;
                // Only the ship requests need authority. The cue and the id step below run without
                // it too, so the state's counters move on alike on every side.
                if (gScriptInterface.mHasAuthority()) {
                    // Each request's custom id is an offset from the wave's first id: with 102 and
                    // offsets 0 and 1 the ships get 102 and 103. Offsets below the number of
                    // requests keep the ids of successive waves apart.
                    for (const tFrontShipRequest& request : waves.fRequests) {
                        base->mRequestShips(
                            {.fClass = &typeid(tBaseTeamShip),
                             .fValueBudget = BudgetShare(value, request.fNumerator, request.fDenominator),
                             .fMinHullClass = request.fLowHull,
                             .fMaxHullClass = request.fHighHull,
                             .fGeneration = fWorld.mGetEraValue(),
                             .fStartSlot = slot,
                             .fCustomID = state.fNextShipID + request.fCustomID,
                             .fFlags = request.fFlags});
                    }
                }
                // The wave number is raised by the notice branch, so here it is still that of the
                // wave being launched. This relies on a launch coming before its own notice.
                if (state.fWave > 1.0f) {
                    tWorldConditions::mPlayTaskForceCue(base->mGetRace());
                } else {
                    tWorldConditions::mPlayFirstTaskForceCue(base->mGetRace());
                }
                // Steps by the number of requests, whether or not they were made on this side: two
                // requests take 102 to 104.
                state.fNextShipID = static_cast<std::int16_t>(state.fNextShipID + waves.fRequests.size());
            }
            return;
        }
        if (timerID == waves.fNoticeTimer) {
            ShowNotice(fValues, state.fWave <= 1.0f ? waves.fFirstNotice : waves.fLaterNotice);
            // Raised after the notice text is chosen and before the timers are asked for again.
            // With a period of 60 the next launch delay is 120, then 180, so the waves come
            // further and further apart.
            state.fWave += 1.0f;
            state.mRequestTimer(kTimerKindDefault, waves.fLaunchTimer, state.fWave * waves.fPeriod);
            state.mRequestTimer(kTimerKindDefault, waves.fNoticeTimer,
                                state.fWave * waves.fPeriod + waves.fNoticeDelay);
            return;
        }
    }
    // The first line that matches role and timer is shown and ends the search; a second line with
    // the same pair would stay unseen.
    for (const tFrontDialogueLine& line : fValues.fDialogue) {
        if (line.fRole == role && line.fTimer == timerID) {
            ShowNotice(fValues, line.fText);
            return;
        }
    }
    if (mercenary.fOn && role == mercenary.fRole && timerID == mercenary.fReturnTimer) {
        tFrontTeam* team = state.mGetTeam();
        // The ship is requested only with authority, while the cue and the notice below follow in
        // either case.
        if (team && gScriptInterface.mHasAuthority()) {
            RequestMercenary(fValues, *team);
        }
        tWorldConditions::mPlayMercenaryReturnCue(mercenary.fRace);
        ShowNotice(mercenary.fReturnText, MercenaryNoticeTeams(fValues));
    }
}

void tInstallationRules::mCreateMapObjects(tMapTeam& team)
{
    tTeamRoster* roster = mRoster();
    std::int32_t column = 0;
    std::int32_t row = 0;
    // Without a free Z cell nothing is placed, not even a planet, which stands on other letters.
    if (!roster || !roster->mFindFreeCell(kMapObjectLetter, column, row)) {
        return;
    }
    // Without fMapPlanet this roll decides the glyph. With it, this roll decides the planet and a
    // second one the glyph, so 20 followed by 60 gives a planet and no glyph.
    std::int32_t roll = roster->mRandom(1, 100);
    if (fValues.fMapPlanet) {
        if (roll <= kMapObjectChance) {
            mPlaceMapPlanet(team);
        }
        roll = roster->mRandom(1, 100);
    }
    if (roll > kMapObjectChance) {
        return;
    }
    // The cell is looked for again after the planet step, and this later answer is the one used.
    const bool found = roster->mFindFreeCell(kMapObjectLetter, column, row);
    const std::int32_t glyph = roster->mRandom(0, 4);
    if (found && glyph >= 0 && glyph < 5) {
        roster->mPlaceMapObject(kMapGlyphs[glyph], column, row);
    }
}
