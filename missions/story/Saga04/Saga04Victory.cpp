// Saga04's victory rules: the guards, the Glimmerwing, the other monsters and the brainwashing.
#include "Saga04Victory.h"

#include "Saga04Data.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Team/TeamRoster.h"

REGISTER_CLASS_ALLOCATOR(tPlayerTeam);
REGISTER_CLASS_ALLOCATOR(tBaseVictory);

using namespace nSaga04;

namespace {

constexpr std::int32_t kWorkingBrainwashOption = 11;
constexpr std::int32_t kAllObjectivesText = 35;
constexpr std::int32_t kPrimaryText = 36;
constexpr std::int32_t kSecondaryText = 37;
constexpr std::int32_t kFailedText = 38;
constexpr std::int32_t kMonsterBonus = 500;
constexpr std::int32_t kGlimmerwingTeam = 3;
constexpr std::int32_t kWorkingLevel = 1;

}  // namespace

std::int32_t tPlayerTeam::mGetGuardCount() const
{
    // Without a roster the difficulty counts as 1, which gives four guards.
    return mGuardCount(fRoster ? fRoster->mQueryGameInfo() : 1);
}

tPlayerTeam* tBaseVictoryState::mPlayerTeam() const
{
    // Null when team 0 is missing or of another class, so callers must check before they use it.
    return dynamic_cast<tPlayerTeam*>(nStory::mTeam0(fRoster));
}

std::int32_t tBaseVictoryState::mGetResult(std::int32_t /*team*/)
{
    const tPlayerTeam* player = mPlayerTeam();
    if (!player || !fOwnerT) {
        return 2;
    }
    return mRateResult(fOwnerT->fCounters, player->mGetGuardCount());
}

void tBaseVictoryState::mOnTargetLoss(const nStory::tSlotRow& row, tShipInfo& /*ship*/,
                                      nStory::eLossKind kind)
{
    tCounters& counters = mCounters();
    switch (row.fGroup) {
    case kGuards: {
        const tPlayerTeam* player = mPlayerTeam();
        // The loss is counted only when the player team is found. The test is for equality, so the
        // announcement and the menu change come once, on the loss that reaches the total: the
        // fourth guard at difficulty 1.
        if (player && ++counters.fGuardsLost == player->mGetGuardCount()) {
            mShow(kSecondaryText, kTextAnnouncement);
            // The Glimmerwing's working "Brainwash" is offered from now on.
            tTeamInfo* team0 = fRoster->mGetTeam(0);
            const tShipInfo* glimmerwing = nStory::mFirstShipOf(fRoster, kGlimmerwingTeam);
            if (team0 && glimmerwing) {
                // Level 1 selects the hail row labelled with text 11, the option mOnHailChosen
                // answers to. At level 0 the menu only gives refusals.
                team0->mSetHailLevel(glimmerwing->mGetHostID(), kWorkingLevel, -1);
            }
        }
        break;
    }
    case kGlimmerwing:
        // Only its destruction fails the mission; captured or disengaged, it changes nothing.
        if (kind == nStory::kLossDestroyed) {
            counters.fGlimmerwingDestroyed = 1;
            mObjectiveLost(kFailedText);
        }
        break;
    // The kind of loss is not looked at, so a captured or disengaged monster adds the same 500 as
    // a destroyed one.
    case kMonsters: mAddBonus(kMonsterBonus); break;
    default: break;
    }
}

void tBaseVictoryState::mOnHailChosen(tShipInfo* /*ship*/, std::int32_t option, tShipInfo* /*other*/)
{
    // Options are matched by label text. The refusing entry reads "Brainwash" too, but it is text
    // 10 and ends here.
    if (option != kWorkingBrainwashOption || !fOwnerT || !mPlayerTeam()) {
        return;
    }
    // Set before the mission is completed, because mRateResult needs this counter to return 0.
    mCounters().fBrainwashed = 1;
    mShow(kPrimaryText, kTextAnnouncement);
    mAllObjectivesMet(kAllObjectivesText);
}
