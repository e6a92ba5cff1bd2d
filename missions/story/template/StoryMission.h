// nStory::tStoryMission: the mission class of every story and bonus mission. It describes the
// mission from the deliverable's tables (spec record, team specs, map letters, briefing texts,
// strengths) and loads the relation matrix once the battle starts.
#pragma once

#include "FamilyClasses.h"

#include "Script/Script.h"

#include <cstdint>
#include <typeinfo>

namespace nStory {

class tStoryMission : public tFirstMapVariant<tScript> {
public:
    // The classes of the mission's teams, in team order, one per team row of kStoryTables. A new
    // mission object is a new battle: the player ships from host records are numbered from 0 again.
    explicit tStoryMission(const std::type_info* const* teamClasses);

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
};

}  // namespace nStory
