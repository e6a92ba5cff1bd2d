// tMissionSetup: the host's set-up record for one battle, read and written in place. Only the
// fields the script uses are named; the rest of the record is the host's.
#pragma once

#include "HostLayout/HostLayout.h"

#include <cstddef>
#include <cstdint>

// Lists in the set-up record end with these values.
constexpr std::int32_t kTeamRace = 26;        // ends a race list; "the team's own race" in ship requests
constexpr std::int32_t kChoiceListEnd = 10;   // ends the choice list
constexpr std::int32_t kRaceListLength = 26;  // race entries a list can hold
constexpr std::int32_t kChoiceListLength = 11;
constexpr std::int32_t kSetupModeFixedMap = 5;  // the mission is not asked to choose the map variant
constexpr std::int32_t kRaceMask = 0x3DFFFF;    // races 0 to 16 and 18 to 21

struct tMissionSetup {
    std::uint8_t fHostArea00[0x10] = {};
    std::int32_t fSetupValue = 0;     // 0x10
    std::int32_t fSetupPair[2] = {};  // 0x14
    std::int32_t fMode = 0;           // 0x1C
    std::int32_t fSetupYear = 0;      // 0x20
    std::uint8_t fHostArea24[0x08] = {};
    std::int32_t fRaceCandidates1[kRaceListLength] = {};  // 0x2C, ends with kTeamRace
    std::int32_t fRaceCandidates2[kRaceListLength] = {};  // 0x94
    std::uint8_t fHostAreaFC[0xFC] = {};
    std::int32_t fChoiceCandidates[kChoiceListLength] = {};  // 0x1F8, ends with kChoiceListEnd
    std::int32_t fMapRequest = -1;                           // 0x224, 0-based; -1 = none
    std::uint8_t fHostArea228[0x190] = {};
    std::uint8_t fAuthority = 0;  // 0x3B8
    std::uint8_t fHostArea3B9[0x112B] = {};
    std::int32_t fRace1 = 0;  // 0x14E4
    std::int32_t fRace2 = 0;  // 0x14E8
    std::uint8_t fHostArea14EC[0x0C] = {};
    nHostLayout::tHostString fMapName;      // 0x14F8
    nHostLayout::tHostString fMissionName;  // 0x1508
    std::int32_t fMapVariant = 0;           // 0x1518
    std::int32_t fChoice = 0;               // 0x151C
    std::int32_t fSpecValue = 0;            // 0x1520
};

#if defined(_WIN32) && !defined(_WIN64)
static_assert(offsetof(tMissionSetup, fSetupValue) == 0x10 && offsetof(tMissionSetup, fSetupPair) == 0x14 &&
                  offsetof(tMissionSetup, fMode) == 0x1C && offsetof(tMissionSetup, fSetupYear) == 0x20 &&
                  offsetof(tMissionSetup, fRaceCandidates1) == 0x2C &&
                  offsetof(tMissionSetup, fRaceCandidates2) == 0x94 &&
                  offsetof(tMissionSetup, fChoiceCandidates) == 0x1F8 &&
                  offsetof(tMissionSetup, fMapRequest) == 0x224 &&
                  offsetof(tMissionSetup, fAuthority) == 0x3B8 && offsetof(tMissionSetup, fRace1) == 0x14E4 &&
                  offsetof(tMissionSetup, fRace2) == 0x14E8 && offsetof(tMissionSetup, fMapName) == 0x14F8 &&
                  offsetof(tMissionSetup, fMissionName) == 0x1508 &&
                  offsetof(tMissionSetup, fMapVariant) == 0x1518 &&
                  offsetof(tMissionSetup, fChoice) == 0x151C && offsetof(tMissionSetup, fSpecValue) == 0x1520,
              "set-up record layout");
#endif
