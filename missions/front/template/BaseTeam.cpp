// The base team's ships and installation messages, and the map team's random map object.
#include "BaseTeam.h"

#include "BaseVictory.h"
#include "FrontRules.h"
#include "FrontShips.h"
#include "FrontTeams.h"
#include "WorldConditions.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Interface/ScriptInterface.h"
#include "Team/TeamRoster.h"

#include <string>

REGISTER_CLASS_ALLOCATOR(tBaseTeam);
REGISTER_CLASS_ALLOCATOR(tMapTeam);

namespace {

constexpr std::int32_t kAnnouncedTeams = 6;  // the objective's loss is shown to teams 0 to 5
constexpr std::int32_t kBaseTeamState = -1;  // the announcing state is the base team's
constexpr char kMapObjectLetter = 'Z';
constexpr std::int32_t kMapObjectChance = 25;  // percent
constexpr char kMapGlyphs[5] = {'A', '{', 'a', '$', '*'};
// The map team's planet: on the cell of one of these letters, at start slot 13, 14 or 15; a
// numbered planet model ("PL1" to "PL17") one time in two, else "PL0".
constexpr char kPlanetLetters[3] = {'T', 'U', 'V'};
constexpr std::int32_t kPlanetFirstSlot = 13;
constexpr std::int32_t kNumberedPlanetChance = 50;  // percent

}  // namespace

tBaseTeam::tBaseTeam()
{
    if (FrontRules().fBase.fCountsAsAttack) {
        World().mAddAttackTeam();
    } else {
        World().mAddDefendTeam();
    }
}

void tBaseTeam::mOnRegistered()
{
    if (mAddNewState<tBaseTeamBaseState>()) {
        mChangeState<tBaseTeamBaseState>();
    }
}

void tBaseTeam::mCreateVictory()
{
    if (FrontRules().fBase.fHasVictory) {
        FrontRules().mCreateVictory(*this);
    }
}

void tBaseTeam::mCreateShips()
{
    if (gScriptInterface.mHasAuthority()) {
        FrontRules().mCreateBaseShips(*this);
    }
}

bool tBaseTeam::mAddShipFromRecord(const tShipRecord* /*record*/)
{
    return false;
}

void tBaseTeam::mOnFinalReport(tVictoryCondition* victory)
{
    FillFrontResult(*this, victory);
}

void tFrontRules::mCreateBaseShips(tBaseTeam& team)
{
    const tTeamRoster* roster = gScriptInterface.mGetRoster();
    const tTeamInfo* raceTeam = roster && fBase.fRaceTeam >= 0 ? roster->mGetTeam(fBase.fRaceTeam) : nullptr;
    const std::int32_t race = raceTeam ? raceTeam->mGetRace() : team.mGetRace();
    if (fBase.fHasInstallation) {
        std::string installationKey;
        std::string planetKey;
        tWorldConditions::mGetInstallationModels(race, installationKey, planetKey);
        team.mRequestShip(fBase.fPlainInstallation ? typeid(tShipInfo) : typeid(tBaseTeamShip),
                          planetKey.c_str(), fBase.fInstallationSlot, 0, fBase.fInstallationID, 0, 0, -1, -1,
                          "", fBase.fInstallationFlags);
    }
    std::string key;
    tWorldConditions::mGetSatelliteModel(race, key);
    for (std::int32_t slot : fBase.fSatelliteSlots) {
        team.mRequestShip(typeid(tBaseTeamShip), key.c_str(), slot, -1, -1, 0, 0, -1, -1,
                          fBase.fSatelliteName, fBase.fSatelliteFlags);
    }
    if (!fBase.fDocks.empty()) {
        tWorldConditions::mGetDockModel(race, key);
        for (const tFrontDock& dock : fBase.fDocks) {
            team.mRequestShip(typeid(tBaseTeamShip), key.c_str(), dock.fSlot, -1, fBase.fDockID, 0, 0, -1, -1,
                              fBase.fDockName, dock.fFlags);
        }
    }
    if (fObjective.fCountdown > 0 && mObjectiveTeam() == team.mGetIndex()) {
        team.fDockCount = fObjective.fCountdown;
    }
}

