// tSquadronMission: the mission class of the squadron builds. Seven teams (the defend side 0, 1, 2,
// the attack side 3, 4, 5, the map team 6) over five open-space maps; the first map unless the
// host names one, and no mission variant is kept. It holds the battle's squadron world and the
// squadron rules of the deliverable's values. The team specs, catalogue letters and relation matrix
// the fleet and squadron actions share are here; each deliverable gives its own spec values.
#pragma once

#include "FrontMission.h"
#include "SquadronRules.h"
#include "SquadronWorld.h"

#include <cstdint>
#include <vector>

class tSquadronMission : public tFrontMission {
public:
    tSquadronMission(const tFrontMissionData& data, const tFrontValues& values, eSquadronBuild build)
        : tFrontMission(data, fRules, fWorld), fWorld(values, build), fRules(values, fWorld)
    {
    }

    tSquadronWorld& mSquadronWorld() { return fWorld; }

    // The first map variant; nothing is stored.
    std::int32_t mChooseMapVariant(const tMissionSetup& setup) override;
    // (terrain mask, 4095, 31): 63 for variants 0 and 1, 4032, 0x3f000, 0xfc0000 for 2 to 4, 0x3ffffff
    // for any other.
    tLocationMask mGetLocationMask(std::int32_t variant) override;

private:
    tSquadronWorld fWorld;
    tSquadronRules fRules;
};

// The squadron world of the battle being fought; none outside a battle.
inline tSquadronWorld* SquadronBattleWorld()
{
    tSquadronMission* battle = CurrentMission<tSquadronMission>();
    return battle ? &battle->mSquadronWorld() : nullptr;
}

// The seven team specs, every fighting team titled with text titleText.
std::vector<tFrontTeamSpec> SquadronTeamSpecs(std::int32_t titleText = 23);
// The catalogue letters: "G", "H", "I" 16; "Y", "W", "X" 14; "B" 2.
std::vector<std::pair<char, std::int32_t>> SquadronCatalogue();
// The relation matrix's teams in the order of its rows and columns (0, 3, 1, 2, 4, 5, 6), and its
// codes row by row: each side allied within, at war with the other, the map team neutral.
std::vector<std::int32_t> SquadronRelationTeams();
std::vector<const char*> SquadronRelations();
