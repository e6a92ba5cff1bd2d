// The values of the deliverable being built: each patrol plug-in links one definition, compiled
// with its own data set selected, so that the mission code itself is built once for all twelve.
#pragma once

#include "PicketVariant.h"

namespace nPicket {

const nPicketVariant::tVariant& mThisVariant();

// Team-spec values of team 0..5 in this deliverable.
inline const nPicketVariant::tTeamSpecValues& mTeamSpecValues(int team)
{
    return nPicketVariant::kTeamSpecValues[mThisVariant().fPlayable][team];
}

}  // namespace nPicket
