// The team assault's description: four teams whose players choose a side, the Defense Team and
// the Attack Team with their starbases, and the letters of starts, starbases and replacements.
#include "Arena14Mission.h"

#include "ArenaSpec.h"

#include "Interface/MissionData.h"
#include "Spec/MapCatalogue.h"

#include <new>

tScript* CreateMissionScript()
{
    return new (std::nothrow) tArena14;
}

namespace {

constexpr std::int32_t kPlayerTeams = 4;
constexpr std::int32_t kSetupValue = 485;
constexpr std::int32_t kAttackStarbaseValue = 13;

}  // namespace

void tArena14::mFillMissionSpec(tMissionSpec& spec)
{
    nAssault::mFillAssaultSpec(*this, spec, kPlayerTeams, kSetupValue, typeid(tAttackTeam));
}

void tArena14::mFillCatalogue(tMapCatalogue& catalogue)
{
    nArena::mSetStartLetters(catalogue, 'G', 'L');
    catalogue.fCatalogueValues['M'] = kAttackStarbaseValue;
    nAssault::mSetDefendLetters(catalogue);
}
