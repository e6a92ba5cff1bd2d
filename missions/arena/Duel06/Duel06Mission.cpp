// The carrier escape's counter object, teams, waves, victory and description.
#include "Duel06Mission.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Codes/Codes.h"
#include "Interface/MissionData.h"
#include "Interface/ScriptInterface.h"
#include "Spec/MapCatalogue.h"
#include "Team/TeamRoster.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <typeinfo>

REGISTER_CLASS_ALLOCATOR(tDefendTeam);
REGISTER_CLASS_ALLOCATOR(tDefendTeamShip);
REGISTER_CLASS_ALLOCATOR(tTrevaskTeam);
REGISTER_CLASS_ALLOCATOR(tPlayerNPCTeam);
REGISTER_CLASS_ALLOCATOR(tDefendVictoryCondition);

tWorldConditions gWorldConditions;

namespace {

constexpr std::int32_t kPlayers = 0;
constexpr std::int32_t kEnemy = 1;
constexpr std::int32_t kHighlightMode = 1;
constexpr std::int32_t kHighlightColumn = 130;

// The group's designs by the race of team 0: the players' carrier and escorts (custom ids 0, 1, 2),
// then the computer escorts on start slots 2, 1, 1. Any race without a row takes the last one.
struct tGroup {
    std::int32_t fRace;
    const char* fPlayers[3];
    const char* fEscorts[3];
};
constexpr tGroup kGroups[] = {
    {0, {"V-CVA+", "V-ECL", "V-DE"}, {"V-DE", "V-FFG", "V-FFE+"}},
    {4, {"E-IC", "E-TR", "E-NEC"}, {"E-DWL", "E-CRU", "E-CNT"}},
    {-1, {"Z-BCV", "Z-DD", "Z-MEC"}, {"Z-MEC", "Z-DF", "Z-DD"}},
};
constexpr std::int32_t kEscortSlots[3] = {2, 1, 1};

const tGroup& mGroupOf(std::int32_t race)
{
    for (const tGroup& group : kGroups) {
        if (group.fRace == race) {
            return group;
        }
    }
    return kGroups[std::size(kGroups) - 1];
}

// The first of the players' ships still in play: the waves are aimed at it.
tShipInfo* mLeadShip(const tTeamRoster* roster)
{
    const tTeamInfo* players = roster ? roster->mGetTeam(kPlayers) : nullptr;
    if (!players) {
        return nullptr;
    }
    for (tShipInfo* ship : players->mGetShipList()) {
        if (ship && ship->mIsInPlay()) {
            return ship;
        }
    }
    return nullptr;
}

bool mIsPlayersShip(const tShipInfo& ship, std::int32_t customID)
{
    return ship.mGetStartTeam() == kPlayers && ship.mGetCustomID() == customID;
}

}  // namespace

namespace nDuel06 {

const tWaveType kWaves[kWaveTypes] = {
    {3, "T-Swift.II:4", 3},  {3, "T-Fencer.II:4", 2}, {3, "T-Blockader.II:4", 2},
    {3, "T-Lancer.II:4", 1}, {1, "T-E3", 3},          {1, "T-F5K", 3}};

std::int32_t mEscapeLevel(bool carrierLost, bool escort1Lost, bool escort2Lost)
{
    const std::int32_t escortsLost = (escort1Lost ? 1 : 0) + (escort2Lost ? 1 : 0);
    if (carrierLost) {
        return escortsLost == 2 ? 4 : 3;
    }
    return escortsLost;
}

std::int32_t mOpeningText(std::int32_t race)
{
    return race == 0 ? 4 : race == 4 ? 5 : 6;
}

void mWaveCell(std::int32_t column, std::int32_t row, std::int32_t offset, std::int32_t& x, std::int32_t& y)
{
    // A cell off the map would name no place (0 is "no cell" to the host): the wave keeps to the
    // map's edge instead. The lead ship's cell comes checked from the framework (0 to 1000), so
    // the offsets stay far from the int32 limits.
    x = std::clamp(column - 4 + offset, 1, kMapSize);
    y = std::clamp(row - 5, 1, kMapSize);
}

}  // namespace nDuel06

tScript* CreateMissionScript()
{
    return new (std::nothrow) tDuel06;
}

// ---- The counter object ---------------------------------------------------------------------------

