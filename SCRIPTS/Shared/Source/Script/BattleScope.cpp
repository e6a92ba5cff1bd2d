// The list of a plug-in's battle records, begun afresh on every rebuild of the mission.
#include "Script/BattleScope.h"

namespace {

// The records in the order they registered. Plain pointers, constant-initialized: the list is ready
// before any record of the plug-in's statics registers, and outlives the last one.
tBattleRecord* gFirst = nullptr;
tBattleRecord* gLast = nullptr;
std::int32_t gSetUps = 0;

}  // namespace

tBattleRecord::tBattleRecord() : fPrevious(gLast)
{
    (gLast ? gLast->fNext : gFirst) = this;
    gLast = this;
}

tBattleRecord::~tBattleRecord()
{
    (fPrevious ? fPrevious->fNext : gFirst) = fNext;
    (fNext ? fNext->fPrevious : gLast) = fPrevious;
}

void tBattleRecord::mBeginBattles()
{
    for (tBattleRecord* record = gFirst; record;) {
        tBattleRecord* next = record->fNext;
        record->mBeginBattle();
        record = next;
    }
}

tBattleRecord* tBattleRecord::mFirstRecord()
{
    return gFirst;
}

void tBattleRecord::mCountSetUp()
{
    ++gSetUps;
}

std::int32_t tBattleRecord::mBattleNumber()
{
    return gSetUps;
}
