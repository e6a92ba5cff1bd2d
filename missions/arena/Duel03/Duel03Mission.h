// tDuel03: the ambush skirmish. The defend-and-ambush template plays it whole; the mission
// describes itself.
#pragma once

#include "AmbushClasses.h"
#include "DefendFamily.h"

class tDuel03 final : public nDefend::tDefendMission {
public:
    void mFillMissionSpec(tMissionSpec& spec) override;
};
