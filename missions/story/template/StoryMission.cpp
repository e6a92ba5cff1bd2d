// The story template's mission class: the spec record in its story or bonus form, the team specs,
// the map letters, the briefing texts, the strengths and the relation matrix.
#include "StoryMission.h"

#include "StoryPlayerTeam.h"
#include "StoryTables.h"

#include "Interface/MissionData.h"
#include "Spec/MapCatalogue.h"
#include "Spec/MissionSpec.h"
#include "Spec/TeamSpec.h"
#include "Team/TeamRoster.h"

namespace nStory {

namespace {

constexpr std::int32_t kMissionNameText = 0;
constexpr std::int32_t kSecondText = 1;
constexpr std::int32_t kTitleText = 2;
constexpr std::int32_t kBriefingText = 3;
constexpr std::int32_t kMaxValue = 0x7FFF;
constexpr std::int32_t kRaceTexts = 16;

const char* mText(std::int32_t index)
{
    return tTeamRoster::mMissionText(index);
}

}  // namespace

tStoryMission::tStoryMission(const std::type_info* const* teamClasses) : fTeamClasses(teamClasses)
{
    tStoryPlayerTeam::mResetShipCounter();
}

void tStoryMission::mFillMissionSpec(tMissionSpec& spec)
{
    const tStoryTables& tables = kStoryTables;
    if (tables.fForm == eSpecForm::kStory) {
        spec.fMissionName = mText(kMissionNameText);
        spec.fBriefing = mText(kSecondText);
        spec.fMissionKind = 1;
        spec.fLocationSpec = tMetaLocationSpec(1, tables.fLocationMask, tables.fLocationLast);
        spec.fRange2Low = 0;
        spec.fRange2High = 60;
        spec.fSpecFlags = 8192;
        spec.fSpecCode = 1;
    } else {
        const bool byName = tables.fForm == eSpecForm::kBonusByName;
        spec.fMissionKind = 9;
        spec.fMissionName = mText(byName ? kMissionNameText : kTitleText);
        spec.fBriefing = mText(byName ? kSecondText : kBriefingText);
        spec.fRaceMask = 1;
        spec.fRaceMask2 = 0x3DFFFF;
        spec.fNumber1 = 0;
        spec.fRange1Low = 0;
        spec.fRange1High = kMaxValue;
        spec.fRange2Low = 0;
        spec.fRange2High = 60;
        spec.fNumber2 = kMaxValue;
        spec.fSpecValue = 0;
        spec.fSpecFlags = 8192;
        spec.fSpecCode = 0;
    }

    const std::int32_t teams = tables.fTeamCount < kMaxTeams ? tables.fTeamCount : kMaxTeams;
    for (std::int32_t t = 0; t < teams; ++t) {
        const tTeamRow& row = tables.fTeams[t];
        const char* title = row.fTitleText == kNoText ? kMysteryTitle : mText(row.fTitleText);
        tTeamSpec team;
        mMakeTeamSpec(team, row.fName, t, row.fFirstWeight, true, row.fCount, row.fSecondWeight,
                      row.fRaceMask, row.fFlags, *fTeamClasses[t], -1, title);
        spec.mAddTeamSpec(team);
    }
}

void tStoryMission::mFillCatalogue(tMapCatalogue& catalogue)
{
    for (std::int32_t i = 0; i < kStoryTables.fLetterCount; ++i) {
        catalogue.fCatalogueValues[kStoryTables.fLetters[i].fLetter] = kStoryTables.fLetters[i].fValue;
    }
}

void tStoryMission::mFillNameIndex()
{
    for (std::int32_t race = 0; race < kRaceTexts; ++race) {
        fRaceTextIndex[0][race] = kBriefingText;
    }
}

void tStoryMission::mFillStrengths()
{
    for (std::int32_t k = 0; k < 3; ++k) {
        mAddStrength(0, 3, 12, 0, kMaxValue);
    }
}

void tStoryMission::mStartMission()
{
    const bool alreadyStarted = mIsStarted();
    tScript::mStartMission();
    if (alreadyStarted || !fRoster) {
        return;
    }
    static constexpr std::int32_t kTeamIndexes[kMaxTeams] = {0, 1, 2, 3, 4, 5};
    const std::int32_t teams = kStoryTables.fTeamCount < kMaxTeams ? kStoryTables.fTeamCount : kMaxTeams;
    fRoster->mLoadRelations(kTeamIndexes, kStoryTables.fRelations, teams);
}

}  // namespace nStory
