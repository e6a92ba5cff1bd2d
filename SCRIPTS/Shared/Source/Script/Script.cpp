// tScript: construction and teardown, team creation from host records, texts and strengths for
// the spec record, and the start.
#include "Script/Script.h"

#include "Actor/ActorRegistry.h"
#include "ClassRegistry/DynamicAllocator.h"
#include "Codes/Codes.h"
#include "Interface/MissionData.h"
#include "Interface/TeamRecord.h"
#include "Spec/TeamSpec.h"
#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"

// Returned by the base mGetLocationMask for every variant, so it applies to missions that do not
// override that function.
const tLocationMask tScript::kDefaultLocationMask(0x3FFFFFF, 4095, 31);

tScript::tScript()
{
    // The header gives this array no initial values. -1 marks a text as unset, because 0 is a
    // valid index into kMissionTexts.
    for (auto& team : fRaceTextIndex) {
        for (std::int32_t& index : team) {
            index = -1;
        }
    }
    fRoster = new tTeamRoster(this);
}

tScript::~tScript()
{
    // The mission's states may look at the roster when they are left: leave before it goes.
    mCancelTimers();
    // The teams are deleted while the roster object still exists, and the roster after them. The
    // pointer is then cleared because the tActor part of the object is destroyed only after this
    // body.
    if (fRoster) {
        fRoster->mDeleteTeams();
        delete fRoster;
        fRoster = nullptr;
    }
}

void tScript::mAddTeam(const tTeamRecord& record)
{
    const std::type_info* type = tDynamicAllocator::mInstance()->mTypeOfClassID(record.fClassID);
    fRoster->mCreateTeam(record.fTeamIndex, record.fSide, record.fRace, record.fHuman != 0, type);
}

void tScript::mRequestStart()
{
    // Set before the check, which reads it. If some team is not confirmed yet, the flag stays set,
    // so mIsReadyToStart turns true once the last one is.
    fStartRequested = true;
    if (mIsReadyToStart()) {
        mStartMission();
    }
}

bool tScript::mIsReadyToStart() const
{
    return fStartRequested && fRoster->mAllTeamsConfirmed();
}

void tScript::mStartMission()
{
    // Makes repeated calls harmless, so that each team is started once.
    if (fStarted) {
        return;
    }
    tActorRegistry::mRegister(this);
    for (std::int32_t i = 0; i < kMaxTeams; ++i) {
        if (tTeamInfo* team = fRoster->mGetTeam(i)) {
            team->mStart();
        }
    }
    // Set after the loop, so mIsStarted still answers false while the teams' mStart runs.
    fStarted = true;
}

void tScript::mApplySetup(bool authority, std::int32_t /*ignored*/, const std::int32_t pair[2],
                          std::int32_t value, std::int32_t choice)
{
    fAuthorityCopy = authority;
    fRoster->mSetSetupPair(pair[0], pair[1]);
    fRoster->mSetSetupValue(value);
    fRoster->mSetChoice(choice);
}

void tScript::mLoadRaceTexts()
{
    for (std::int32_t team = 0; team < kMaxTeams; ++team) {
        for (std::int32_t race = 0; race < kRaceSlots; ++race) {
            const std::int32_t index = fRaceTextIndex[team][race];
            // Unset entries (-1) and indices past the table leave the string as it was. A null
            // table entry becomes an empty text, as a std::string must not be assigned a null
            // pointer.
            if (index >= 0 && index < kMissionTextCount) {
                const char* text = kMissionTexts[index];
                fRaceTexts[team][race] = text ? text : "";
            }
        }
    }
}

const std::string* tScript::mGetRaceTexts(std::int32_t team) const
{
    // Points at the first of the team's kRaceSlots strings inside this object, so it is valid only
    // as long as the mission lives.
    return mIsTeamIndex(team) ? fRaceTexts[team] : nullptr;
}

std::int32_t tScript::mGetRaceTextIndex(std::int32_t team, std::int32_t race) const
{
    // -1 means either an unset text or a team or race out of range; callers cannot tell them
    // apart.
    return mIsTeamIndex(team) && race >= 0 && race < kRaceSlots ? fRaceTextIndex[team][race] : -1;
}

std::vector<tShipStrength> tScript::mGetStrengths(std::int32_t team) const
{
    return mIsTeamIndex(team) ? fStrengths[team] : std::vector<tShipStrength>();
}

void tScript::mAddStrength(std::int32_t team, std::int32_t lowClass, std::int32_t highClass,
                           std::int32_t lowValue, std::int32_t highValue)
{
    if (mIsTeamIndex(team)) {
        fStrengths[team].push_back(tShipStrength(lowClass, highClass, lowValue, highValue));
    }
}

// The type of the last two arguments picks the overload. Pass two ints or two floats: a mix of
// both, or double literals such as 0.5, is ambiguous and does not compile.
void tScript::mAddStrength(std::int32_t team, std::int32_t lowClass, std::int32_t highClass, float lowFactor,
                           float highFactor)
{
    if (mIsTeamIndex(team)) {
        fStrengths[team].push_back(tShipStrength(lowClass, highClass, lowFactor, highFactor));
    }
}

void tScript::mMakeTeamSpec(tTeamSpec& out, const tTeamSpecValues& values)
{
    const std::int32_t classKey =
        values.fClass ? tDynamicAllocator::mInstance()->mFindClassID(*values.fClass) : -1;
    // The strengths are copied as they stand now, so they must be added before this call. A team
    // index outside 0..19 yields an empty strength list and a null text pointer.
    out = tTeamSpec(values.fTeamName, values.fTeamIndex, values.fFactor, values.fPlayable,
                    values.fTeamCountValue, values.fTeamExtraValue,
                    tStrength(mGetStrengths(values.fTeamIndex)), values.fTeamRaceMask, values.fSideMask,
                    classKey, values.fSpareValue, values.fTitleText, mGetRaceTexts(values.fTeamIndex), 0);
}

void tScript::mMakeTeamSpec(tTeamSpec& out, const char* name, std::int32_t index, float factor, bool playable,
                            std::int32_t countValue, float extraValue, std::int32_t teamRaceMask,
                            std::int32_t sideMask, const std::type_info& teamClass, std::int32_t spareValue,
                            const char* titleText)
{
    // The class is a reference here, so this form cannot describe a team without one; the
    // tTeamSpecValues form does that with a null fClass.
    const std::int32_t classKey = tDynamicAllocator::mInstance()->mFindClassID(teamClass);
    out = tTeamSpec(name, index, factor, playable, countValue, extraValue, tStrength(mGetStrengths(index)),
                    teamRaceMask, sideMask, classKey, spareValue, titleText, mGetRaceTexts(index), 0);
}
