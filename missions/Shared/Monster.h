// tMonster: the space monster some arena and story missions fly, a ship with no fields of its own
// that enters its base state tMonsterBaseState when registered. Each mission defines
// tMonsterBaseState (a tChildActorState<tMonster>) with the handlers its rules give the monster,
// after including this header; QuietMonster.h gives the state without handlers.
#pragma once

#include "FamilyClasses.h"

#include "Actor/State.h"
#include "Ship/ShipInfo.h"

class tMonsterBaseState;

class tMonster final : public tEntersBaseState<tShipInfo, tMonsterBaseState> {};
