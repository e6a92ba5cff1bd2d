// tShipRequest: the record a team hands to the host's CreateShip callback; the host writes the new
// ship's hull class (-1: refused), value and name back into it. Read and written in place.
#pragma once

#include <cstddef>
#include <cstdint>

// Hull classes as the host numbers them.
enum eClassTypes : std::int32_t {
    kNoClassType = -1,
    kClassShuttle = 0,
    kClassPseudoFighter = 1,
    kClassFreighter = 2,
    kClassFrigate = 3,
    kClassDestroyer = 4,
    kClassWarDestroyer = 5,
    kClassLightCruiser = 6,
    kClassHeavyCruiser = 7,
    kClassNewHeavyCruiser = 8,
    kClassHeavyBattlecruiser = 9,
    kClassCarrier = 10,
    kClassDreadnought = 11,
    kClassBattleship = 12,
    kClassListeningPost = 13,
    kClassBaseStation = 14,
    kClassBattleStation = 15,
    kClassStarBase = 16,
};

// ---- Request flags ------------------------------------------------------------------------------
// A request's flag word goes to the host whole, and the ship keeps it as sent, group included.
//
// The bits the script itself reads: a formation group wanted, the group (0x10 to 0x90; the team
// assigns one to a request for a start slot), and taking the ship out of play when it is captured
// or disengages.
constexpr std::int32_t kShipFlagWantsGroup = 0x1;
constexpr std::int32_t kShipFlagGroupMask = 0xF0;
constexpr std::int32_t kShipFlagRemoveWhenCaptured = 0x2000;
constexpr std::int32_t kShipFlagRemoveWhenDisengaged = 0x4000;
// The bits of formation group 1 to 9, for a request that names its group itself.
constexpr std::int32_t mShipFlagGroup(std::int32_t group)
{
    return (group << 4) & kShipFlagGroupMask;
}

// Bits only the host reads, named by the ships that carry them: a fleet's ships, its lead ship (the
// player's own, a fleet's flagship), and the wing that follows the lead.
constexpr std::int32_t kShipFlagFleet = 0x1000;
constexpr std::int32_t kShipFlagLead = 0x10000;
constexpr std::int32_t kShipFlagWing = 0x20000;

// The flag words the missions pass, named by the role of the ships that carry them.
// A fleet's ship: the ship of a host record (mAddShipFromRecord), and the warship, guard, monster
// or base most missions ask for.
constexpr std::int32_t kShipFlagsFleet = kShipFlagFleet | kShipFlagWantsGroup;  // 0x1001
// A fleet's flagship, the player's own ship.
constexpr std::int32_t kShipFlagsFlagship = kShipFlagsFleet | kShipFlagLead;  // 0x11001
// The ships that follow a flagship: its wing, the base's defence, a hired ship.
constexpr std::int32_t kShipFlagsWing = kShipFlagsFleet | kShipFlagWing;  // 0x21001
// The patrol missions' ships. A human patrol team's ship from its host record carries bits a
// computer patrol team's generated ship lacks (0x40000, 0x80000 and 0x100000), and the generated
// ship is taken out of play when it disengages.
constexpr std::int32_t kShipFlagsPatrolHuman = 0xDF9001;
constexpr std::int32_t kShipFlagsPatrolHumanOnly = 0x1C0000;
constexpr std::int32_t kShipFlagsPatrolGenerated =
    (kShipFlagsPatrolHuman & ~kShipFlagsPatrolHumanOnly) | kShipFlagRemoveWhenDisengaged;  // 0xC3D001
// The campaign-map patrol's ship of a host record, and the convoy raid's.
constexpr std::int32_t kShipFlagsCampaignRecord = 0xFF9001;
constexpr std::int32_t kShipFlagsConvoyRecord = 0xF79001;
// A computer team's ship generated after a ship of the other side (its mirror), and the same led
// by its team (the convoy's second attacker).
constexpr std::int32_t kShipFlagsMirror = 0x29001;
constexpr std::int32_t kShipFlagsLeadMirror = kShipFlagsMirror | kShipFlagLead;  // 0x39001
// The convoy's freighters, and the disguised warship among them.
constexpr std::int32_t kShipFlagsFreighter = 0x9001;
constexpr std::int32_t kShipFlagsQShip = 0xC09001;
// A planet's police ships.
constexpr std::int32_t kShipFlagsPolice = 0xC01001;
// A ship of a random battle, its class and value drawn by the mission.
constexpr std::int32_t kShipFlagsDrawnShip = 0x3F8001;

