// The patrol team base states: opening line, stores queries and the stores columns of the ship
// records, start orders of a computer team 1 to 5, and the stores of computer-owned ships.
#include "PicketTeamState.h"

#include "PicketClasses.h"

#include "BattleRecords.h"
#include "CodeTables.h"
#include "PicketTexts.h"

#include "Codes/Codes.h"
#include "Ship/ShipInfo.h"
#include "Team/TeamRoster.h"

#include <algorithm>
#include <limits>
#include <vector>

using namespace nPicket;

namespace {

// The stores the team states look after, and the report kinds they act on.
constexpr std::int32_t kSpareParts = kStoreSpareParts;
constexpr std::int32_t kMarines = kStoreMarines;
constexpr std::int32_t kSmallMines = kStoreSmallMines;
constexpr std::int32_t kCountReport = kReportCurrentValue;
constexpr std::int32_t kMaximumReport = kReportMaximumValue;

// Timer numbers 30 to 35, clear of the opening-line timers 0 to 5 and of the ship states' 6 to 29.
constexpr std::int32_t kStoresTimerBase = 30;

// Computer-owned ships carry four times their spare parts.
std::int32_t mStockFor(std::int32_t storeKind, std::int32_t maximum)
{
    // Only spare parts are multiplied; another store kind gets its plain maximum.
    if (storeKind != kSpareParts) {
        return maximum;
    }
    // Multiplied in 64 bits and then limited to the 32-bit range, so a huge maximum cannot
    // overflow: 5 gives 20, and 1,000,000,000 gives 2,147,483,647.
    const std::int64_t stock = std::int64_t{4} * maximum;
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(std::max<std::int64_t>(stock, std::numeric_limits<std::int32_t>::min()),
                               std::numeric_limits<std::int32_t>::max()));
}

// The maximum, start and end columns of one store kind in the ship records.
struct tStoresColumns {
    // Pointers to member functions let mOnStoresReport handle the three store kinds in one path,
    // each call going to the columns of its own kind.
    void (tBattleRecords::*fSetMax)(const tShipInfo*, std::int32_t);
    std::int32_t (tBattleRecords::*fGetStart)(const tShipInfo*) const;
    void (tBattleRecords::*fSetStart)(const tShipInfo*, std::int32_t);
    void (tBattleRecords::*fSetEnd)(const tShipInfo*, std::int32_t);
};

const tStoresColumns* mColumnsOf(std::int32_t storeKind)
{
    static const tStoresColumns kColumns[] = {
        {&tBattleRecords::mSetMaxSpareParts, &tBattleRecords::mGetStartSpareParts,
         &tBattleRecords::mSetStartSpareParts, &tBattleRecords::mSetEndSpareParts},
        {&tBattleRecords::mSetMaxMarines, &tBattleRecords::mGetStartMarines,
         &tBattleRecords::mSetStartMarines, &tBattleRecords::mSetEndMarines},
        {&tBattleRecords::mSetMaxSmallMines, &tBattleRecords::mGetStartSmallMines,
         &tBattleRecords::mSetStartSmallMines, &tBattleRecords::mSetEndSmallMines},
    };
    // The kind minus kSpareParts is the row number, so the three store codes must be consecutive
    // and in the order of the rows: spare parts, marines, small mines. Other kinds give null,
    // which the caller takes as nothing to record.
    return storeKind >= kSpareParts && storeKind <= kSmallMines ? &kColumns[storeKind - kSpareParts]
                                                                : nullptr;
}

}  // namespace

template <class tOwner, std::int32_t kTeam>
void tPicketTeamBaseState<tOwner, kTeam>::mOnEnter()
{
    tTeamInfo* team = this->fRoster ? this->fRoster->mGetTeam(kTeam) : nullptr;
    this->mRequestTimer(kTimerKindDefault, kTeam, 5.0f);
    // Runs out after the opening-line timer, 6.0 against 5.0, so the line comes before the stores
    // queries.
    this->mRequestTimer(kTimerKindDefault, kStoresTimerBase + kTeam, 6.0f);
    // Start orders are given at once, without a timer. A non-null team also proves that the roster
    // exists, which mGiveStartOrders relies on when it dereferences it.
    if (kTeam != kPlayerTeam && team && !team->mIsHuman()) {
        mGiveStartOrders(*team);
    }
}

