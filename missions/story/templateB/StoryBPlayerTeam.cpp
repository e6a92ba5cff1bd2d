// Story template B's player team and player ships.
#include "StoryBPlayerTeam.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Interface/ShipRecord.h"
#include "Team/TeamRoster.h"

#include <typeinfo>

REGISTER_CLASS_ALLOCATOR(tPlayerShip);

namespace {

constexpr std::int32_t kShipLogText = 4;
constexpr std::int32_t kLevels = 5;
constexpr std::int32_t kLeftLevel = -1;

const char* mOrEmpty(const char* text)
{
    return text ? text : "";
}

}  // namespace

bool nStoryB::tStoryBPlayerTeam::mAddShipFromRecord(const tShipRecord* record)
{
    if (!record) {
        return false;
    }
    mRequestShips({.fClass = &typeid(tPlayerShip),
                   .fDesign = mOrEmpty(record->fDesignName),
                   .fStartSlot = 0,
                   .fRecordValue = record->fRecordValue,
                   .fName = mOrEmpty(record->fShipName),
                   .fFlags = kShipFlagLead | kShipFlagWantsGroup});  // each leads its own group
    return true;
}

void nStoryB::tStoryBPlayerTeam::mOnDebrief(std::int32_t level)
{
    if (!fRoster) {
        return;
    }
    if (level >= 0 && level < kLevels) {
        fRoster->mSetTeamText(fTeamIndex, kStoryBTables.fDebriefText + level);
    } else if (level == kLeftLevel) {
        fRoster->mSetTeamText(fTeamIndex, kStoryBTables.fDebriefText + kLevels);
    }
}

void nStoryB::tStoryBPlayerTeam::mOnFinalReport(tVictoryCondition* victory)
{
    const nStory::tResultRecord& record = kStoryBTables.fRecord;
    if (record.fWritten && victory) {
        // The level the report has just set: the condition's, or -1 for a team that left.
        nStory::mFillStoryResult(fResult, *victory, fLevel, record);
    }
}

void tPlayerShip::mOnStart()
{
    const nStoryB::tShipment& shipment = kStoryBTables.fShipment;
    if (shipment.fCount > 0) {
        mSetStores2(shipment.fKind, shipment.fCount);
    }
    if (kStoryBTables.fFollowTransfers) {
        mSubscribe(kEvShipTransfer);
    }
}

void tPlayerShipBaseState::mOnShipTransfer(tShipInfo* /*first*/, tShipInfo* /*second*/, std::int32_t /*kind*/)
{
    if (kStoryBTables.fFollowTransfers && fOwnerT) {
        fOwnerT->mSubscribe(kEvShipTransfer);
    }
}

void tPlayerTeamBaseState::mOnEnter()
{
    mRequestTimer(nStoryB::kStoryTimerKind, kStoryBTables.fLogTimer, nStoryB::kOpeningDelay);
}

void tPlayerTeamBaseState::mOnTimer(std::int32_t timerID)
{
    if (!fRoster) {
        return;
    }
    const std::int32_t followUpTimer = kStoryBTables.fLogTimer + 1;
    if (timerID == kStoryBTables.fLogTimer) {
        fRoster->mShowText(0, kShipLogText, kTextReport, nullptr);
        if (kStoryBTables.fFollowUpText != nStory::kNoText) {
            mRequestTimer(nStoryB::kStoryTimerKind, followUpTimer, nStoryB::kOpeningDelay);
        }
    } else if (timerID == followUpTimer && kStoryBTables.fFollowUpText != nStory::kNoText) {
        fRoster->mShowText(0, kStoryBTables.fFollowUpText, kTextScanNotice, nullptr);
    }
}
