// The story template's player team and player ships.
#include "StoryPlayerTeam.h"

#include "StoryMission.h"
#include "StoryTables.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Interface/ShipRecord.h"
#include "Script/BattleScope.h"
#include "Team/TeamRoster.h"
#include "Victory/VictoryCondition.h"

#include <typeinfo>

REGISTER_CLASS_ALLOCATOR(tPlayerShip);

namespace {

// The player-ship counter: the custom id of the next player ship from a host record. It numbers
// the records of one battle, so every battle numbers its player ships from slot 0 again.
tBattleScoped<std::int32_t> gPlayerShipCounter{0};

constexpr std::int32_t kShipLogText = 4;
constexpr std::int32_t kFirstDebriefText = 5;
constexpr std::int32_t kLevels = 5;
constexpr std::int32_t kLeftLevel = -1;
// The player ships start on slot 0 (letter G).
constexpr std::int32_t kPlayerStartSlot = 0;

const char* mOrEmpty(const char* text)
{
    return text ? text : "";
}

}  // namespace

void nStory::tStoryPlayerTeam::mCreateShips()
{
    const tStoryTables& tables = mTables(fRoster);
    if (tables.fPlayerShips != nStory::ePlayerShips::kFromDesignTexts) {
        return;
    }
    for (std::int32_t k = 0; k < 3; ++k) {
        if (tables.fDesignTexts[k] == nStory::kNoText) {
            continue;
        }
        // The first is the flagship, the one the player commands.
        mRequestShips({.fClass = &typeid(tPlayerShip),
                       .fDesign = tTeamRoster::mMissionText(tables.fDesignTexts[k]),
                       .fStartSlot = kPlayerStartSlot,
                       .fCustomID = k,
                       .fFlags = k == 0 ? kShipFlagsFlagship : kShipFlagsFleet});
    }
}

bool nStory::tStoryPlayerTeam::mAddShipFromRecord(const tShipRecord* record)
{
    const tStoryTables& tables = mTables(fRoster);
    if (!record || tables.fPlayerShips == nStory::ePlayerShips::kFromDesignTexts) {
        return false;
    }
    const char* name = tables.fPlayerShips == nStory::ePlayerShips::kFromRecordsWithName
                           ? mOrEmpty(record->fShipName)
                           : nullptr;
    mRequestShips({.fClass = &typeid(tPlayerShip),
                   .fDesign = mOrEmpty(record->fDesignName),
                   .fStartSlot = kPlayerStartSlot,
                   .fRecordValue = record->fRecordValue,
                   .fCustomID = *gPlayerShipCounter,
                   .fName = name,
                   .fFlags = kShipFlagsFlagship});
    ++*gPlayerShipCounter;  // a refused request uses its number too
    return true;
}

void nStory::tStoryPlayerTeam::mOnDebrief(std::int32_t level)
{
    if (!fRoster) {
        return;
    }
    const std::int32_t words = mTables(fRoster).fLevelWordText;
    if (level >= 0 && level < kLevels) {
        fRoster->mSetTeamText(fTeamIndex, words + level);
        fRoster->mSetTeamText(fTeamIndex, kFirstDebriefText + level);
    } else if (level == kLeftLevel) {
        fRoster->mSetTeamText(fTeamIndex, words + kLevels);
    }
}

void nStory::tStoryPlayerTeam::mOnFinalReport(tVictoryCondition* victory)
{
    const nStory::tResultRecord& record = mTables(fRoster).fRecord;
    if (record.fWritten && victory) {
        // The level the report has just set: the condition's, or -1 for a team that left.
        nStory::mFillStoryResult(fResult, *victory, fLevel, record);
    }
}

void tPlayerShip::mOnStart()
{
    const std::int32_t events = nStory::mTables(fRoster).fPlayerShipEvents;
    if (events != 0) {
        mSubscribe(events);
    }
}

void tPlayerTeamBaseState::mOnEnter()
{
    if (fRoster) {
        fRoster->mShowText(0, kShipLogText, kTextReport, nullptr);
    }
}
