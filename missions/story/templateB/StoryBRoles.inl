// The templates of StoryBRoles.h.
#pragma once

#include "Team/TeamRoster.h"

namespace nStoryB {

template <class F>
void mPollApproach(::tState& state, const tShipInfo& leader, std::int32_t range, F onNear)
{
    const tTeamRoster* roster = state.mGetRoster();
    const tTeamInfo* player = roster ? roster->mGetTeam(0) : nullptr;
    if (!player) {
        return;
    }
    // The poll goes on only while every ship is far: once one ship has come near, a ship still
    // far away must not arm it again, or the near ship would get onNear every half second (and
    // a deadline it asks for would be moved on for ever).
    bool anyNear = false;
    bool anyFar = false;
    for (tShipIterator it = player->mGetShips(); tShipInfo* ship = it.mCurrent(); it.mAdvance()) {
        const auto distance = static_cast<std::int32_t>(leader.mQueryDistanceToShip(ship));
        if (distance < range) {
            onNear(*ship);
            anyNear = true;
        } else {
            anyFar = true;
        }
    }
    if (anyFar && !anyNear) {
        state.mRequestTimer(kStoryTimerKind, kApproachTimer, kApproachDelay);
    }
}

template <class T>
void tFreighterState<T>::mOnShipReachedCell(tShipInfo* ship)
{
    if (ship && ship == this->fOwnerT && nStory::mOwnerIsComputer(*ship)) {
        ship->mOrder2(1, kOrder2Value);
    }
}

}  // namespace nStoryB
