// The story missions' class: the spec record in its story or bonus form, the team specs, the map
// letters, the briefing texts, the strengths and the relation matrix.
#include "StoryMissionBase.h"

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

tStoryMissionBase::tStoryMissionBase(const std::type_info* const* teamClasses, const tMissionForm& form)
    : fTeamClasses(teamClasses), fForm(form)
{
}

std::int32_t tStoryMissionBase::mTeamCount() const
{
    if (!fForm.fTeams || fForm.fTeamCount < 0) {
        return 0;
    }
    return fForm.fTeamCount < kMaxTeams ? fForm.fTeamCount : kMaxTeams;
}

void tStoryMissionBase::mFillMissionSpec(tMissionSpec& spec)
{
    if (fForm.fForm == eSpecForm::kStory) {
        spec.fMissionName = mText(kMissionNameText);
        spec.fBriefing = mText(kSecondText);
        spec.fMissionKind = 1;
        spec.fLocationSpec = tMetaLocationSpec(1, fForm.fLocationMask, fForm.fLocationLast);
        spec.fRange2Low = 0;
        spec.fRange2High = 60;
        spec.fSpecFlags = 8192;
        spec.fSpecCode = fForm.fSpecCode;
    } else {
        const bool byName = fForm.fForm == eSpecForm::kBonusByName;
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
        spec.fSpecCode = fForm.fSpecCode;
    }

    const std::int32_t teams = mTeamCount();
    for (std::int32_t t = 0; t < teams; ++t) {
        const tTeamRow& row = fForm.fTeams[t];
        const char* title = row.fTitleText == kNoText ? kMysteryTitle : mText(row.fTitleText);
        tTeamSpec team;
        mMakeTeamSpec(team, row.fName, t, row.fFirstWeight, true, row.fCount, row.fSecondWeight,
                      row.fRaceMask, row.fFlags, *fTeamClasses[t], -1, title);
        spec.mAddTeamSpec(team);
    }
}

void tStoryMissionBase::mFillCatalogue(tMapCatalogue& catalogue)
{
    for (std::int32_t i = 0; fForm.fLetters && i < fForm.fLetterCount; ++i) {
        catalogue.fCatalogueValues[fForm.fLetters[i].fLetter] = fForm.fLetters[i].fValue;
    }
}

void tStoryMissionBase::mFillNameIndex()
{
    for (std::int32_t race = 0; race < kRaceTexts; ++race) {
        fRaceTextIndex[0][race] = kBriefingText;
    }
}

void tStoryMissionBase::mFillStrengths()
{
    for (std::int32_t k = 0; k < 3; ++k) {
        mAddStrength(0, 3, 12, 0, kMaxValue);
    }
}

void tStoryMissionBase::mStartMission()
{
    const bool alreadyStarted = mIsStarted();
    tScript::mStartMission();
    if (alreadyStarted || !fRoster || !fForm.fRelations) {
        return;
    }
    static constexpr std::int32_t kTeamIndexes[kMaxTeams] = {0, 1, 2, 3, 4, 5};
    fRoster->mLoadRelations(kTeamIndexes, fForm.fRelations, mTeamCount());
}

}  // namespace nStory
