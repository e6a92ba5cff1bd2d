// What a foray patrol's plug-in takes from the template beside its data: the foray data it reads,
// the world object in the foray layout with the pirate team, and the template's own rules.
#include "ForayData.h"
#include "ForayRules.h"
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

tForayRules& ForayRules()
{
    static tForayRules rules;
    return rules;
}
