// The front missions' description for the host and the start of their battle.
#include "FrontMission.h"

#include "WorldConditions.h"

#include "Interface/MissionData.h"
#include "Interface/MissionSetup.h"
#include "Spec/MapCatalogue.h"
#include "Spec/MissionSpec.h"
#include "Spec/TeamSpec.h"
#include "Team/TeamRoster.h"

namespace {

constexpr std::int32_t kNamedTeams = 6;   // teams 0 to 5 get the briefing in their name table
constexpr std::int32_t kNamedRaces = 16;  // race entries 0 to 15 of each
constexpr std::int32_t kMaxValue = 0x7fff;

const char* mText(std::int32_t index)
{
    return tTeamRoster::mMissionText(index);
}

}  // namespace

tFrontMission::tFrontMission(const tFrontMissionData& data) : fData(data)
{
    World().mBeginBattle();
}

std::int32_t tFrontMission::mChooseMapVariant(const tMissionSetup& setup)
{
    SetMissionVariant(setup.fMapVariant);
    return 1;
}

void tFrontMission::mOnShipAdded(tShipInfo* /*ship*/)
{
}

void tFrontMission::mFillMissionSpec(tMissionSpec& spec)
{
    spec.fMissionName = mText(fData.fNameText);
    spec.fBriefing = mText(fData.fTitleText);
    spec.fMissionKind = fData.fMissionKind;
    spec.fRange2Low = fData.fRange2Low;
    spec.fRange2High = fData.fRange2High;
    spec.fNumber2 = fData.fNumber2;
    spec.fSpecFlags = fData.fSpecFlags;
    spec.fSpecCode = fData.fSpecCode;
    spec.fLocationSpec =
        tMetaLocationSpec(fData.fLocationSpec[0], fData.fLocationSpec[1], fData.fLocationSpec[2]);
    tTeamSpec team;
    for (std::size_t index = 0; index < fData.fTeamSpecs.size(); ++index) {
        const tFrontTeamSpec& row = fData.fTeamSpecs[index];
        mMakeTeamSpec(team, row.fName, static_cast<std::int32_t>(index), row.fWeight, row.fPlayable,
                      row.fCount, row.fSecondWeight, row.fMask, row.fFlags, row.fClass, row.fSide,
                      row.fTitleText >= 0 ? mText(row.fTitleText) : row.fTitle);
        spec.mAddTeamSpec(team);
    }
}

void tFrontMission::mFillCatalogue(tMapCatalogue& catalogue)
{
    tScript::mFillCatalogue(catalogue);
    for (const auto& [letter, value] : fData.fCatalogue) {
        catalogue.fCatalogueValues[letter] = value;
    }
}

tLocationMask tFrontMission::mGetLocationMask(std::int32_t variant)
{
    if (variant < 0 || variant > 15) {
        return tLocationMask(0x3ffffff, 4095, 31);
    }
    constexpr std::int32_t kTerrainMasks[4] = {63, 4032, 0x3f000, 0xfc0000};
    constexpr std::int32_t kGroupMasks[4] = {7, 56, 448, 3584};
    return tLocationMask(kTerrainMasks[variant / 4], kGroupMasks[variant % 4], 31);
}

void tFrontMission::mFillNameIndex()
{
    for (std::int32_t team = 0; team < kNamedTeams; ++team) {
        for (std::int32_t race = 0; race < kNamedRaces; ++race) {
            fRaceTextIndex[team][race] = fData.fBriefingText;
        }
    }
}

void tFrontMission::mFillStrengths()
{
    for (std::int32_t team = 0; team < kNamedTeams; ++team) {
        mAddStrength(team, 3, 12, 0, kMaxValue);
        mAddStrength(team, 3, 6, 0, kMaxValue);
        mAddStrength(team, 3, 6, 0, kMaxValue);
    }
}

void tFrontMission::mStartMission()
{
    const bool alreadyStarted = mIsStarted();
    tScript::mStartMission();
    if (alreadyStarted || !fRoster) {
        return;
    }
    const std::int32_t count = static_cast<std::int32_t>(fData.fTeamSpecs.size());
    if (fData.fRelations.size() == static_cast<std::size_t>(count) * count) {
        std::vector<std::int32_t> indexes;
        for (std::int32_t i = 0; i < count; ++i) {
            indexes.push_back(i);
        }
        fRoster->mLoadRelations(indexes.data(), fData.fRelations.data(), count);
    }
    World().mRecount();
}
