// The communication posts: the posts team requests seven to twelve posts at random cells; each
// post offers the hail option "Contact" to every player team and counts its contacts.
#pragma once

#include "FamilyClasses.h"

#include "Actor/State.h"
#include "Ship/ShipInfo.h"
#include "Team/TeamInfo.h"

#include <cstdint>

class tScanObjectTeamBaseState;
class tScanObjectBaseState;

class tScanObjectTeam : public tEntersBaseState<tTeamInfo, tScanObjectTeamBaseState> {
public:
    // Draws the number of posts and requests them, off the cells of the letters I to L.
    void mCreateShips() override;
};

class tScanObjectTeamBaseState : public tChildActorState<tScanObjectTeam> {
    MISSION_STATE(tScanObjectTeamBaseState)
};

class tScanObject : public tEntersBaseState<tShipInfo, tScanObjectBaseState> {
public:
    // Offers the option "Contact" to every player team 0..3 that exists.
    void mAfterRegistered() override;

    bool mIsContactedBy(std::int32_t team) const;
    void mSetContactedBy(std::int32_t team);

private:
    std::int32_t fContacted[4] = {};
};

class tScanObjectBaseState : public tChildActorState<tScanObject> {
    MISSION_STATE(tScanObjectBaseState)

public:
    static constexpr std::int32_t kContactOption = 6;
    static constexpr float kContactRange = 5.0f;

    // A player's ship hails this post: too far, contacted before, or one more contact.
    void mOnHailChosen(tShipInfo* ship, std::int32_t option, tShipInfo* post) override;
};
