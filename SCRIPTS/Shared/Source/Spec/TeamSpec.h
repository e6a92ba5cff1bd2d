// The description of one team inside the mission-spec record: name, index, role values, strength
// budget, masks, title and per-race texts. The host reads it in place, so its layout is fixed.
#pragma once

#include "HostLayout/HostLayout.h"
#include "HostLayout/HostTable.h"
#include "Spec/Strength.h"

#include <cstddef>
#include <cstdint>
#include <string>

// One virtual operation, in slot 0: the host's deleting destructor (no virtual destructor, which
// would take two slots).
class tTeamSpec final {
public:
    static constexpr int kRaceTextCount = 18;  // one text per race 0 to 17

    // An empty spec to be filled by assignment: no name or texts, every number 0, no class (-1).
    tTeamSpec();
    // Copies each argument into its field. `raceTexts` points at 18 texts, or is null to leave
    // them all empty.
    tTeamSpec(const char* name, std::int32_t teamIndex, float factor, bool playable, std::int32_t countValue,
              float extraValue, tStrength strength, std::int32_t teamRaceMask, std::int32_t sideMask,
              std::int32_t classKey, std::int32_t spareValue, const char* titleText,
              const std::string* raceTexts, std::uint8_t spare);
    tTeamSpec(const tTeamSpec&) = default;
    tTeamSpec(tTeamSpec&&) = default;
    tTeamSpec& operator=(const tTeamSpec&) = default;
    tTeamSpec& operator=(tTeamSpec&&) = default;
    ~tTeamSpec();

    // Slot 0: destroys the spec and, with nHostLayout::kDestroyFree in `flags`, frees it; returns
    // its address.
    virtual void* mDestroy(std::uint32_t flags) noexcept;

    nHostLayout::tHostString fTeamName;
    std::int32_t fTeamIndex;
    float fFactor;
    std::int32_t fTeamCountValue;
    float fTeamExtraValue;
    std::uint8_t fPlayable;  // 1: a player may take this team
    std::uint8_t fSpare;
    tStrength fStrength;
    std::int32_t fSideMask;
    std::int32_t fTeamRaceMask;
    nHostLayout::tHostString fTitleText;
    nHostLayout::tHostString fTeamRaceTexts[kRaceTextCount];
    std::int32_t fClassKey;  // class identifier of the team's class, -1 when unregistered
    std::int32_t fSpareValue;
};

#if defined(_WIN32) && !defined(_WIN64)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"  // fixed by the host's ABI, not by the language
static_assert(offsetof(tTeamSpec, fTeamName) == 0x004, "tTeamSpec layout");
static_assert(offsetof(tTeamSpec, fTeamIndex) == 0x014, "tTeamSpec layout");
static_assert(offsetof(tTeamSpec, fFactor) == 0x018, "tTeamSpec layout");
static_assert(offsetof(tTeamSpec, fTeamCountValue) == 0x01C, "tTeamSpec layout");
static_assert(offsetof(tTeamSpec, fTeamExtraValue) == 0x020, "tTeamSpec layout");
static_assert(offsetof(tTeamSpec, fPlayable) == 0x024, "tTeamSpec layout");
static_assert(offsetof(tTeamSpec, fSpare) == 0x025, "tTeamSpec layout");
static_assert(offsetof(tTeamSpec, fStrength) == 0x028, "tTeamSpec layout");
static_assert(offsetof(tTeamSpec, fStrength) + offsetof(tStrength, fHasShips) == 0x034, "tTeamSpec layout");
static_assert(offsetof(tTeamSpec, fStrength) + offsetof(tStrength, fShipCount) == 0x038, "tTeamSpec layout");
static_assert(offsetof(tTeamSpec, fStrength) + offsetof(tStrength, fShips) == 0x03C, "tTeamSpec layout");
static_assert(offsetof(tTeamSpec, fSideMask) == 0x04C, "tTeamSpec layout");
static_assert(offsetof(tTeamSpec, fTeamRaceMask) == 0x050, "tTeamSpec layout");
static_assert(offsetof(tTeamSpec, fTitleText) == 0x054, "tTeamSpec layout");
static_assert(offsetof(tTeamSpec, fTeamRaceTexts) == 0x064, "tTeamSpec layout");
static_assert(offsetof(tTeamSpec, fClassKey) == 0x184, "tTeamSpec layout");
static_assert(offsetof(tTeamSpec, fSpareValue) == 0x188, "tTeamSpec layout");
static_assert(sizeof(tTeamSpec) == 396, "tTeamSpec is 396 bytes");
#pragma GCC diagnostic pop
#endif
