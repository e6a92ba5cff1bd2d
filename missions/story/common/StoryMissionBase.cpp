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

// Turns a mission form into the spec record, catalogue values, strengths and relations through the
// overrides of tStoryMissionBase. The constructor copies the form, but the copy still points to
// the caller's team rows, letters and relation codes, so those arrays must outlive the mission, as
// must the team class list. mFormTeamCount bounds both the team specs and the relation matrix,
// which keeps the two in step. Relations are loaded after the base start, and only on the first
// one.
constexpr std::int32_t kMissionNameText = 0;
constexpr std::int32_t kSecondText = 1;
constexpr std::int32_t kTitleText = 2;
constexpr std::int32_t kBriefingText = 3;
constexpr std::int32_t kMaxValue = 0x7FFF;
constexpr std::int32_t kRange2High = 60;
constexpr std::int32_t kSpecFlags = 8192;
constexpr std::int32_t kBonusRaceMask = 0x3DFFFF;
constexpr std::int32_t kRaceTexts = 16;

const char* mText(std::int32_t index)
{
    return tTeamRoster::mMissionText(index);
}

}  // namespace

// Null rows or a negative count give 0, so a loop over the result never touches a missing array; a
// count of 8 gives 6.
std::int32_t mFormTeamCount(const tMissionForm& form)
{
    if (!form.fTeams || form.fTeamCount < 0) {
        return 0;
    }
    return form.fTeamCount < kMaxTeams ? form.fTeamCount : kMaxTeams;
}

void mFillStorySpec(tScript& mission, tMissionSpec& spec, const tMissionForm& form,
                    const std::type_info* const* teamClasses)
{
    if (form.fForm == eSpecForm::kStory) {
        spec.mFill({.fMissionName = mText(kMissionNameText),
                    .fBriefing = mText(kSecondText),
                    .fMissionKind = kMissionKindStory,
                    .fLocationSpec = {1, form.fLocationMask, form.fLocationLast},
                    .fRange2High = kRange2High,
                    .fSpecFlags = kSpecFlags,
                    .fSpecCode = form.fSpecCode});
    } else {
        // By name, the mission takes texts 0 and 1 as name and briefing; the other bonus form
        // takes texts 2 and 3. The rest of the record is the same for both.
        const bool byName = form.fForm == eSpecForm::kBonusByName;
        spec.mFill({.fMissionName = mText(byName ? kMissionNameText : kTitleText),
                    .fBriefing = mText(byName ? kSecondText : kBriefingText),
                    .fMissionKind = kMissionKindBonus,
                    .fRaceMask = 1,
                    .fRaceMask2 = kBonusRaceMask,
                    .fRange1High = kMaxValue,
                    .fRange2High = kRange2High,
                    .fNumber2 = kMaxValue,
                    .fSpecFlags = kSpecFlags,
                    .fSpecCode = form.fSpecCode});
    }

    const std::int32_t teams = mFormTeamCount(form);
    // The class list is read with the same index as the rows, so it needs an entry for each team
    // counted here.
    for (std::int32_t t = 0; t < teams; ++t) {
        const tTeamRow& row = form.fTeams[t];
        tTeamSpec team;
        mission.mMakeTeamSpec(
            team, {.fTeamName = row.fName,
                   .fTeamIndex = t,
                   .fFactor = row.fFirstWeight,
                   .fPlayable = true,
                   .fTeamCountValue = row.fCount,
                   .fTeamExtraValue = row.fSecondWeight,
                   .fTeamRaceMask = row.fRaceMask,
                   .fSideMask = row.fFlags,
                   .fClass = teamClasses[t],
                   .fTitleText = row.fTitleText == kNoText ? kMysteryTitle : mText(row.fTitleText)});
        spec.mAddTeamSpec(team);
    }
}

tStoryMissionBase::tStoryMissionBase(const std::type_info* const* teamClasses, const tMissionForm& form)
    : fTeamClasses(teamClasses), fForm(form)
{
}

void tStoryMissionBase::mFillMissionSpec(tMissionSpec& spec)
{
    mFillStorySpec(*this, spec, fForm, fTeamClasses);
}

void tStoryMissionBase::mFillCatalogue(tMapCatalogue& catalogue)
{
    // A null letter table ends the loop before its first pass, whatever the count says.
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
    // Read before the base start, so that it tells whether the mission had started earlier; a
    // repeated call then leaves the relations alone.
    const bool alreadyStarted = mIsStarted();
    tScript::mStartMission();
    if (alreadyStarted || !fRoster || !fForm.fRelations) {
        return;
    }
    // The identity list pairs matrix row i with team i, and the capped count cannot exceed its six
    // entries.
    static constexpr std::int32_t kTeamIndexes[kMaxTeams] = {0, 1, 2, 3, 4, 5};
    fRoster->mLoadRelations(kTeamIndexes, fForm.fRelations, mFormTeamCount(fForm));
}

}  // namespace nStory