void tWorldConditions::mCheckEnd()
{
    if (f->fEnemyBeaten == 0 && fTeams.fAlive != 0) {
        return;
    }
    nDefend::mEndTeams(3, f->fCarrierLost != 0 ? kEndLost : kEndWon);
}

// ---- The players ------------------------------------------------------------------------------------

void tDefendTeam::mCreateShips()
{
    const tGroup& group = mGroupOf(nDefend::mTeam0Race(fRoster));
    for (std::int32_t k = 0; k < 3; ++k) {
        mRequestShips({.fClass = &typeid(tDefendTeamShip),
                       .fDesign = group.fPlayers[k],
                       .fStartSlot = 0,
                       .fCustomID = k,
                       .fFlags = kShipFlagsFleet});
    }
}

void tDefendTeamInitialState::mOnEnter()
{
    mRequestTimer(4, 0, 5.0f);
}

void tDefendTeamInitialState::mOnTimer(std::int32_t timerID)
{
    if (timerID == 0 && fOwnerT && fRoster) {
        fRoster->mShowText(fOwnerT->mGetIndex(), nDuel06::mOpeningText(nDefend::mTeam0Race(fRoster)),
                           kTextReport, nullptr);
    }
}

void tDefendTeamShip::mOnStart()
{
    mSubscribe(kEvShipDamaged);
    mSendValue8000(12);
}

void tPlayerNPCTeam::mCreateShips()
{
    const tGroup& group = mGroupOf(nDefend::mTeam0Race(fRoster));
    for (std::int32_t k = 0; k < 3; ++k) {
        mRequestShips(
            {.fDesign = group.fEscorts[k], .fStartSlot = kEscortSlots[k], .fFlags = kShipFlagsFleet});
    }
}

// ---- The waves --------------------------------------------------------------------------------------

void tTrevaskTeam::mOnRegistered()
{
    if (mAddNewState<tTrevaskTeamInitialState>()) {
        mAddNewState<tTrevaskTeamFinalState>();
        mChangeState<tTrevaskTeamInitialState>();
    }
}

std::int32_t tTrevaskTeamInitialState::mGetWaves(std::int32_t type) const
{
    return type >= 1 && type <= nDuel06::kWaveTypes ? fWaves[type - 1] : 0;
}

void tTrevaskTeamInitialState::mOnEnter()
{
    for (std::int32_t k = 0; k < nDuel06::kWaveTypes; ++k) {
        fQuotas[k] = nDuel06::kWaves[k].fQuota;
    }
    mRequestTimer(4, 0, 5.0f);
}

bool tTrevaskTeamInitialState::mAllWavesOut() const
{
    for (std::int32_t k = 0; k < nDuel06::kWaveTypes; ++k) {
        if (fWaves[k] < fQuotas[k]) {
            return false;
        }
    }
    return true;
}

void tTrevaskTeamInitialState::mLaunch(std::int32_t type, std::int32_t x, std::int32_t y)
{
    const nDuel06::tWaveType& wave = nDuel06::kWaves[type - 1];
    for (std::int32_t k = 0; k < wave.fShips; ++k) {
        fOwnerT->mRequestShips({.fDesign = wave.fDesign, .fColumn = x, .fRow = y, .fFlags = kShipFlagsFleet});
    }
}

void tTrevaskTeamInitialState::mOnTimer(std::int32_t timerID)
{
    if (!fRoster || !fOwnerT) {
        return;
    }
    // The waves come at the players' lead ship from a little ahead of it, and the players see where.
    const std::int32_t offset = fRoster->mRandom(1, 6);
    std::int32_t x = 0;
    std::int32_t y = 0;
    tShipInfo* lead = mLeadShip(fRoster);
    if (lead) {
        std::int32_t column = 0;
        std::int32_t row = 0;
        lead->mQueryCell(column, row);
        fRoster->mSetHighlight(kPlayers, kHighlightMode, kHighlightColumn, row);
        nDuel06::mWaveCell(column, row, offset, x, y);
    }
    if (timerID != 0) {
        return;
    }
    const std::int32_t type = fRoster->mRandom(1, nDuel06::kWaveTypes);
    ++fRolls;
    // A type whose quota is full launches nothing; nor does a roll without a players' ship to aim
    // at, whose wave stays in the base.
    if (lead && type >= 1 && type <= nDuel06::kWaveTypes && fWaves[type - 1] < fQuotas[type - 1]) {
        mLaunch(type, x, y);
        ++fWaves[type - 1];
    }
    if (fRolls < nDuel06::kSlowRolls) {
        mRequestTimer(4, 0, 5.0f);
    } else if (mAllWavesOut()) {
        fOwnerT->mChangeState<tTrevaskTeamFinalState>();
    } else {
        mRequestTimer(3, 0, 1.0f);
    }
}

