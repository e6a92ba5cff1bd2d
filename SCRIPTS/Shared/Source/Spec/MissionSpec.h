// The mission-spec record: everything the host reads in place to present and set up the mission
// (names, texts, masks, map variants and catalogue, location masks, team specs). Fixed layout.
#pragma once

#include "HostLayout/HostLayout.h"
#include "Spec/LocationMask.h"
#include "Spec/MapCatalogue.h"
#include "Spec/MapVariant.h"
#include "Spec/MetaLocationSpec.h"
#include "Spec/TeamSpec.h"

#include <cstddef>
#include <cstdint>

// What the mission says about itself (fMissionKind).
enum eMissionKind : std::int32_t {
    kMissionKindBattle = 0,  // patrol, front-line and campaign-map missions
    kMissionKindStory = 1,
    kMissionKindTutorial = 2,
    kMissionKindSkirmish = 4,
    kMissionKindMultiplayer = 5,
    kMissionKindReplay = 8,
    kMissionKindBonus = 9,
};

// The fields of the mission-spec record a mission fills, under the record's own names, each with the
// value a fresh record holds; a mission names the ones it sets (fields in this order) and hands them
// to tMissionSpec::mFill:
//
//     spec.mFill({.fMissionName = mText(0), .fBriefing = mText(1), .fRaceMask = 0xFFFF,
//                 .fLocationSpec = {0, 5, 63}, .fNumber1 = 3, .fRange2High = 1000, .fSpecFlags = 0x120});
struct tMissionSpecValues {
    const char* fMissionName = nullptr;  // none: the text stays empty
    const char* fBriefing = nullptr;
    const char* fExtraText = nullptr;
    std::int32_t fMissionKind = kMissionKindBattle;
    std::int32_t fRaceMask = 0;
    std::uint32_t fLocationSpec[3] = {0, 1, 63};  // the location spec's three masks
    std::int32_t fRaceMask2 = 0;
    std::int32_t fNumber1 = 0;
    std::int32_t fRange1Low = 0;
    std::int32_t fRange1High = 0;
    std::int32_t fRange2Low = 0;
    std::int32_t fRange2High = 0;
    std::int32_t fNumber2 = 0;
    std::int32_t fLessonNumber = 0;
    std::int32_t fSpecValue = 0;
    std::int32_t fSpecFlags = 0;
    std::int32_t fSpecCode = 0;
};

class tMissionSpec {
public:
    static constexpr float kInterfaceVersion = 22.0f;  // the host interface this record serves
    static constexpr int kMaxTeamSpecs = 20;

    // Empty strings and vectors, location spec (0, 1, 63), the default catalogue, every number 0.
    tMissionSpec();
    tMissionSpec(const tMissionSpec&) = delete;
    tMissionSpec& operator=(const tMissionSpec&) = delete;
    // Deletes the team-spec copies; the members free the rest.
    ~tMissionSpec();

    // Sets the fields the mission fills (a text given as none is left as it is).
    void mFill(const tMissionSpecValues& values);

    // Appends a copy of `spec` and counts it as active when its count value is 1 or more. A spec
    // beyond the 20th has no room and is ignored (false).
    bool mAddTeamSpec(const tTeamSpec& spec);

    float fInterfaceVersion;
    nHostLayout::tHostString fTitle;
    nHostLayout::tHostString fMissionName;
    nHostLayout::tHostString fBriefing;
    nHostLayout::tHostString fExtraText;
    std::int32_t fMissionKind;
    std::int32_t fRaceMask;
    tMetaLocationSpec fLocationSpec;
    std::int32_t fRaceMask2;
    std::int32_t fNumber1;
    std::int32_t fRange1Low;
    std::int32_t fRange1High;
    std::int32_t fRange2Low;
    std::int32_t fRange2High;
    std::int32_t fNumber2;
    std::int32_t fLessonNumber;
    std::int32_t fSpecValue;
    std::int32_t fSpecFlags;
    nHostLayout::tHostVector<tMapVariant> fMapVariants;
    tMapCatalogue fCatalogue;
    nHostLayout::tHostVector<tLocationMask> fLocationMasks;  // one per map variant, same index
    std::int32_t fSpecCode;
    tTeamSpec* fTeamSpecs[kMaxTeamSpecs];  // the first fTeamSpecCount are valid
    std::int32_t fTeamSpecCount;
    std::int32_t fActiveTeamCount;  // team specs whose count value is 1 or more
};

