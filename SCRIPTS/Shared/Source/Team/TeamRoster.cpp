// tTeamRoster: team slots, lookups across teams, set-up copies and the random source.
#include "Team/TeamRoster.h"

#include "Actor/ActorRegistry.h"
#include "ClassRegistry/DynamicAllocator.h"
#include "Codes/Codes.h"
#include "Interface/MissionData.h"
#include "Interface/ScriptInterface.h"
#include "Ship/ShipInfo.h"
#include "Team/TeamInfo.h"

tTeamRoster::tTeamRoster(tScript* mission) : fMission(mission)
{
    for (std::int32_t& race : fRaces) {
        race = -2;
    }
}

tTeamRoster::~tTeamRoster()
{
    mDeleteTeams();
}

tTeamInfo* tTeamRoster::mCreateTeam(std::int32_t index, std::int32_t side, std::int32_t race, bool human,
                                    const std::type_info* type)
{
    if (index < 0 || index >= kSlots) {
        return nullptr;
    }
    fRaces[index] = race;
    tAllocatedClass* created = type ? tDynamicAllocator::mInstance()->mCreateByType(*type) : nullptr;
    tTeamInfo* team = dynamic_cast<tTeamInfo*>(created);
    if (created && !team) {
        delete created;
    }
    // A slot filled twice keeps only the newer team.
    delete fTeams[index];
    fTeams[index] = team;
    if (team) {
        team->mInit(index, race, human, side);
    }
    tScriptEvent created_event;
    created_event.fCode = kEvTeamCreated;
    created_event.fA[0] = team ? index : -1;   // the team, by its slot
    tActorRegistry::mPost(created_event);
    return team;
}

tTeamInfo* tTeamRoster::mGetTeam(std::int32_t index) const
{
    return index >= 0 && index < kSlots ? fTeams[index] : nullptr;
}

void tTeamRoster::mDeleteTeams()
{
    for (std::int32_t i = kSlots - 1; i >= 0; --i) {
        tTeamInfo* team = fTeams[i];
        fTeams[i] = nullptr;
        delete team;
    }
}

bool tTeamRoster::mAllTeamsConfirmed() const
{
    for (std::int32_t i = kSlots - 1; i >= 0; --i) {
        if (fTeams[i] && !fTeams[i]->mAllShipsConfirmed()) {
            return false;
        }
    }
    return true;
}

bool tTeamRoster::mHasLeft(std::int32_t index) const
{
    const tTeamInfo* team = mGetTeam(index);
    return team && team->mHasLeft();
}

tShipInfo* tTeamRoster::mFindShipByHostID(std::int32_t hostID) const
{
    for (const tTeamInfo* team : fTeams) {
        if (team) {
            if (tShipInfo* ship = team->mFindShipByHostID(hostID)) {
                return ship;
            }
        }
    }
    return nullptr;
}

std::int32_t tTeamRoster::mGetRace(std::int32_t index) const
{
    return index >= 0 && index < kSlots ? fRaces[index] : -2;
}

void tTeamRoster::mSetResultEntry(std::int32_t index, std::int32_t endReason)
{
    if (index >= 0 && index < kSlots) {
        fResults[index] = endReason;
    }
}

std::int32_t tTeamRoster::mGetResultEntry(std::int32_t index) const
{
    return index >= 0 && index < kSlots ? fResults[index] : 0;
}

const char* tTeamRoster::mMissionText(std::int32_t index)
{
    if (index < 0 || index >= kMissionTextCount || !kMissionTexts[index]) {
        return "";
    }
    return kMissionTexts[index];
}

std::int32_t tTeamRoster::mRandom(std::int32_t lower, std::int32_t upper) const
{
    return gScriptInterface.mRandom(lower, upper);
}

std::int32_t tTeamRoster::mGetRelation(std::int32_t teamA, std::int32_t teamB) const
{
    const tTeamInfo* team = mGetTeam(teamA);
    return team ? team->mGetRelation(teamB) : 0;
}

void tTeamRoster::mFinalReport(std::int32_t /*teamFilter*/, bool /*left*/, bool /*authority*/)
{
}
