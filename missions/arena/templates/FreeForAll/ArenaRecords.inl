// The last-side walk, for any record's idea of which teams are alive.
#pragma once

#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"

namespace nArena {

template <class tAlive>
bool mSidesRemain(const tTeamRoster& roster, const tAlive& isAlive)
{
    const tTeamInfo* last = nullptr;
    for (std::int32_t i = 0; i < tTeamRoster::kSlots; ++i) {
        const tTeamInfo* team = roster.mGetTeam(i);
        if (!team || !isAlive(i)) {
            continue;
        }
        if (last && team->mGetSide() != last->mGetSide()) {
            return true;
        }
        last = team;
    }
    return false;
}

}  // namespace nArena
