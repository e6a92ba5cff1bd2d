// The rebel squadron's teams, ships, their turn to hostility, the player's victory and the
// mission's description.
#include "Duel04Mission.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Codes/Codes.h"
#include "Interface/MissionData.h"
#include "Interface/ScriptInterface.h"
#include "Team/TeamRoster.h"

#include <new>
#include <typeinfo>

// Plays a player's ship against three rebels that start out friendly, and scores the result. Each
// rebel ship has its own state with its own hostile flag; damage or a hail sets the flag, and a
// short timer leads to the change of relation towards team 0. The leader's state also drives the
// menu offered to the player. Separately, the victory state records each rebel's fate under its
// custom id, which the ship requests assign, and ends team 0 when the outcome is settled.
REGISTER_CLASS_ALLOCATOR(tPlayerTeam);
REGISTER_CLASS_ALLOCATOR(tPlayerTeamShip);
REGISTER_CLASS_ALLOCATOR(tRebelTeam);
REGISTER_CLASS_ALLOCATOR(tRebelTeamLeaderShip);
REGISTER_CLASS_ALLOCATOR(tRebelTeamFlunkyShip);
REGISTER_CLASS_ALLOCATOR(tPlayerTeamVictoryCondition);

tScript* CreateMissionScript()
{
    return new (std::nothrow) tDuel04;
}

namespace {

constexpr std::int32_t kPlayer = 0;
constexpr std::int32_t kRebelTeam = 1;
// All three rebels share this start slot, so the custom id is what tells them apart.
constexpr std::int32_t kSquadronSlot = 11;
// Team 1 towards team 0 once turned: relation 6 (P), stance 3 (D).
// The leader's timers.
constexpr std::int32_t kTurnTimer = 0;
constexpr std::int32_t kGreetingTimer = 1;
constexpr std::int32_t kRefusedTimer = 2;
// Team 0's menu levels for the leader: "Hail", "Taunt", nothing.
constexpr std::int32_t kHailLevel = 0;
constexpr std::int32_t kTauntLevel = 1;
constexpr std::int32_t kSilentLevel = 2;

struct tSquadron {
    // The index is the rebel's custom id, as in kRebelNames: entry 0 is the leader's design.
    const char* fDesigns[nDuel04::kRebels];
};
// By difficulty 0 (and any other), 1, 2.
constexpr tSquadron kSquadrons[3] = {
    {{"T-D7", "T-F5", "T-E3"}}, {{"T-D7", "T-D5", "T-E4"}}, {{"T-D7", "T-D6", "T-F5"}}};
constexpr const char* kRebelNames[nDuel04::kRebels] = {"DXR Relentless", "DXR Sting", "DXR Gravewright"};

// A team the roster does not find counts as not computer-run, so its ships get no automatic
// orders.
bool mIsComputer(const tTeamRoster* roster, std::int32_t team)
{
    const tTeamInfo* owner = nFilmDuel::mTeam(roster, team);
    return owner && !owner->mIsHuman();
}

}  // namespace

namespace nDuel04 {

// Losing the player's ship costs one level with two rebels down (1 becomes 2) or fewer (3 becomes
// 4), but two levels with all three down: 0 becomes 2.
std::int32_t mSquadronLevel(std::int32_t down, bool playerLost)
{
    if (down >= kRebels && !playerLost) {
        return 0;
    }
    if (down >= 2) {
        return playerLost ? 2 : 1;
    }
    return playerLost ? 4 : 3;
}

}  // namespace nDuel04

void tPlayerTeam::mCreateShips()
{
    mRequestNamedShip(typeid(tPlayerTeamShip), "T-C7", 0, -1, "DXR Slayer");
}

void tPlayerTeamInitialState::mOnTimer(std::int32_t timerID)
{
    if (timerID == 0) {
        nFilmDuel::mShowRemark(fRoster, kPlayer, nDuel04::kIntroText);
    }
}

void tRebelTeam::mCreateShips()
{
    const std::int32_t difficulty = fRoster ? fRoster->mQueryGameInfo() : 0;
    // A missing roster or a difficulty other than 1 or 2 falls back to row 0, which keeps the
    // index inside the table.
    const tSquadron& squadron = kSquadrons[difficulty == 1 || difficulty == 2 ? difficulty : 0];
    mRequestNamedShip(typeid(tRebelTeamLeaderShip), squadron.fDesigns[0], kSquadronSlot, 0, kRebelNames[0]);
    for (std::int32_t id = 1; id < nDuel04::kRebels; ++id) {
        mRequestNamedShip(typeid(tRebelTeamFlunkyShip), squadron.fDesigns[id], kSquadronSlot, id,
                          kRebelNames[id]);
    }
}

template <class S>
void tRebelShip<S>::mOnStart()
{
    // The base class depends on S, so its members are found only through this->.
    this->mSendValue8000(20);
    this->mSubscribe(kEvShipDamaged);
    if (mIsComputer(this->fRoster, this->mGetOwnerTeam())) {
        this->mMoveTo(-1, -1);
    }
}

