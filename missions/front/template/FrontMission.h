// tFrontMission: the mission class of the front missions. It describes the mission from the
// deliverable's tables (spec values, team specs, catalogue letters, relations), takes the map
// variant from the set-up record for the installation group, and starts the battle with the
// relations and a first recount. Each deliverable derives its mission class with its own tables.
#pragma once

#include "Script/Script.h"

#include <cstdint>
#include <typeinfo>
#include <vector>

// One team spec, in the order of tScript::mMakeTeamSpec's arguments after the index.
struct tFrontTeamSpec {
    const char* fName;
    float fWeight;
    bool fPlayable;
    std::int32_t fCount;
    float fSecondWeight;
    std::int32_t fMask;
    std::int32_t fFlags;
    const std::type_info& fClass;
    std::int32_t fSide;
    std::int32_t fTitleText;  // -1: fTitle
    const char* fTitle;
};

struct tFrontMissionData {
    std::int32_t fNameText;
    std::int32_t fTitleText;
    // The spec's numbers at bytes 68, 116, 120, 124, 136 and 212.
    std::int32_t fMissionKind;
    std::int32_t fRange2Low;
    std::int32_t fRange2High;
    std::int32_t fNumber2;
    std::int32_t fSpecFlags;
    std::int32_t fSpecCode;
    std::uint32_t fLocationSpec[3];
    std::vector<tFrontTeamSpec> fTeamSpecs;  // by team index
    std::vector<std::pair<char, std::int32_t>> fCatalogue;
    std::vector<const char*> fRelations;  // row by row, team i's codes toward teams 0..n-1
    std::int32_t fBriefingText;           // the name-table text of teams 0 to 5
};

class tFrontMission : public tScript {
public:
    // Starts a new battle in the world object: clears what decided or rated the last one.
    explicit tFrontMission(const tFrontMissionData& data);

    // Stores the set-up record's variant field as the mission variant; the first map otherwise.
    std::int32_t mChooseMapVariant(const tMissionSetup& setup) override;
    void mOnShipAdded(tShipInfo* ship) override;
    void mFillMissionSpec(tMissionSpec& spec) override;
    void mFillCatalogue(tMapCatalogue& catalogue) override;
    // (terrain mask, installation group, 31) by variant: the terrain by variant / 4, the group by
    // variant mod 4.
    tLocationMask mGetLocationMask(std::int32_t variant) override;
    void mFillNameIndex() override;
    void mFillStrengths() override;
    // The framework's start, the relation matrix, then a recount.
    void mStartMission() override;
    // The mission's own added operation; nothing calls it.
    virtual std::int32_t mGetAddedValue() const { return 2; }

protected:
    const tFrontMissionData& fData;
};
