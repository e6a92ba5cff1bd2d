// What a foray patrol's plug-in takes from the template beside its data: the foray data it reads
// and the world object in the foray layout with the pirate team.
#include "ForayData.h"
#include "ForayWorld.h"

const tForayData& ForayData()
{
    return kForayData;
}

tWorldConditions& World()
{
    static tWorldConditions world(kForayLayout, kForayPirateTeam);
    return world;
}
