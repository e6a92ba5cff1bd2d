// nStory::tStoryMissionBase: the mission class every story template builds on. It describes the
// mission from its form (spec record in the story or the bonus form, team specs, map letters,
// briefing texts, strengths) and loads the relation matrix once the battle starts.
#pragma once

#include "FamilyClasses.h"
#include "StoryForm.h"

#include "Script/Script.h"

#include <cstdint>
#include <typeinfo>

namespace nStory {

// The teams of a form: its team rows, at most kMaxTeams.
std::int32_t mFormTeamCount(const tMissionForm& form);

// The spec record of a story mission from its form: the story or the bonus form of the numbers,
// then one team spec per team row (team t of class teamClasses[t]).
void mFillStorySpec(tScript& mission, tMissionSpec& spec, const tMissionForm& form,
                    const std::type_info* const* teamClasses);

class tStoryMissionBase : public tFirstMapVariant<tScript> {
public:
    // The classes of the mission's teams, in team order, one per team row of the form.
    tStoryMissionBase(const std::type_info* const* teamClasses, const tMissionForm& form);

    // A ship confirmed after the start is registered and started by the interface already.
    void mOnShipAdded(tShipInfo* /*ship*/) override {}
    void mFillMissionSpec(tMissionSpec& spec) override;
    void mFillCatalogue(tMapCatalogue& catalogue) override;
    // Team 0's texts for races 0 to 15 are the briefing.
    void mFillNameIndex() override;
    // Team 0 takes three ships of hull class 3 to 12, value 0 to 0x7FFF each.
    void mFillStrengths() override;
    // Registers the mission and starts every team, then loads the relation matrix.
    void mStartMission() override;
    // The story missions' constant; nothing in the plug-in calls it.
    std::int32_t mGetScriptValue() const override { return 3; }

private:
    const std::type_info* const* fTeamClasses;
    tMissionForm fForm;
};

}  // namespace nStory