std::int32_t tFrontRules::mObjectiveTeam() const
{
    return fObjective.fTeam >= 0 ? fObjective.fTeam : fLayout.fBaseTeam;
}

std::int32_t* tFrontRules::mObjectiveCount() const
{
    const tTeamRoster* roster = gScriptInterface.mGetRoster();
    const std::int32_t index = mObjectiveTeam();
    tTeamInfo* team = roster && index >= 0 ? roster->mGetTeam(index) : nullptr;
    if (auto* base = dynamic_cast<tBaseTeam*>(team)) {
        return &base->fDockCount;
    }
    if (auto* front = dynamic_cast<tFrontTeam*>(team)) {
        return &front->fDockCount;
    }
    return nullptr;
}

bool tFrontRules::mIsInstallation(const tShipInfo& ship) const
{
    const std::int32_t team = mObjectiveTeam();
    return team >= 0 && ship.mGetStartTeam() == team && ship.mGetCustomID() == fObjective.fCustomID;
}

void tFrontRules::mAnnounceLoss(std::int32_t role, const tShipInfo* ship, bool destroyed) const
{
    tTeamRoster* roster = gScriptInterface.mGetRoster();
    if (!fAnnouncement.fOn || role != fAnnouncement.fRole || !ship || !roster || !mIsInstallation(*ship)) {
        return;
    }
    if (fAnnouncement.fWhenCountZero) {
        const std::int32_t* count = mObjectiveCount();
        if (!count || *count != 0) {
            return;
        }
    }
    for (std::int32_t team = 0; team < kAnnouncedTeams; ++team) {
        roster->mShowText(team, destroyed ? fBase.fDestroyedText : fBase.fCapturedText, fAnnounceMode,
                          nullptr);
    }
}

void tBaseTeamBaseState::mOnShipDestroyed(tShipInfo* ship)
{
    FrontRules().mAnnounceLoss(kBaseTeamState, ship, true);
}

void tBaseTeamBaseState::mOnShipCaptured(tShipInfo* ship)
{
    FrontRules().mAnnounceLoss(kBaseTeamState, ship, false);
}

void tMapTeam::mCreateShips()
{
    if (gScriptInterface.mHasAuthority()) {
        FrontRules().mCreateMapObjects(*this);
    }
}

bool tMapTeam::mAddShipFromRecord(const tShipRecord* /*record*/)
{
    return false;
}

void tFrontRules::mCreateMapObjects(tMapTeam& team)
{
    tTeamRoster* roster = gScriptInterface.mGetRoster();
    std::int32_t column = 0;
    std::int32_t row = 0;
    if (!roster || !roster->mFindFreeCell(kMapObjectLetter, column, row)) {
        return;
    }
    std::int32_t roll = roster->mRandom(1, 100);
    if (fMapPlanet) {
        if (roll <= kMapObjectChance) {
            mPlaceMapPlanet(team);
        }
        roll = roster->mRandom(1, 100);
    }
    if (roll > kMapObjectChance) {
        return;
    }
    const bool found = roster->mFindFreeCell(kMapObjectLetter, column, row);
    const std::int32_t glyph = roster->mRandom(0, 4);
    if (found && glyph >= 0 && glyph < 5) {
        roster->mPlaceMapObject(kMapGlyphs[glyph], column, row);
    }
}

void tFrontRules::mPlaceMapPlanet(tMapTeam& team) const
{
    tTeamRoster* roster = gScriptInterface.mGetRoster();
    if (!roster) {
        return;
    }
    const std::int32_t kind = roster->mRandom(1, 100);
    const std::int32_t letter = roster->mRandom(0, 2);
    if (letter < 0 || letter > 2) {
        return;
    }
    std::int32_t column = 0;
    std::int32_t row = 0;
    if (!roster->mFindFreeCell(kPlanetLetters[letter], column, row)) {
        return;
    }
    const std::string key =
        kind <= kNumberedPlanetChance ? "PL" + std::to_string(roster->mRandom(1, 17)) : "PL0";
    team.mRequestShip(typeid(tShipInfo), key.c_str(), kPlanetFirstSlot + letter, 0, -1, 0, 0, -1, -1, "", 0);
}
