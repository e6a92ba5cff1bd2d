// The prop ships several lessons place under the same names: the starbase of the weapons courses,
// the patrolling ships, the flagship and the planet. A class's name is its class key, so a lesson
// that has one of these uses the class declared here and defines its start hook (mOnStart) itself.
#pragma once

#include "Ship/ShipInfo.h"

class tStarBase3 final : public tShipInfo {
public:
    void mOnStart() override;
};
class tPatrolShips final : public tShipInfo {
public:
    void mOnStart() override;
};
class tParagon final : public tShipInfo {
public:
    void mOnStart() override;
};
class tCorvath final : public tShipInfo {
public:
    void mOnStart() override;
};
