// Saga09's victory rules: the rival, the bait, the civilians and the two hail options.
#include "Saga09Victory.h"

#include "Saga09Data.h"

#include "ClassRegistry/ClassAllocator.h"

// Scores team 0 by events. A lost target is sorted by its slot group into a counter or a bonus
// change, and hail choices set the notice or add bonus; the rival's loss leads to mWin and the
// bait's to mEnd.
REGISTER_CLASS_ALLOCATOR(tPlayerTeam);
REGISTER_CLASS_ALLOCATOR(tBaseVictory);

using namespace nSaga09;

namespace {

constexpr std::int32_t kAllObjectivesText = 48;
constexpr std::int32_t kPrimaryText = 49;
constexpr std::int32_t kSecondaryText = 50;
constexpr std::int32_t kCivilianHarmed = -200;
constexpr std::int32_t kCivilianBadgered = 100;

}  // namespace

void tBaseVictoryState::mOnTargetLoss(const nStory::tSlotRow& row, tShipInfo& /*ship*/,
                                      nStory::eLossKind kind)
{
    tCounters& counters = mCounters();
    switch (row.fGroup) {
    case kRival:
        counters.fRivalDone = 1;
        mShow(kPrimaryText, kTextAnnouncement);
        // The notice is read at this moment, so "Notify" has to be chosen before the rival is lost
        // to count here.
        mWin(counters.fNotified != 0, kAllObjectivesText);
        break;
    case kBait:
        counters.fBaitLost = 1;
        mEnd(nStory::kEndObjectiveLost);
        break;
    case kCivilians:
        // A civilian that disengages costs nothing.
        if (kind != nStory::kLossDisengaged) {
            mAddBonus(kCivilianHarmed);
        }
        break;
    default: break;
    }
}

void tBaseVictoryState::mOnHailChosen(tShipInfo* /*ship*/, std::int32_t option, tShipInfo* /*other*/)
{
    if (!fOwnerT) {
        return;
    }
    if (option == kNotifyOption) {
        mShow(kSecondaryText, kTextAnnouncement);
        mCounters().fNotified = 1;
    } else if (option == kLastInquireOption) {
        // Option 13 is on a civilian's menu only at level 1, reached by its third question, so
        // those three earn nothing.
        mAddBonus(kCivilianBadgered);
    }
}