// A request's start slot when it has none: its cells place the ship.
constexpr std::int32_t kNoStartSlot = 20;

// The script-side class of a plain ship in a request.
constexpr std::int32_t kPlainShipClassID = -2;

struct tShipRequest {
    // The values of a fresh request: no names, cells -1, class identifier of a plain ship, no slot.
    void mInit() { *this = tShipRequest(); }
    void mSetSlot(std::int32_t slot) { fStartSlot = slot; }
    std::int32_t mGetSlot() const { return fStartSlot; }

    const char* fDesignName = nullptr;  // 0x00 design of a named ship; null for a generated one
    const char* fShipName = nullptr;    // 0x04 the name the mission wants; null or "" for none
    std::int32_t fMaxHullClass = -1;    // 0x08 highest hull class of a generated ship
    std::int32_t fValue = 0;            // 0x0C written by the host: the ship's combat value
    std::int32_t fStartColumn = -1;     // 0x10 0-based
    std::int32_t fStartRow = -1;        // 0x14
    std::int32_t fSecondColumn = -1;    // 0x18
    std::int32_t fSecondRow = -1;       // 0x1C
    std::int32_t fTeam = -1;            // 0x20
    std::int32_t fScriptID = -1;        // 0x24
    std::int32_t fHostID = 0;           // 0x28 only for an existing ship
    std::uint8_t fExistingShip = 0;     // 0x2C 1: the host already has this ship
    std::uint8_t fReserved = 0;         // 0x2D
    std::uint8_t fPadding2E[2] = {};
    std::int32_t fCustomID = -1;                // 0x30
    std::int32_t fClassID = kPlainShipClassID;  // 0x34 class-registry identifier of the ship class
    std::uint8_t fHuman = 0;                    // 0x38
    std::uint8_t fPadding39[3] = {};
    std::int32_t fFlags = 0;                 // 0x3C
    std::int32_t fRecordValue = 0;           // 0x40
    std::int32_t fStartSlot = kNoStartSlot;  // 0x44 none: the cells place the ship
    std::int32_t fMinHullClass = 0;          // 0x48
    std::int32_t fRace = 0;                  // 0x4C
    std::int32_t fGenerationParameter = 0;   // 0x50
    std::int32_t fValueBudget = 0;           // 0x54
    std::int32_t fHullClass = 0;             // 0x58 written by the host; -1: refused
    const char* fName = nullptr;             // 0x5C written by the host: the ship's name, null for none
};

#if defined(_WIN32) && !defined(_WIN64)
static_assert(sizeof(tShipRequest) == 96, "the ship request is 96 bytes");
static_assert(offsetof(tShipRequest, fDesignName) == 0x00 && offsetof(tShipRequest, fShipName) == 0x04 &&
                  offsetof(tShipRequest, fMaxHullClass) == 0x08 && offsetof(tShipRequest, fValue) == 0x0C &&
                  offsetof(tShipRequest, fStartColumn) == 0x10 && offsetof(tShipRequest, fStartRow) == 0x14 &&
                  offsetof(tShipRequest, fSecondColumn) == 0x18 &&
                  offsetof(tShipRequest, fSecondRow) == 0x1C && offsetof(tShipRequest, fTeam) == 0x20 &&
                  offsetof(tShipRequest, fScriptID) == 0x24 && offsetof(tShipRequest, fHostID) == 0x28 &&
                  offsetof(tShipRequest, fExistingShip) == 0x2C &&
                  offsetof(tShipRequest, fReserved) == 0x2D && offsetof(tShipRequest, fCustomID) == 0x30 &&
                  offsetof(tShipRequest, fClassID) == 0x34 && offsetof(tShipRequest, fHuman) == 0x38 &&
                  offsetof(tShipRequest, fFlags) == 0x3C && offsetof(tShipRequest, fRecordValue) == 0x40 &&
                  offsetof(tShipRequest, fStartSlot) == 0x44 &&
                  offsetof(tShipRequest, fMinHullClass) == 0x48 && offsetof(tShipRequest, fRace) == 0x4C &&
                  offsetof(tShipRequest, fGenerationParameter) == 0x50 &&
                  offsetof(tShipRequest, fValueBudget) == 0x54 &&
                  offsetof(tShipRequest, fHullClass) == 0x58 && offsetof(tShipRequest, fName) == 0x5C,
              "ship request layout");
#endif
