// The base team's ships and installation messages, the objective's steps, and the map team.
#include "BaseTeam.h"

#include "FrontMission.h"
#include "FrontRules.h"
#include "FrontShips.h"
#include "FrontTeams.h"
#include "WorldConditions.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Interface/ScriptInterface.h"
#include "Team/RequestedShip.h"
#include "Team/TeamRoster.h"

#include <string>

// Sets up the two computer teams of a front battle and follows the loss of its objective. With
// authority, the base team requests its installation, satellites and docks from the mission's
// values, while the map team leaves its objects to the mission's rules. The objective helpers find
// the team that holds the objective, its counter and whether a given ship belongs to it; the loss
// announcement and the victory condition both build on them. Creating ships or a victory and
// announcing a loss do nothing without a current battle.
REGISTER_CLASS_ALLOCATOR(tBaseTeam);
REGISTER_CLASS_ALLOCATOR(tMapTeam);

namespace {

constexpr std::int32_t kAnnouncedTeams = 6;  // the objective's loss is shown to teams 0 to 5
constexpr std::int32_t kBaseTeamState = -1;  // the announcing state is the base team's

}  // namespace

tBaseTeam::tBaseTeam()
{
    // A team built outside a battle is not counted on either side.
    if (tFrontMission* battle = FrontBattle()) {
        battle->mWorld().mAddTeam(battle->mValues().fBase.fCountsAsAttack);
    }
}

void tBaseTeam::mOnRegistered()
{
    // The state is entered only once it has been added; if that is refused, the team goes without
    // this state and its loss announcements.
    if (mAddNewState<tBaseTeamBaseState>()) {
        mChangeState<tBaseTeamBaseState>();
    }
}

void tBaseTeam::mCreateVictory()
{
    tFrontMission* battle = FrontBattle();
    if (battle && battle->mValues().fBase.fHasVictory) {
        battle->mRules().mCreateVictory(*this);
    }
}

