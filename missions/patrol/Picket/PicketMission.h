// tPicketMission: the six-team patrol mission. It describes the mission to the host (spec record,
// catalogue, location masks, texts by race, strengths) and sets up the teams' relations at the start.
#pragma once

#include "FamilyClasses.h"

#include "Script/Script.h"

#include <cstdint>

// The mission's own choice of map is the first variant, the Space map; a variant the host asks
// for takes precedence.
class tPicketMission : public tFirstMapVariant<tScript> {
public:
    static constexpr std::int32_t kMapVariants = 19;

    // Seeds the standard library's pseudo-random generator with the current time.
    tPicketMission();
    ~tPicketMission() override;

    void mOnShipAdded(tShipInfo* /*ship*/) override {}
    void mFillMissionSpec(tMissionSpec& spec) override;
    // The start letters of the playable teams get their values.
    void mFillCatalogue(tMapCatalogue& catalogue) override;
    tLocationMask mGetLocationMask(std::int32_t variant) override;
    void mFillNameIndex() override;
    void mFillStrengths() override;
    // Registers the mission and starts every team, then loads the relations of the six teams.
    void mStartMission() override;
};
