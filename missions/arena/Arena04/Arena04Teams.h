// The communication-posts arena's player teams and victory: four players, each for himself, whose
// first three ships of the battle count; a player wins as the last one left, or by contacting every
// post and then disengaging his last ship.
#pragma once

#include "ArenaActors.h"
#include "CommonShip.h"

#include "Actor/State.h"
#include "Script/BattleScope.h"
#include "Team/TeamInfo.h"
#include "Victory/VictoryCondition.h"
#include "Victory/VictoryState.h"

#include <cstdint>

// The record of one battle: player teams 0..3 and the posts.
// Every accessor does nothing, or gives 0, outside 0..3.
struct tPostRecord {
    static constexpr std::int32_t kPlayers = 4;

    std::uint8_t fAlive[kPlayers] = {1, 1, 1, 1};
    std::uint8_t fLeftSystem[kPlayers] = {};
    std::int32_t fContacts[kPlayers] = {};
    std::int32_t fPostCount = 0;

    static bool mIsPlayer(std::int32_t team) { return team >= 0 && team < kPlayers; }
    bool mIsAlive(std::int32_t team) const { return mIsPlayer(team) && fAlive[team] != 0; }
    void mSetAlive(std::int32_t team, bool alive);
    bool mHasLeftSystem(std::int32_t team) const { return mIsPlayer(team) && fLeftSystem[team] != 0; }
    void mSetLeftSystem(std::int32_t team, bool left);
    std::int32_t mGetContacts(std::int32_t team) const { return mIsPlayer(team) ? fContacts[team] : 0; }
    void mAddContact(std::int32_t team);
    // Team `team` has contacted every post and left the system: it wins, the others lose.
    void mDeclareWinner(std::int32_t team);
    // A missing team is out; the last one left wins; a team that contacted every post and left the
    // system wins.
    void mCheckWinner();
};
extern tBattleScoped<tPostRecord> gPostRecord;
// Numbers the ships made from host ship records over all teams: 0, 1, 2 take part in the rules.
extern tBattleScoped<std::int32_t> gNextShipID;

class tCommonTeamBaseState;
class tCommonBaseVictory;

class tCommonTeam : public nArena::tArenaTeam<tCommonTeamBaseState, tCommonBaseVictory> {
public:
    // The record's ship on the start slot of the team (team index + 2: letters I to L).
    bool mAddShipFromRecord(const tShipRecord* record) override;
    void mOnDebrief(std::int32_t level) override;
};

class tCommonTeamBaseState : public tChildActorState<tCommonTeam> {
    MISSION_STATE(tCommonTeamBaseState)

public:
    // Tells the team how many posts there are.
    void mOnEnter() override;
};

class tCommonBaseVictoryState;

class tCommonBaseVictory : public nArena::tArenaVictory<tCommonBaseVictoryState> {
public:
    using tEntersBaseState::tEntersBaseState;
};

class tCommonBaseVictoryState : public tChildActorVictoryState<tCommonBaseVictory> {
    MISSION_STATE(tCommonBaseVictoryState)

public:
    tCommonBaseVictoryState() : tChildActorVictoryState(100, 100, 0, 0, 0, 0) {}

    void mOnShipDestroyed(tShipInfo* ship) override;
    void mOnShipCaptured(tShipInfo* ship) override;
    void mOnShipDisengaged(tShipInfo* ship) override;
    void mOnTeamLeft(std::int32_t a0, std::int32_t leavingTeam) override;
    // 2 without such a team, 1 while it is in the battle, else 3.
    std::int32_t mGetResult(std::int32_t team) override;

private:
    enum eLoss { kDestroyed, kCaptured, kDisengaged };
    void mOnLoss(const tShipInfo* ship, eLoss loss);
};