void tRebelTeamLeaderShip::mAfterRegistered()
{
    nFilmDuel::mAddHailOption(fRoster, kPlayer, *this, kHailLevel, kSilentLevel, nDuel04::kHailOption,
                              nDuel04::kHailReply);
    nFilmDuel::mAddHailOption(fRoster, kPlayer, *this, kTauntLevel, kSilentLevel, nDuel04::kTauntOption,
                              nDuel04::kTauntReply);
    // The options are in place from the start, but the silent level hides them until the greeting
    // timer or a hit raises another level.
    nFilmDuel::mSetMenuLevel(fRoster, kPlayer, *this, kSilentLevel);
}

void tRebelTeamFlunkyShip::mAfterRegistered()
{
    // Only the leader's state changes a menu level later, so an escort stays silent for the whole
    // battle.
    nFilmDuel::mSetMenuLevel(fRoster, kPlayer, *this, kSilentLevel);
}

template <class tShip>
void tRebelShipState<tShip>::mOnShipReachedCell(tShipInfo* ship)
{
    // The state also hears of other ships, so the host ids are compared to act on its own ship
    // alone. Once hostile, arrival no longer brings this order.
    if (fHostile == 0 && ship && this->fOwnerT && ship->mGetHostID() == this->fOwnerT->mGetHostID() &&
        mIsComputer(this->fRoster, ship->mGetOwnerTeam())) {
        ship->mOrder2(1, 10);
    }
}

template <class tShip>
void tRebelShipState<tShip>::mOnShipDamaged(tShipInfo* ship, tShipInfo* /*attacker*/, std::int32_t /*kind*/)
{
    if (fHostile == 0 && ship && ship->mGetOwnerTeam() == kRebelTeam) {
        this->mRequestTimer(3, kTurnTimer, 0.25f);
        // Set at once, not when the timer fires, so further hits during the 0.25 s do not request
        // more timers.
        fHostile = 1;
    }
}

// Each rebel's state that saw the hit runs this. The order reset concerns its own ship, while the
// relation is shared by the team and is just set to the same values again.
template <class tShip>
void tRebelShipState<tShip>::mTurnOnPlayer()
{
    if (this->fOwnerT) {
        this->fOwnerT->mResetOrders();
    }
    nFilmDuel::mTurnRelation(this->fRoster, kRebelTeam, kPlayer, kRelationWar, kStanceD);
}

template <class tShip>
void tRebelShipState<tShip>::mSetPlayerHailLevel(std::int32_t level)
{
    if (this->fOwnerT) {
        nFilmDuel::mSetMenuLevel(this->fRoster, kPlayer, *this->fOwnerT, level);
    }
}

void tRebelTeamLeaderShipInitialState::mOnEnter()
{
    // This override does not call the base mOnEnter, so it has to clear the flag itself.
    fHostile = 0;
    mRequestTimer(3, kGreetingTimer, 1.7f);
}

void tRebelTeamLeaderShipInitialState::mOnHailChosen(tShipInfo* /*ship*/, std::int32_t option,
                                                     tShipInfo* /*other*/)
{
    // Only the hail has consequences here; choosing the taunt starts no timer.
    if (option == nDuel04::kHailOption) {
        mRequestTimer(3, kRefusedTimer, 0.25f);
    }
}

void tRebelTeamLeaderShipInitialState::mOnShipDamaged(tShipInfo* ship, tShipInfo* attacker, std::int32_t kind)
{
    // Read before the base call, which may set the flag. Comparing both values finds the one hit
    // that turned the ship, so the menu switches to the taunt only then.
    const bool wasFriendly = fHostile == 0;
    tRebelShipState::mOnShipDamaged(ship, attacker, kind);
    if (wasFriendly && fHostile != 0) {
        mSetPlayerHailLevel(kTauntLevel);
    }
}

void tRebelTeamLeaderShipInitialState::mOnTimer(std::int32_t timerID)
{
    switch (timerID) {
    case kGreetingTimer:
        // If a hit came within the first 1.7 s, the greeting is dropped; otherwise it would put
        // the hail back over the taunt.
        if (fHostile == 0) {
            nFilmDuel::mShowRemark(fRoster, kPlayer, nDuel04::kGreetingText);
            mSetPlayerHailLevel(kHailLevel);
        }
        break;
    case kRefusedTimer:
        // A hit during the 0.25 s wait has already set the flag, and kTurnTimer then does the
        // turning. Here only the leader's flag is set; the escorts keep theirs until they see
        // damage.
        if (fHostile == 0) {
            nFilmDuel::mTurnRelation(fRoster, kRebelTeam, kPlayer, kRelationWar, kStanceD);
            mSetPlayerHailLevel(kTauntLevel);
            fHostile = 1;
        }
        break;
    case kTurnTimer: mTurnOnPlayer(); break;
    default: break;
    }
}

