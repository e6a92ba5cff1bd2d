// tSortie01 and tSortie02: the campaign-map patrol mission, three attacking against three
// defending teams on one of 27 campaign terrains. The two deliverables differ only in the values
// of tSortieDeliverable.
#pragma once

#include "Script/Script.h"

#include <cstdint>

// What tells Sortie01 and Sortie02 apart in the mission-spec record.
struct tSortieDeliverable {
    std::uint32_t fLocationMask2;
    std::int32_t fSpecCode;
};

class tSortie01 : public tScript {
public:
    tSortie01();
    // Lets the recorder drop what it keeps of this mission's ships and states.
    ~tSortie01() override;

    // Records the campaign information; the mission's own choice is the first variant.
    std::int32_t mChooseMapVariant(const tMissionSetup& setup) override;
    // The variant actually played is the terrain the report names.
    void mSetMapVariant(std::int32_t variant1Based) override;
    void mOnShipAdded(tShipInfo* /*ship*/) override {}
    void mFillMissionSpec(tMissionSpec& spec) override;
    void mFillCatalogue(tMapCatalogue& catalogue) override;
    tLocationMask mGetLocationMask(std::int32_t variant) override;
    void mFillNameIndex() override;
    void mFillStrengths() override;
    // Starts the teams, sets the relations, starts the recorder and ends a battle that has at most
    // one side in play.
    void mStartMission() override;

    // The index of the mission's empty text.
    virtual std::int32_t mGetEmptyTextIndex() const { return 4; }

protected:
    explicit tSortie01(const tSortieDeliverable& deliverable);

private:
    const tSortieDeliverable& fDeliverable;
};

class tSortie02 : public tSortie01 {
public:
    tSortie02();
};
