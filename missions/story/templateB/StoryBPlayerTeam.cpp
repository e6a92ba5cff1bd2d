// Story template B's player team and player ships.
#include "StoryBPlayerTeam.h"

#include "StoryBMission.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Interface/ShipRecord.h"
#include "Team/TeamRoster.h"

#include <typeinfo>

REGISTER_CLASS_ALLOCATOR(tPlayerShip);

namespace {

constexpr std::int32_t kShipLogText = 4;
constexpr std::int32_t kLevels = 5;
// The level of a team that left the mission; it has a debrief text of its own after those of the
// five levels.
constexpr std::int32_t kLeftLevel = -1;

// Turns a record's null text into an empty string, so that no null pointer from the record reaches
// the ship request.
const char* mOrEmpty(const char* text)
{
    return text ? text : "";
}

}  // namespace

bool nStoryB::tStoryBPlayerTeam::mAddShipFromRecord(const tShipRecord* record)
{
    // Without a record nothing is requested, and the caller learns it from the false.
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
    // The debrief texts lie in a row from this number: if it were 100, levels 0 to 4 would show
    // 100 to 104 and a team that left 105. Any other level leaves the team's text as it was.
    const std::int32_t debrief = mTables(fRoster).fDebriefText;
    if (level >= 0 && level < kLevels) {
        fRoster->mSetTeamText(fTeamIndex, debrief + level);
    } else if (level == kLeftLevel) {
        fRoster->mSetTeamText(fTeamIndex, debrief + kLevels);
    }
}

void nStoryB::tStoryBPlayerTeam::mOnFinalReport(tVictoryCondition* victory)
{
    // The roster needs no check here, because mTables takes a null one and answers with its empty
    // tables.
    const nStory::tResultRecord& record = mTables(fRoster).fRecord;
    if (record.fWritten && victory) {
        // The level the report has just set: the condition's, or -1 for a team that left.
        nStory::mFillStoryResult(fResult, *victory, fLevel, record);
    }
}

void tPlayerShip::mOnStart()
{
    const nStoryB::tStoryBTables& tables = nStoryB::mTables(fRoster);
    const nStoryB::tShipment& shipment = tables.fShipment;
    // A mission without a shipment has a count of 0, and the ship's stores are then left alone.
    if (shipment.fCount > 0) {
        mSetStores2(shipment.fKind, shipment.fCount);
    }
    if (tables.fFollowTransfers) {
        // This is only the first subscription; the ship's state renews it after each transfer,
        // under the same flag of the tables.
        mSubscribe(kEvShipTransfer);
    }
}

void tPlayerShipBaseState::mOnShipTransfer(tShipInfo* /*first*/, tShipInfo* /*second*/, std::int32_t /*kind*/)
{
    if (nStoryB::mTables(fRoster).fFollowTransfers && fOwnerT) {
        fOwnerT->mSubscribe(kEvShipTransfer);
    }
}

void tPlayerTeamBaseState::mOnEnter()
{
    // Starts the chain of opening texts: this timer brings the log text, and its handler arms the
    // follow-up timer if the mission has a second text.
    mRequestTimer(nStoryB::kStoryTimerKind, nStoryB::mTables(fRoster).fLogTimer, nStoryB::kOpeningDelay);
}

void tPlayerTeamBaseState::mOnTimer(std::int32_t timerID)
{
    if (!fRoster) {
        return;
    }
    const nStoryB::tStoryBTables& tables = nStoryB::mTables(fRoster);
    // The follow-up timer takes the number after the log timer, so a log timer of 3 uses 4 as
    // well. A mission's tables must leave both numbers free of other uses in this state.
    const std::int32_t followUpTimer = tables.fLogTimer + 1;
    if (timerID == tables.fLogTimer) {
        fRoster->mShowText(0, kShipLogText, kTextReport, nullptr);
        if (tables.fFollowUpText != nStory::kNoText) {
            // Armed only once the log text is out, so the follow-up comes a second kOpeningDelay
            // later and cannot overtake it.
            mRequestTimer(nStoryB::kStoryTimerKind, followUpTimer, nStoryB::kOpeningDelay);
        }
    } else if (timerID == followUpTimer && tables.fFollowUpText != nStory::kNoText) {
        fRoster->mShowText(0, tables.fFollowUpText, kTextScanNotice, nullptr);
    }
}
