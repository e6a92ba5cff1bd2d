// tRequestedShip: what a team asks the host for, by name: a named ship of a design, or ships the host
// generates within a hull-class window and a value budget, with where they start, the mission's
// identifier, name and flags. Every field has the value a request takes unless the mission says
// otherwise, so a mission names only what it sets (fields in this order):
//
//     team.mRequestShips({.fClass = &typeid(tBait), .fValueBudget = budget, .fMinHullClass = kClassFreighter,
//                    .fMaxHullClass = kClassFreighter, .fStartSlot = kBaitSlot, .fFlags = kShipFlagsFleet});
//
// tTeamInfo::mRequestShips (the description's form) hands it to the team's request operations (mRequestShip for a named ship,
// mRequestShips for generated ones).
#pragma once

#include "Ship/ShipRequest.h"

#include <cstdint>
#include <typeinfo>

struct tRequestedShip {
    // The race that stands for the team's own (kTeamRace of the set-up record's lists).
    static constexpr std::int32_t kOwnRace = 26;

    // The script-side class of the ship object, a registered ship class; none: a plain tShipInfo.
    const std::type_info* fClass = nullptr;
    // A named ship: the design the host builds. None: ships the host generates (the next five).
    const char* fDesign = nullptr;
    // Generated ships: how many, placed as one group (1 to 11; 12 or more: none), the value budget
    // of each, the hull-class window and the generation parameter passed to the host.
    std::int32_t fCount = 1;
    std::int32_t fValueBudget = 0;
    std::int32_t fMinHullClass = kClassShuttle;
    std::int32_t fMaxHullClass = kClassShuttle;
    std::int32_t fGeneration = 0;
    // A start slot of the map (its letters place the ship), or kNoStartSlot: the cells place it.
    std::int32_t fStartSlot = kNoStartSlot;
    // A named ship's record value (generated ships carry 0).
    std::int32_t fRecordValue = 0;
    // The mission's own identifier of the ship; -1 none.
    std::int32_t fCustomID = -1;
    // The start cell and the second cell, 1-based; without a start slot a cell below 1 becomes 1 and
    // a second cell below 1 the start cell. The default is what a ship without cells of its own gets.
    std::int32_t fColumn = 0;
    std::int32_t fRow = 0;
    std::int32_t fSecondColumn = -1;
    std::int32_t fSecondRow = -1;
    // The name the mission wants for the ship; none for the host's.
    const char* fName = nullptr;
    // The request's flag word (ShipRequest.h names the bits and words).
    std::int32_t fFlags = 0;
    // Generated ships' race: kOwnRace for the team's own, else that race. A named ship is always of
    // the team's race.
    std::int32_t fRace = kOwnRace;
};
