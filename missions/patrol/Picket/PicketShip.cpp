// The six patrol ship classes: each enters its base state when it is registered.
#include "PicketShip.h"

#include "PicketFamily.h"

#include "ClassRegistry/ClassAllocator.h"

// Puts each ship into its base state on registration: the state class for kTeam comes from
// tPicketFamily, is added first and is then made the current state.
template <std::int32_t kTeam>
void tPicketShip<kTeam>::mOnRegistered()
{
    using tState = typename tPicketFamily<kTeam>::tShipState;
    mAddNewState<tState>();
    mChangeState<tState>();
}

// The body is in this source file, so each class needs its instantiation here to link.
template class tPicketShip<0>;
template class tPicketShip<1>;
template class tPicketShip<2>;
template class tPicketShip<3>;
template class tPicketShip<4>;
template class tPicketShip<5>;

REGISTER_CLASS_ALLOCATOR(tPlayerShip);
REGISTER_CLASS_ALLOCATOR(tPlayerAlly1Ship);
REGISTER_CLASS_ALLOCATOR(tPlayerAlly2Ship);
REGISTER_CLASS_ALLOCATOR(tEnemyShip);
REGISTER_CLASS_ALLOCATOR(tEnemyAlly1Ship);
REGISTER_CLASS_ALLOCATOR(tEnemyAlly2Ship);
