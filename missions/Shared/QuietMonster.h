// The monster of the missions whose monster reacts to nothing: tMonster in a base state without
// handlers. A mission includes this header in the one source that registers tMonster.
#pragma once

#include "Monster.h"

class tMonsterBaseState final : public tChildActorState<tMonster> {
    MISSION_STATE(tMonsterBaseState)
};
