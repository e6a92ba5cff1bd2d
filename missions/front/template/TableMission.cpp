// The description of a front-family mission from its tables, and the relations its battle starts
// with.
#include "TableMission.h"

#include "Interface/MissionData.h"
#include "Spec/MapCatalogue.h"
#include "Spec/MissionSpec.h"
#include "Spec/TeamSpec.h"
#include "Team/TeamRoster.h"

namespace {

// Copies a mission's constant tables into the framework's description objects and, once the battle
// starts, into the roster's relations. Texts are held in the tables as indexes and looked up while
// the description is filled. The tables are held by reference, so they must outlive the mission.
constexpr std::int32_t kNamedTeams = 6;   // teams 0 to 5 get the briefing in their name table
constexpr std::int32_t kNamedRaces = 16;  // race entries 0 to 15 of each

const char* mText(std::int32_t index)
{
    return tTeamRoster::mMissionText(index);
}

}  // namespace

void tTableMission::mOnShipAdded(tShipInfo* /*ship*/)
{
}

void tTableMission::mFillMissionSpec(tMissionSpec& spec)
{
    // Works on a copy because the tables are constant; the two looked-up texts replace whatever
    // name and briefing fSpec carries.
    tMissionSpecValues values = fData.fSpec;
    values.fMissionName = mText(fData.fNameText);
    values.fBriefing = mText(fData.fTitleText);
    spec.mFill(values);
    tTeamSpec team;
    for (std::size_t index = 0; index < fData.fTeamSpecs.size(); ++index) {
        tTeamSpecValues row = fData.fTeamSpecs[index].fSpec;
        // The row's position overrides any index stored in it, so reordering the table renumbers
        // the teams.
        row.fTeamIndex = static_cast<std::int32_t>(index);
        if (fData.fTeamSpecs[index].fTitle >= 0) {
            row.fTitleText = mText(fData.fTeamSpecs[index].fTitle);
        }
        mMakeTeamSpec(team, row);
        spec.mAddTeamSpec(team);
    }
}

void tTableMission::mFillCatalogue(tMapCatalogue& catalogue)
{
    // The defaults go in first so that the mission's letters replace them; for a repeated letter
    // the last value stays.
    tScript::mFillCatalogue(catalogue);
    for (const auto& [letter, value] : fData.fCatalogue) {
        catalogue.fCatalogueValues[letter] = value;
    }
}

void tTableMission::mFillNameIndex()
{
    for (std::int32_t team = 0; team < kNamedTeams; ++team) {
        for (std::int32_t race = 0; race < kNamedRaces; ++race) {
            fRaceTextIndex[team][race] = fData.fBriefingText;
        }
    }
}

bool tTableMission::mStartWithRelations()
{
    // Read before the framework's start runs, because afterwards a first start could not be told
    // from a repeated one.
    const bool alreadyStarted = mIsStarted();
    tScript::mStartMission();
    if (alreadyStarted || !fRoster) {
        return false;
    }
    mLoadTableRelations();
    return true;
}

void tTableMission::mLoadTableRelations()
{
    if (!fRoster) {
        return;
    }
    const std::int32_t count = static_cast<std::int32_t>(fData.fTeamSpecs.size());
    std::vector<std::int32_t> indexes = fData.fRelationTeams;
    if (indexes.empty()) {
        for (std::int32_t i = 0; i < count; ++i) {
            indexes.push_back(i);
        }
    }
    const std::size_t n = indexes.size();
    // A matrix of the wrong size is skipped whole, so the roster never reads past the tables:
    // three team specs need three indexes and nine codes.
    if (n == static_cast<std::size_t>(count) && fData.fRelations.size() == n * n) {
        fRoster->mLoadRelations(indexes.data(), fData.fRelations.data(), count);
    }
}
