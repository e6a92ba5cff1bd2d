// The story template's player team and player ships.
#include "StoryPlayerTeam.h"

#include "StoryMission.h"
#include "StoryTables.h"

#include "Actor/ActorRegistry.h"
#include "ClassRegistry/ClassAllocator.h"
#include "Interface/ScriptInterface.h"
#include "Interface/ShipRecord.h"
#include "Team/TeamRoster.h"
#include "Victory/VictoryCondition.h"

#include <typeinfo>

REGISTER_CLASS_ALLOCATOR(tPlayerTeam);
REGISTER_CLASS_ALLOCATOR(tPlayerShip);

std::int32_t tPlayerTeam::fShipCounter = 0;

namespace {

constexpr std::int32_t kShipLogText = 4;
constexpr std::int32_t kFirstDebriefText = 5;
constexpr std::int32_t kLevels = 5;
constexpr std::int32_t kLeftLevel = -1;
constexpr std::int32_t kReportMode = 1;
// The first player ship is the one the player commands.
constexpr std::int32_t kFirstShipFlags = 0x11001;
constexpr std::int32_t kOtherShipFlags = 0x1001;

const char* mOrEmpty(const char* text)
{
    return text ? text : "";
}

}  // namespace

void tPlayerTeam::mCreateVictory()
{
    if (fVictory) {
        return;  // one condition per team
    }
    auto* mission = dynamic_cast<nStory::tStoryMission*>(gScriptInterface.mGetScript());
    fVictory = mission ? mission->mNewVictory(this) : nullptr;
    if (fVictory) {
        tActorRegistry::mRegister(fVictory);
    }
}

void tPlayerTeam::mCreateShips()
{
    if (kStoryTables.fPlayerShips != nStory::ePlayerShips::kFromDesignTexts) {
        return;
    }
    for (std::int32_t k = 0; k < 3; ++k) {
        mRequestShip(typeid(tPlayerShip), tTeamRoster::mMissionText(kStoryTables.fDesignTexts[k]), 0, 0, k, 0,
                     0, -1, -1, nullptr, k == 0 ? kFirstShipFlags : kOtherShipFlags);
    }
}

void tPlayerTeam::mStart()
{
    tTeamInfo::mStart();
    if (mIsHuman() && !fShipList.empty()) {
        fShipList.front()->mMakePlayerShip();
    }
}

bool tPlayerTeam::mAddShipFromRecord(const tShipRecord* record)
{
    if (!record || kStoryTables.fPlayerShips == nStory::ePlayerShips::kFromDesignTexts) {
        return false;
    }
    const char* name = kStoryTables.fPlayerShips == nStory::ePlayerShips::kFromRecordsWithName
                           ? mOrEmpty(record->fShipName)
                           : nullptr;
    mRequestShip(typeid(tPlayerShip), mOrEmpty(record->fDesignName), 0, record->fRecordValue, fShipCounter, 0,
                 0, -1, -1, name, kFirstShipFlags);
    ++fShipCounter;  // a refused request uses its number too
    return true;
}

void tPlayerTeam::mOnDebrief(std::int32_t level)
{
    if (!fRoster) {
        return;
    }
    const std::int32_t words = kStoryTables.fLevelWordText;
    if (level >= 0 && level < kLevels) {
        fRoster->mSetTeamText(fTeamIndex, words + level);
        fRoster->mSetTeamText(fTeamIndex, kFirstDebriefText + level);
    } else if (level == kLeftLevel) {
        fRoster->mSetTeamText(fTeamIndex, words + kLevels);
    }
}

void tPlayerTeam::mOnFinalReport(tVictoryCondition* victory)
{
    const nStory::tResultRecord& record = kStoryTables.fRecord;
    if (!record.fWritten || !victory) {
        return;
    }
    // The level the report has just set: the condition's, or -1 for a team that left, which earns
    // no award.
    fResult.fResultLevel = fLevel;
    fResult.fLevelValue = victory->mGetLevelValue(fResult.fResultLevel);
    fResult.fBonus = victory->mGetBonus();
    fResult.fReward = record.fReward;
    fResult.fNextMission = mOrEmpty(record.fNextMission);
    fResult.fMedals = nStory::mAwardBits(record, fResult.fResultLevel, fResult.fBonus);
    fResult.fExtraAward = record.fFurtherValue;
}

void tPlayerTeamBaseState::mOnEnter()
{
    if (fRoster) {
        fRoster->mShowText(0, kShipLogText, kReportMode, nullptr);
    }
}
