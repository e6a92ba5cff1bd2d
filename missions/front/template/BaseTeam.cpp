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

constexpr std::int32_t kAnnouncedTeams = 6;  // the installation's loss is shown to teams 0 to 5
constexpr char kMapObjectLetter = 'Z';
constexpr std::int32_t kMapObjectChance = 25;  // percent
constexpr char kMapGlyphs[5] = {'A', '{', 'a', '$', '*'};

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
    CreateBaseVictory(*this);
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
    const tTeamInfo* raceTeam = roster ? roster->mGetTeam(fBase.fRaceTeam) : nullptr;
    const std::int32_t race = raceTeam ? raceTeam->mGetRace() : team.mGetRace();
    std::string installationKey;
    std::string planetKey;
    tWorldConditions::mGetInstallationModels(race, installationKey, planetKey);
    team.mRequestShip(typeid(tBaseTeamShip), planetKey.c_str(), fBase.fInstallationSlot, 0,
                      fBase.fInstallationID, 0, 0, -1, -1, "", fBase.fInstallationFlags);
    std::string key;
    tWorldConditions::mGetSatelliteModel(race, key);
    for (std::int32_t slot : fBase.fSatelliteSlots) {
        team.mRequestShip(typeid(tBaseTeamShip), key.c_str(), slot, -1, -1, 0, 0, -1, -1,
                          fBase.fSatelliteName, fBase.fSatelliteFlags);
    }
    tWorldConditions::mGetDockModel(race, key);
    for (std::int32_t slot : fBase.fDockSlots) {
        team.mRequestShip(typeid(tBaseTeamShip), key.c_str(), slot, -1, -1, 0, 0, -1, -1, fBase.fDockName,
                          fBase.fDockFlags);
    }
}

bool tFrontRules::mIsInstallation(const tShipInfo& ship) const
{
    return fLayout.fBaseTeam >= 0 && ship.mGetStartTeam() == fLayout.fBaseTeam &&
           ship.mGetCustomID() == fBase.fInstallationID;
}

namespace {

void mAnnounce(const tShipInfo* ship, std::int32_t text)
{
    const tFrontRules& rules = FrontRules();
    tTeamRoster* roster = gScriptInterface.mGetRoster();
    if (!ship || !roster || !rules.mIsInstallation(*ship)) {
        return;
    }
    for (std::int32_t team = 0; team < kAnnouncedTeams; ++team) {
        roster->mShowText(team, text, rules.fAnnounceMode, nullptr);
    }
}

}  // namespace

void tBaseTeamBaseState::mOnShipDestroyed(tShipInfo* ship)
{
    mAnnounce(ship, FrontRules().fBase.fDestroyedText);
}

void tBaseTeamBaseState::mOnShipCaptured(tShipInfo* ship)
{
    mAnnounce(ship, FrontRules().fBase.fCapturedText);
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

void tFrontRules::mCreateMapObjects(tMapTeam& /*team*/)
{
    const tTeamRoster* roster = gScriptInterface.mGetRoster();
    std::int32_t column = 0;
    std::int32_t row = 0;
    if (!roster || !roster->mFindFreeCell(kMapObjectLetter, column, row)) {
        return;
    }
    if (roster->mRandom(1, 100) > kMapObjectChance) {
        return;
    }
    const bool found = roster->mFindFreeCell(kMapObjectLetter, column, row);
    const std::int32_t glyph = roster->mRandom(0, 4);
    if (found && glyph >= 0 && glyph < 5) {
        roster->mPlaceMapObject(kMapGlyphs[glyph], column, row);
    }
}
