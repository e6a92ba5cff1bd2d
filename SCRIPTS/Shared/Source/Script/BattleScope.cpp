// The list of a plug-in's battle records, begun afresh on every rebuild of the mission.
#include "Script/BattleScope.h"

#include <algorithm>
#include <vector>

// The records in the order they registered, and the set-ups counted. The list is a function's own:
// it is made when the first record registers, whatever the order in which the plug-in's statics
// are initialized, and is destroyed after every record made while it existed. A record writes to
// the list alone, never to another record, so that none is touched before its own initialization.
struct tBattleRecord::tList {
    std::vector<tBattleRecord*> fRecords;
    std::int32_t fSetUps = 0;
};

tBattleRecord::tList& tBattleRecord::mList()
{
    static tList list;
    return list;
}

tBattleRecord::tBattleRecord()
{
    mList().fRecords.push_back(this);
}

tBattleRecord::~tBattleRecord()
{
    std::vector<tBattleRecord*>& records = mList().fRecords;
    records.erase(std::remove(records.begin(), records.end(), this), records.end());
}

void tBattleRecord::mBeginBattles()
{
    // By index: a record that begins a battle may add or remove records.
    const std::vector<tBattleRecord*>& records = mList().fRecords;
    for (std::size_t i = 0; i < records.size(); ++i) {
        records[i]->mBeginBattle();
    }
}

tBattleRecord* tBattleRecord::mRecordAt(std::size_t index)
{
    const std::vector<tBattleRecord*>& records = mList().fRecords;
    return index < records.size() ? records[index] : nullptr;
}

void tBattleRecord::mCountSetUp()
{
    ++mList().fSetUps;
}

std::int32_t tBattleRecord::mBattleNumber()
{
    return mList().fSetUps;
}