#if defined(_WIN32) && !defined(_WIN64)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"  // fixed by the host's ABI, not by the language
static_assert(offsetof(tMissionSpec, fInterfaceVersion) == 0x00, "tMissionSpec layout");
static_assert(offsetof(tMissionSpec, fTitle) == 0x04, "tMissionSpec layout");
static_assert(offsetof(tMissionSpec, fMissionName) == 0x14, "tMissionSpec layout");
static_assert(offsetof(tMissionSpec, fBriefing) == 0x24, "tMissionSpec layout");
static_assert(offsetof(tMissionSpec, fExtraText) == 0x34, "tMissionSpec layout");
static_assert(offsetof(tMissionSpec, fMissionKind) == 0x44, "tMissionSpec layout");
static_assert(offsetof(tMissionSpec, fRaceMask) == 0x48, "tMissionSpec layout");
static_assert(offsetof(tMissionSpec, fLocationSpec) == 0x4C, "tMissionSpec layout");
static_assert(offsetof(tMissionSpec, fLocationSpec) + offsetof(tMetaLocationSpec, fMetaMask1) == 0x58,
              "tMissionSpec layout");
static_assert(offsetof(tMissionSpec, fLocationSpec) + offsetof(tMetaLocationSpec, fMetaMask2) == 0x5C,
              "tMissionSpec layout");
static_assert(offsetof(tMissionSpec, fLocationSpec) + offsetof(tMetaLocationSpec, fMetaMask3) == 0x60,
              "tMissionSpec layout");
static_assert(offsetof(tMissionSpec, fRaceMask2) == 0x64, "tMissionSpec layout");
static_assert(offsetof(tMissionSpec, fNumber1) == 0x68, "tMissionSpec layout");
static_assert(offsetof(tMissionSpec, fRange1Low) == 0x6C, "tMissionSpec layout");
static_assert(offsetof(tMissionSpec, fRange1High) == 0x70, "tMissionSpec layout");
static_assert(offsetof(tMissionSpec, fRange2Low) == 0x74, "tMissionSpec layout");
static_assert(offsetof(tMissionSpec, fRange2High) == 0x78, "tMissionSpec layout");
static_assert(offsetof(tMissionSpec, fNumber2) == 0x7C, "tMissionSpec layout");
static_assert(offsetof(tMissionSpec, fLessonNumber) == 0x80, "tMissionSpec layout");
static_assert(offsetof(tMissionSpec, fSpecValue) == 0x84, "tMissionSpec layout");
static_assert(offsetof(tMissionSpec, fSpecFlags) == 0x88, "tMissionSpec layout");
static_assert(offsetof(tMissionSpec, fMapVariants) == 0x8C, "tMissionSpec layout");
static_assert(offsetof(tMissionSpec, fCatalogue) == 0x9C, "tMissionSpec layout");
static_assert(offsetof(tMissionSpec, fCatalogue) + offsetof(tMapCatalogue, fCatalogueLabels) == 0xB0,
              "tMissionSpec layout");
static_assert(offsetof(tMissionSpec, fLocationMasks) == 0xC4, "tMissionSpec layout");
static_assert(offsetof(tMissionSpec, fSpecCode) == 0xD4, "tMissionSpec layout");
static_assert(offsetof(tMissionSpec, fTeamSpecs) == 0xD8, "tMissionSpec layout");
static_assert(offsetof(tMissionSpec, fTeamSpecCount) == 0x128, "tMissionSpec layout");
static_assert(offsetof(tMissionSpec, fActiveTeamCount) == 0x12C, "tMissionSpec layout");
static_assert(sizeof(tMissionSpec) == 304, "tMissionSpec is 304 bytes");
#pragma GCC diagnostic pop
#endif
