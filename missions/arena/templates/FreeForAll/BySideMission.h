// The mission operations of the free-for-all template, which every battle by sides takes: the
// first map, a team of class T for each host record on a side 0..5, the start with relations by
// side followed by the record's last-side check, and the arena missions' constant 2.
#pragma once

#include "ArenaRecords.h"
#include "FamilyClasses.h"

#include "Interface/TeamRecord.h"
#include "Script/BattleScope.h"
#include "Script/Script.h"
#include "Team/TeamRoster.h"

namespace nArena {

// tRecord is the mission's record of one battle (a tSideLedger with mCheckLastSideStanding), kRecord
// its one global object.
template <class T, class tRecord, tBattleScoped<tRecord>* kRecord>
class tBySideMission : public tFirstMapVariant<tScript> {
public:
    void mOnShipAdded(tShipInfo* /*ship*/) override {}
    void mAddTeam(const tTeamRecord& record) override
    {
        if (fRoster) {
            mAddTeamBySide(*fRoster, record, typeid(T));
        }
    }
    void mStartMission() override
    {
        const bool alreadyStarted = mIsStarted();
        tScript::mStartMission();
        if (alreadyStarted || !fRoster) {
            return;
        }
        mLoadSideRelations(*fRoster);
        (*kRecord)->mCheckLastSideStanding();
    }
    std::int32_t mGetScriptValue() const override { return 2; }
};

}  // namespace nArena
