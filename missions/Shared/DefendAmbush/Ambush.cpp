// The ambush members' counter object, loss counting, rating, sailing ship and waking.
#include "Ambush.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Interface/ScriptInterface.h"
#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"

// Keeps the ambush battle's score and ship counts in the one shared gWorldConditions, and decides
// from them when and how it ends. Reports of destroyed, captured or disengaged ships are filtered
// to the enemy team, counted, and followed by an end check. The rest rates a score, wakes a ship
// and sends a team ship on its way at the start.
REGISTER_CLASS_ALLOCATOR(tDefendTeamShip);

tWorldConditions gWorldConditions;

void tWorldConditions::mAddScore(std::int32_t amount)
{
    // Values come from the host: the sum saturates instead of overflowing.
    const std::int64_t sum = static_cast<std::int64_t>(f->fScore) + amount;
    f->fScore = sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : static_cast<std::int32_t>(sum);
}

void tWorldConditions::mCheckEnd()
{
    // The battle goes on only while both numbers are nonzero; either one reaching zero ends it.
    if (fTeams.fAlive != 0 && f->fShips.mInBattle() != 0) {
        return;
    }
    // Winning takes a kill for every ship created: with 5 created, 4 killed and 1 disengaged the
    // result is kEndLost.
    nDefend::mEndTeams(3, f->fShips.fKilled == f->fShips.fCreated ? kEndWon : kEndLost);
}

namespace nDefend {

namespace {

bool mEnemyTeamExists(const tTeamRoster* roster)
{
    return roster && roster->mGetTeam(kEnemyTeam);
}

void mCountKill(const tShipInfo& ship)
{
    gWorldConditions.mAddScore(ship.mGetBPV());
    gWorldConditions.mCountKilled();
    // Must come last, as the check compares the kill count just raised.
    gWorldConditions.mCheckEnd();
}

}  // namespace

void mCountEnemyDestroyed(const tTeamRoster* roster, const tShipInfo* ship)
{
    if (ship && mEnemyTeamExists(roster) && ship->mGetOwnerTeam() == kEnemyTeam) {
        mCountKill(*ship);
    }
}

void mCountEnemyCaptured(const tTeamRoster* roster, const tShipInfo* ship)
{
    // Tests the starting team, not the owner as for destroyed ships, since a capture can change
    // the owner.
    if (ship && mEnemyTeamExists(roster) && ship->mGetStartTeam() == kEnemyTeam) {
        mCountKill(*ship);
    }
}

void mCountEnemyDisengaged(const tShipInfo* ship)
{
    if (ship && ship->mGetOwnerTeam() == kEnemyTeam) {
        gWorldConditions.mCountDisengaged();
        gWorldConditions.mCheckEnd();
    }
}

std::int32_t mShareLevel(std::int32_t score, std::int32_t enemyValue)
{
    if (enemyValue == 0) {
        return 3;
    }
    // Rounding to float decides the limits: 80 of 100 becomes about 0.80000001, which is above 0.8
    // and gives level 0, while 50 of 100 is exactly 0.5 and gives level 2.
    const float share = static_cast<float>(static_cast<double>(score) / static_cast<double>(enemyValue));
    const double q = share;
    return q > 0.8 ? 0 : q > 0.5 ? 1 : q > 0.2 ? 2 : 3;
}

void mWakeShip(tShipInfo& ship, std::int32_t firstHullText)
{
    ship.mMakePlayerShipFlag(1);
    const std::int32_t text = mHullClassText(ship.mGetHullClass(), firstHullText);
    // The flag is already set by now; a missing roster or text only drops the notice.
    if (ship.mGetRoster() && text != kNoText) {
        ship.mGetRoster()->mShowText(0, text, kTextScanNotice, nullptr);
    }
}

}  // namespace nDefend

void tDefendTeamShip::mOnStart()
{
    std::int32_t column = -1;
    std::int32_t row = -1;
    // Without a roster the search is skipped and counts as not found, but the damage event is
    // still subscribed to.
    const bool found = fRoster && fRoster->mFindFreeCell('R', column, row);
    mSubscribe(kEvShipDamaged);
    // Without a free cell the host has named no place to sail to: the ship is given no order.
    if (found) {
        mMoveAtSpeed(20.0f, column, row, eCourse::kForward);
    }
}
