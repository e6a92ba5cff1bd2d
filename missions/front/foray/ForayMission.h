// tForayMission: the mission class of the foray patrols, described from the deliverable's
// tForayData. The battle uses the first map unless the set-up names one, every team's ships come
// from the host's set-up, and the start loads the relations and recounts at once, so that a side
// without a ship in play loses before anything happens.
#pragma once

#include "ForayData.h"
#include "TableMission.h"

#include "FamilyClasses.h"

#include <cstdint>

class tForayMission : public tFirstMapVariant<tTableMission> {
public:
    // Starts a new battle in the world object: ship serials and damage grades begin again.
    explicit tForayMission(const tForayData& data);

    // (terrain, 4095, 31): the plain and the Sun map 63, the Asteroids 4032, the Nebula 0x3f000,
    // the BlackHole 0xfc0000, any other 0x3ffffff.
    tLocationMask mGetLocationMask(std::int32_t variant) override;
    // Team 0 three fixed windows, teams 1 to 5 three windows relative to their value.
    void mFillStrengths() override;
    // The framework's start, the relation matrix, then a recount.
    void mStartMission() override;

protected:
    const tForayData& fForay;
};