// ---- The victory ----------------------------------------------------------------------------------

void tDefendVictoryState::mOnStateChanged(tActor* /*actor*/, tState* state, std::int32_t entered)
{
    if (entered == 1 && dynamic_cast<tTrevaskTeamFinalState*>(state)) {
        fLastWaveOut = 1;
    }
}

void tDefendVictoryState::mOnShipDestroyed(tShipInfo* ship)
{
    if (!ship) {
        return;
    }
    if (mIsPlayersShip(*ship, nDuel06::kCarrier)) {
        gWorldConditions.mSetCarrierLost();
    } else if (mIsPlayersShip(*ship, nDuel06::kEscort1)) {
        gWorldConditions.mSetEscort1Lost();
    } else if (mIsPlayersShip(*ship, nDuel06::kEscort2)) {
        gWorldConditions.mSetEscort2Lost();
    }
    mOnShipLost(ship);
}

void tDefendVictoryState::mOnShipCaptured(tShipInfo* ship)
{
    if (!ship) {
        return;
    }
    // A carrier in the enemy's hands did not get home: the battle is lost as if it were destroyed.
    // A captured escort leaves its flag alone: only a destroyed one shades the level.
    if (mIsPlayersShip(*ship, nDuel06::kCarrier)) {
        gWorldConditions.mSetCarrierLost();
    }
    mOnShipLost(ship);
}

void tDefendVictoryState::mOnShipLost(tShipInfo* ship)
{
    if (!ship) {
        return;
    }
    if (ship->mGetStartTeam() == kEnemy && fLastWaveOut != 0 && mCountShipsInPlay(kEnemy) == 0) {
        gWorldConditions.mSetEnemyBeaten();
        gWorldConditions.mCheckEnd();
    }
    mOwnLossRule(*ship, nDuel06::kShipsLost);
}

void tDefendVictoryState::mOnShipDisengaged(tShipInfo* ship)
{
    if (ship) {
        mDisengageRule(*ship, nDuel06::kDisengaged);
    }
}

std::int32_t tDefendVictoryState::mGetResult(std::int32_t /*team*/)
{
    return nDuel06::mEscapeLevel(gWorldConditions.mGetCarrierLost(), gWorldConditions.mGetEscort1Lost(),
                                 gWorldConditions.mGetEscort2Lost());
}

// ---- The mission --------------------------------------------------------------------------------------

void tDuel06::mFillMissionSpec(tMissionSpec& spec)
{
    const nDefend::tDefendTeamSpec teams[] = {
        nDefend::mDefendersSpec(typeid(tDefendTeam), nDuel06::kNameText),
        nDefend::mComputerTeamSpec("Trevask Team", 1, typeid(tTrevaskTeam)),
        nDefend::mComputerTeamSpec("Player NPC Team", 2, typeid(tPlayerNPCTeam)),
    };
    nDefend::mFillDefendSpec(*this, spec, nDefend::mSkirmishSpec(nDuel06::kNameText, 145), teams, 3);
}

void tDuel06::mFillCatalogue(tMapCatalogue& catalogue)
{
    tDefendMission::mFillCatalogue(catalogue);
    catalogue.fCatalogueValues['H'] = nArena::kStartLetterValue;
    catalogue.fCatalogueValues['I'] = nArena::kStartLetterValue;
}

tLocationMask tDuel06::mGetLocationMask(std::int32_t variant)
{
    return tLocationMask(variant == 0 ? 63 : 0x3FFFFFF, 4095, 31);
}

void tDuel06::mStartRelations()
{
    static const char* const kCodes[] = {"--", "WD", "AI", "WD", "--", "WD", "AI", "WD", "--"};
    mLoadTeamRelations(kCodes, 3);
}