void tRebelTeamFlunkyShipInitialState::mOnTimer(std::int32_t timerID)
{
    if (timerID == kTurnTimer) {
        mTurnOnPlayer();
    }
}

// ---- The player's victory ------------------------------------------------------------------------

std::int32_t tPlayerTeamVictoryState::mRebelID(const tShipInfo& ship)
{
    // The starting team still identifies a rebel after a capture, and the range check makes any
    // result other than -1 a valid index into the flag arrays.
    const std::int32_t id = ship.mGetCustomID();
    return ship.mGetStartTeam() == kRebelTeam && id >= 0 && id < nDuel04::kRebels ? id : -1;
}

std::int32_t tPlayerTeamVictoryState::mDown() const
{
    std::int32_t down = 0;
    for (std::int32_t id = 0; id < nDuel04::kRebels; ++id) {
        // A rebel captured and later destroyed has both flags set but still counts once.
        down += fRebelDestroyed[id] != 0 || fRebelCaptured[id] != 0 ? 1 : 0;
    }
    return down;
}

void tPlayerTeamVictoryState::mEndWhenAllDown() const
{
    if (mDown() == nDuel04::kRebels) {
        gScriptInterface.mSetTeamResult(kPlayer, kEndWon);
    }
}

// The caller passes the array that matches the event, with one entry for each rebel id; null ships
// are ignored.
void tPlayerTeamVictoryState::mOnShipTaken(tShipInfo* ship, std::uint8_t* flags)
{
    if (!ship) {
        return;
    }
    // Sides by the team that built the ship: a rebel the player captured and then lost is still
    // the rebel's loss, never the player's own.
    if (ship->mGetStartTeam() == kPlayer) {
        fPlayerLost = 1;
        gScriptInterface.mSetTeamResult(kPlayer, kEndLost);
    } else if (const std::int32_t id = mRebelID(*ship); id >= 0) {
        flags[id] = 1;
    }
    mEndWhenAllDown();
}

void tPlayerTeamVictoryState::mOnShipDestroyed(tShipInfo* ship)
{
    mOnShipTaken(ship, fRebelDestroyed);
}

void tPlayerTeamVictoryState::mOnShipCaptured(tShipInfo* ship)
{
    mOnShipTaken(ship, fRebelCaptured);
}

void tPlayerTeamVictoryState::mOnShipDisengaged(tShipInfo* ship)
{
    if (!ship) {
        return;
    }
    const std::int32_t down = mDown();
    // Two rebels down are enough to win by disengagement, whether the player leaves or the last
    // rebel does.
    const std::int32_t result = down >= 2 ? kEndWon : kEndLost;
    if (ship->mGetStartTeam() == kPlayer) {
        gScriptInterface.mSetTeamResult(kPlayer, result);
        return;
    }
    // A rebel the player captured is down already: its disengagement is the captor's.
    const std::int32_t id = mRebelID(*ship);
    // Only a rebel still under team 1 with no recorded fate counts, so a repeated event cannot
    // raise the counter twice.
    if (id < 0 || ship->mGetOwnerTeam() != kRebelTeam || fRebelDisengaged[id] != 0 ||
        fRebelDestroyed[id] != 0 || fRebelCaptured[id] != 0) {
        return;
    }
    fRebelDisengaged[id] = 1;
    ++fRebelsDisengaged;
    // With two down, the third rebel's escape gives 1 + 2 = 3 and a win. With one down, the second
    // escape gives 2 + 1 = 3 and a loss.
    if (fRebelsDisengaged + down == nDuel04::kRebels) {
        gScriptInterface.mSetTeamResult(kPlayer, result);
    }
}

std::int32_t tPlayerTeamVictoryState::mGetResult(std::int32_t /*team*/)
{
    // Disengaged rebels do not count as down, so they do not improve the level.
    return nDuel04::mSquadronLevel(mDown(), fPlayerLost != 0);
}

// ---- The mission ---------------------------------------------------------------------------------

void tDuel04::mFillMissionSpec(tMissionSpec& spec)
{
    const nDefend::tDefendTeamSpec teams[2] = {
        nDefend::mDefendersSpec(typeid(tPlayerTeam), nDuel04::kNameText),
        nDefend::mComputerTeamSpec("Suprised Team", 1, typeid(tRebelTeam))};
    nDefend::mFillDefendSpec(*this, spec, nDefend::mSkirmishSpec(nDuel04::kNameText, 2), teams, 2);
}

const char* const* tDuel04::mRelationCodes(std::int32_t& n) const
{
    // The rebels take the player for an ally until they turn.
    static const char* const kCodes[] = {"--", "WD", "AI", "--"};
    // This is the number of teams, not of codes: two rows of two. Entry 2, AI, is team 1 towards
    // team 0, the relation that turning replaces. The array is static, so the returned pointer
    // stays valid.
    n = 2;
    return kCodes;
}
