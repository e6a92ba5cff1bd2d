// tFrontMission: the mission class of the front missions. It describes the mission from the
// deliverable's tables (tTableMission), takes the map variant from the set-up record for the
// installation group, and starts the battle with the relations and a first recount. Each
// deliverable derives its mission class with its own tables.
#pragma once

#include "TableMission.h"

#include <cstdint>

class tFrontMission : public tTableMission {
public:
    // Starts a new battle in the world object: clears what decided or rated the last one.
    explicit tFrontMission(const tFrontMissionData& data);

    // Stores the set-up record's variant field as the mission variant; the first map otherwise.
    std::int32_t mChooseMapVariant(const tMissionSetup& setup) override;
    // (terrain mask, installation group, 31) by variant: the terrain by variant / 4, the group by
    // variant mod 4.
    tLocationMask mGetLocationMask(std::int32_t variant) override;
    void mFillStrengths() override;
    // The framework's start, the relation matrix, then a recount.
    void mStartMission() override;
};