template <class tOwner, std::int32_t kTeam>
void tPicketTeamBaseState<tOwner, kTeam>::mGiveStartOrders(tTeamInfo& team)
{
    // Must run before the two slots are read, as they are its results.
    gBattleRecords.mFindStrongest();
    const std::int32_t playerSlot = gBattleRecords.mGetPlayerSideStrongest();
    const std::int32_t enemySlot = gBattleRecords.mGetEnemySideStrongest();
    // If either side has no strongest ship there is nothing to attack or escort, and the team
    // keeps the orders it had.
    if (playerSlot == kNoSlot || enemySlot == kNoSlot) {
        return;
    }
    tShipInfo* playerStrongest = tBattleRecords::mShipOfSlot(*this->fRoster, playerSlot);
    tShipInfo* enemyStrongest = tBattleRecords::mShipOfSlot(*this->fRoster, enemySlot);
    const bool playerSide = mIsPlayerSide(kTeam);
    // The team that owns its side's strongest ship attacks the other side's strongest, and its
    // side's other teams escort. With enemy slot 25, team 4 (slots 24 to 29) attacks, while
    // computer teams 3 and 5 escort that ship.
    const bool holdsStrongest = mIsOwnSlot(kTeam, playerSide ? playerSlot : enemySlot);
    tShipInfo* other = playerSide ? enemyStrongest : playerStrongest;
    tShipInfo* own = playerSide ? playerStrongest : enemyStrongest;
    // Has to come before the loop, or it would clear the orders just given.
    team.mResetOrders();
    const std::vector<tShipInfo*> ships = team.mGetShipList();
    for (tShipInfo* ship : ships) {
        ship->mSendGameRequest1();
        if (holdsStrongest) {
            ship->mOrderAttack(other, kOrderValue);
        } else {
            // Only teams without the strongest ship get here, so no ship is told to escort itself.
            ship->mOrderEscort(own, kOrderValue);
        }
    }
}

// A maximum report fills the maximum column and asks for the current count; of the count reports,
// the first fills the start column and later ones the end column.
template <class tOwner, std::int32_t kTeam>
void tPicketTeamBaseState<tOwner, kTeam>::mOnStoresReport(tShipInfo* ship, std::int32_t reportKind,
                                                          std::int32_t storeKind, std::int32_t a2,
                                                          std::int32_t count)
{
    if (!ship) {
        return;
    }
    // Looked up by the ship's present owner, which need not be kTeam, so the stock rule below
    // follows whoever holds the ship now.
    const tTeamInfo* owner = this->fRoster ? this->fRoster->mGetTeam(ship->mGetOwnerTeam()) : nullptr;
    if (const tStoresColumns* columns = mColumnsOf(storeKind)) {
        if (reportKind == kCountReport) {
            // A start value of 0 counts as not yet recorded: the first count fills the start column.
            if ((gBattleRecords.*columns->fGetStart)(ship) == 0) {
                (gBattleRecords.*columns->fSetStart)(ship, count);
            } else {
                (gBattleRecords.*columns->fSetEnd)(ship, count);
            }
        } else if (reportKind == kMaximumReport) {
            (gBattleRecords.*columns->fSetMax)(ship, count);
            // The count is asked for before the stock is changed below; the answer arrives as a
            // count report in this same method.
            ship->mQueryStores(storeKind);
            // A ship whose owner is no team of the roster gets no stock either.
            if (kTeam != kPlayerTeam && owner && !owner->mIsHuman() && storeKind != kMarines) {
                // With a reported maximum of 5, spare parts are set to 20 and small mines to 5;
                // marines are excluded above. a2 is handed back just as the report gave it.
                ship->mSetStores(storeKind, a2, mStockFor(storeKind, count));
            }
        }
    }
    // Renewed for every ship and every kind of report, including those ignored above, so later
    // reports keep coming.
    ship->mSubscribe(kEvStoresReport);
}

template <class tOwner, std::int32_t kTeam>
void tPicketTeamBaseState<tOwner, kTeam>::mOnTimer(std::int32_t timerID)
{
    const tTeamInfo* team = this->fRoster ? this->fRoster->mGetTeam(kTeam) : nullptr;
    // Without the team both timers lapse: there is neither a race for the opening line nor a ship
    // list to query.
    if (!team) {
        return;
    }
    if (timerID == kTeam) {
        this->fRoster->mShowText(kTeam, nPicketTexts::mOpeningLine(kTeam, team->mGetRace()),
                                 kTextAnnouncement, nullptr);
    } else if (timerID == kStoresTimerBase + kTeam) {
        const std::vector<tShipInfo*> ships = team->mGetShipList();
        for (tShipInfo* ship : ships) {
            // Asks for the same three kinds that mColumnsOf knows. This is done for human teams as
            // well, since their ships also need filled columns.
            ship->mQueryStoresInitial(kSpareParts);
            ship->mQueryStoresInitial(kMarines);
            ship->mQueryStoresInitial(kSmallMines);
        }
    }
}

template class tPicketTeamBaseState<tPlayerTeam, 0>;
template class tPicketTeamBaseState<tPlayerAlly1Team, 1>;
template class tPicketTeamBaseState<tPlayerAlly2Team, 2>;
template class tPicketTeamBaseState<tEnemyTeam, 3>;
template class tPicketTeamBaseState<tEnemyAlly1Team, 4>;
template class tPicketTeamBaseState<tEnemyAlly2Team, 5>;
