// The patrol missions' records written at unload hold the last battle of the load alone: each
// battle begins them afresh. When the load played more than one battle, a record opens with the
// line that says which battle it covers; after a single battle it has no such line.
#pragma once

#include "Script/BattleScope.h"

#include <string>

namespace nPatrol {

// "Battle 2 of this load" and a blank line, or nothing for the first battle.
inline std::string mBattleOfLoadLine()
{
    const std::int32_t battle = tBattleRecord::mBattleNumber();
    return battle > 1 ? "Battle " + std::to_string(battle) + " of this load\n\n" : std::string();
}

}  // namespace nPatrol