void tBaseTeam::mCreateShips()
{
    const tFrontMission* battle = FrontBattle();
    // Without authority the method leaves both the ships and the objective's counter untouched.
    if (battle && gScriptInterface.mHasAuthority()) {
        CreateBaseShips(battle->mValues(), *this);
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

void CreateBaseShips(const tFrontValues& values, tBaseTeam& team)
{
    const tFrontBase& base = values.fBase;
    const tTeamRoster* roster = gScriptInterface.mGetRoster();
    // A negative fRaceTeam, a missing roster or a missing team makes the base take its models from
    // its own race.
    const tTeamInfo* raceTeam = roster && base.fRaceTeam >= 0 ? roster->mGetTeam(base.fRaceTeam) : nullptr;
    const std::int32_t race = raceTeam ? raceTeam->mGetRace() : team.mGetRace();
    if (base.fHasInstallation) {
        std::string installationKey;
        std::string planetKey;
        tWorldConditions::mGetInstallationModels(race, installationKey, planetKey);
        team.mRequestShips({.fClass = base.fPlainInstallation ? &typeid(tShipInfo) : &typeid(tBaseTeamShip),
                            .fDesign = planetKey.c_str(),
                            .fStartSlot = base.fInstallationSlot,
                            .fCustomID = base.fInstallationID,
                            .fName = "",
                            .fFlags = base.fInstallationFlags});
    }
    // Satellites and docks share this string, and each request gets a pointer into it, so the dock
    // model may overwrite it only after the satellites are requested.
    std::string key;
    tWorldConditions::mGetSatelliteModel(race, key);
    for (std::int32_t slot : base.fSatelliteSlots) {
        team.mRequestShips({.fClass = &typeid(tBaseTeamShip),
                            .fDesign = key.c_str(),
                            .fStartSlot = slot,
                            .fRecordValue = -1,
                            .fName = base.fSatelliteName,
                            .fFlags = base.fSatelliteFlags});
    }
    if (!base.fDocks.empty()) {
        tWorldConditions::mGetDockModel(race, key);
        for (const tFrontDock& dock : base.fDocks) {
            team.mRequestShips({.fClass = &typeid(tBaseTeamShip),
                                .fDesign = key.c_str(),
                                .fStartSlot = dock.fSlot,
                                .fRecordValue = -1,
                                .fCustomID = base.fDockID,
                                .fName = base.fDockName,
                                .fFlags = dock.fFlags});
        }
    }
    // Only the team that holds the objective gets the starting count; a countdown of 0 means that
    // no counter is used and one lost installation decides.
    if (values.fObjective.fCountdown > 0 && ObjectiveTeam(values) == team.mGetIndex()) {
        team.fDockCount = values.fObjective.fCountdown;
    }
}

std::int32_t ObjectiveTeam(const tFrontValues& values)
{
    // A negative objective team stands for the layout's base team.
    return values.fObjective.fTeam >= 0 ? values.fObjective.fTeam : values.fLayout.fBaseTeam;
}

std::int32_t* ObjectiveCount(const tFrontValues& values)
{
    const tTeamRoster* roster = gScriptInterface.mGetRoster();
    const std::int32_t index = ObjectiveTeam(values);
    tTeamInfo* team = roster && index >= 0 ? roster->mGetTeam(index) : nullptr;
    // The holder may be of either class, each with its own fDockCount. A null team passes through
    // both casts as null, so callers must expect a null result.
    if (auto* base = dynamic_cast<tBaseTeam*>(team)) {
        return &base->fDockCount;
    }
    if (auto* front = dynamic_cast<tFrontTeam*>(team)) {
        return &front->fDockCount;
    }
    return nullptr;
}

bool IsInstallation(const tFrontValues& values, const tShipInfo& ship)
{
    const std::int32_t team = ObjectiveTeam(values);
    // The start team is compared, not the owner, so an installation is still recognised after it
    // has changed hands.
    return team >= 0 && ship.mGetStartTeam() == team && ship.mGetCustomID() == values.fObjective.fCustomID;
}

void AnnounceLoss(const tFrontValues& values, std::int32_t role, const tShipInfo* ship, bool destroyed)
{
    tTeamRoster* roster = gScriptInterface.mGetRoster();
    const tFrontAnnouncement& announcement = values.fAnnouncement;
    if (!announcement.fOn || role != announcement.fRole || !ship || !roster ||
        !IsInstallation(values, *ship)) {
        return;
    }
    if (announcement.fWhenCountZero) {
        // A counter that is missing, above 0 or below 0 silences the announcement; where several
        // docks are counted, only a loss seen at exactly 0 is shown.
        const std::int32_t* count = ObjectiveCount(values);
        if (!count || *count != 0) {
            return;
        }
    }
    for (std::int32_t team = 0; team < kAnnouncedTeams; ++team) {
        roster->mShowText(team, destroyed ? values.fBase.fDestroyedText : values.fBase.fCapturedText,
                          kTextAnnouncement, nullptr);
    }
}

void tBaseTeamBaseState::mOnShipDestroyed(tShipInfo* ship)
{
    if (const tFrontMission* battle = FrontBattle()) {
        AnnounceLoss(battle->mValues(), kBaseTeamState, ship, true);
    }
}

void tBaseTeamBaseState::mOnShipCaptured(tShipInfo* ship)
{
    if (const tFrontMission* battle = FrontBattle()) {
        AnnounceLoss(battle->mValues(), kBaseTeamState, ship, false);
    }
}

void tMapTeam::mCreateShips()
{
    tFrontMission* battle = FrontBattle();
    if (battle && gScriptInterface.mHasAuthority()) {
        battle->mRules().mCreateMapObjects(*this);
    }
}

bool tMapTeam::mAddShipFromRecord(const tShipRecord* /*record*/)
{
    return false;
}
