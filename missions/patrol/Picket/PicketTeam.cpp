// The six patrol team classes: base state, victory condition, ships from the host's records,
// battle start, debrief texts and result record.
#include "PicketTeam.h"

#include "BattleRecords.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Interface/ShipRecord.h"

using namespace nPicket;

template <std::int32_t kTeam>
std::int32_t tPicketTeam<kTeam>::fLastCustomID = kTeam * kShipsPerTeam - 1;

// Teams 4 and 5 start one below the first identifiers of teams 1 and 2.
template <std::int32_t kTeam>
std::int32_t tPicketTeam<kTeam>::fLastMirrorID = kTeam == 4 ? 5 : kTeam == 5 ? 11 : -1;

template <std::int32_t kTeam>
void tPicketTeam<kTeam>::mOnRegistered()
{
}

template <std::int32_t kTeam>
void tPicketTeam<kTeam>::mCreateVictory()
{
}

template <std::int32_t kTeam>
void tPicketTeam<kTeam>::mStart()
{
    tTeamInfo::mStart();
}

template <std::int32_t kTeam>
bool tPicketTeam<kTeam>::mAddShipFromRecord(const tShipRecord* /*record*/)
{
    return false;
}

template <std::int32_t kTeam>
void tPicketTeam<kTeam>::mOnDebrief(std::int32_t /*level*/)
{
}

template <std::int32_t kTeam>
void tPicketTeam<kTeam>::mOnFinalReport(tVictoryCondition* /*victory*/)
{
}

template class tPicketTeam<0>;
template class tPicketTeam<1>;
template class tPicketTeam<2>;
template class tPicketTeam<3>;
template class tPicketTeam<4>;
template class tPicketTeam<5>;

REGISTER_CLASS_ALLOCATOR(tPlayerTeam);
REGISTER_CLASS_ALLOCATOR(tPlayerAlly1Team);
REGISTER_CLASS_ALLOCATOR(tPlayerAlly2Team);
REGISTER_CLASS_ALLOCATOR(tEnemyTeam);
REGISTER_CLASS_ALLOCATOR(tEnemyAlly1Team);
REGISTER_CLASS_ALLOCATOR(tEnemyAlly2Team);
