// The mission operations of the free-for-all template, which every battle by sides takes: the
// first map, a team of class T for each host record on a side 0..5, the start with relations by
// side followed by the record's last-side check, and the arena missions' constant 2.
#pragma once

#include "ArenaRecords.h"
#include "FamilyClasses.h"

#include "Interface/TeamRecord.h"
#include "Script/Script.h"
#include "Team/TeamRoster.h"

namespace nArena {

// tRecord is the mission-wide record (a tSideLedger with mCheckLastSideStanding), kRecord the one
// global object of it. The record is never reset as a whole, but a team created in a slot starts
// its battle with that slot's entries afresh (mStartTeam), so that a second battle in one load is
// played, ended and reported like the first.
template <class T, class tRecord, tRecord* kRecord>
class tBySideMission : public tFirstMapVariant<tScript> {
public:
    void mOnShipAdded(tShipInfo* /*ship*/) override {}
    void mAddTeam(const tTeamRecord& record) override
    {
        if (fRoster && mAddTeamBySide(*fRoster, record, typeid(T))) {
            kRecord->mStartTeam(record.fTeamIndex);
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
        kRecord->mCheckLastSideStanding();
    }
    std::int32_t mGetScriptValue() const override { return 2; }
};

}  // namespace nArena
