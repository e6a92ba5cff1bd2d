// The monster hunt's classes: the human teams (tTeam1 on sides A to C, their tPlayerShip ships) and
// the monster's team (tTeam2 on side D), which creates the monster five seconds into the battle,
// its size voted by the human teams' sides and its kind drawn at random. The humans win once the
// monster is destroyed, captured or disengaged; the monster's team once no human team owns a ship
// in play.
#pragma once

#include "Monster.h"
#include "TwoTeam.h"

#include "Actor/State.h"
#include "Script/BattleScope.h"
#include "Team/TeamInfo.h"
#include "Victory/VictoryCondition.h"

#include <cstdint>
#include <string>

class tTeamRoster;

// The record of one battle.
struct tMonsterHuntRecord {
    // Per human team index 0..5: the team has lost its last active ship.
    nArena::tTeamFlags fTeamOut;
    // The monster has been destroyed, captured or has disengaged.
    std::int32_t fMonsterKilled = 0;

    // The monster gone: the human teams win and the monster's team loses. Else, once no human team
    // owns a ship in play: the monster's team wins and the human teams lose.
    void mCheckEnd() const;
};
extern tBattleScoped<tMonsterHuntRecord> gMonsterHuntRecord;

// The monster's design key: "M-", the kind (0 "RG", 1 "PX", 2 "HS", 3 "HG", 4 "GW", 5 "VC"; the
// kinds are held to that range) and the size the vote gives.
std::string mMonsterKey(std::int32_t kind, float vote);
// The vote of the teams in roster slots 0..5: sides A, B and C count 1, 2 and 3, any other side 0,
// averaged with one extra vote for B.
float mMonsterVote(const tTeamRoster& roster);

class tTeam1BaseState;
class tTeam2BaseState;
class tPlayerShipBaseState;
class tTeam1BaseVictory;
class tTeam2BaseVictory;
class tTeam1BaseVictoryState;
class tTeam2BaseVictoryState;

class tPlayerShip final : public tEntersBaseState<tShipInfo, tPlayerShipBaseState> {};

extern const nArena::tDebriefTexts kArena09Debrief;

// A human team: each host ship record becomes one of its ships on the slot of the record's team.
// Its ships are numbered 0, 1, 2 in the order of its records (later ones 2 as well), whether or
// not the host made them: ids that never reach the monster's.
class tTeam1 final : public nArena::tTwoTeam<tTeam1BaseState, tTeam1BaseVictory, kArena09Debrief> {
public:
    bool mAddShipFromRecord(const tShipRecord* record) override;

private:
    std::int32_t fRecords = 0;
};

// The monster's team: host ship records give it no ship; its state creates the monster.
class tTeam2 final : public nArena::tTwoTeam<tTeam2BaseState, tTeam2BaseVictory, kArena09Debrief> {
public:
    bool mAddShipFromRecord(const tShipRecord* /*record*/) override { return false; }
};

class tTeam1BaseState final : public tChildActorState<tTeam1> {
    MISSION_STATE(tTeam1BaseState)
};

class tTeam2BaseState final : public tChildActorState<tTeam2> {
    MISSION_STATE(tTeam2BaseState)

public:
    static constexpr std::int32_t kMonsterTimer = 0;

    // Five seconds to the monster.
    void mOnEnter() override;
    // Announces the monster to the human teams and requests it on the monster's letter.
    void mOnTimer(std::int32_t timerID) override;
};

class tPlayerShipBaseState final : public tChildActorState<tPlayerShip> {
    MISSION_STATE(tPlayerShipBaseState)
};

class tTeam1BaseVictory final : public nArena::tArenaVictory<tTeam1BaseVictoryState> {
public:
    using tEntersBaseState::tEntersBaseState;
};
class tTeam2BaseVictory final : public nArena::tArenaVictory<tTeam2BaseVictoryState> {
public:
    using tEntersBaseState::tEntersBaseState;
};

// A loss: a human ship (custom id 0..2) lost puts its team out once it has no active ship left,
// the monster (custom id 3) lost ends the hunt; then the end check runs. Each is told with a card
// when it happens.
void mOnHuntLoss(const tTeamRoster* roster, const tShipInfo* ship, nArena::eLoss loss);
// A team left: when the roster still holds it, the end check runs; when it was the monster's team
// and no other monster's team stays, the monster has left the battle and the humans win.
void mOnHuntTeamLeft(const tTeamRoster* roster, std::int32_t team);
// The level of a team: the monster's team 3 once the monster is gone, else 1; a human team 3 while
// the monster lives, else 4 when it was out, else 1; 2 for no such team.
std::int32_t mHuntLevel(const tTeamRoster* roster, std::int32_t team);

// The one rule of both victory states.
template <class tCondition>
class tHuntVictoryState : public nArena::tLossVictoryState<nArena::tTwoTeamVictoryState<tCondition>> {
public:
    void mOnTeamLeft(std::int32_t /*a0*/, std::int32_t leavingTeam) override
    {
        mOnHuntTeamLeft(this->fRoster, leavingTeam);
    }
    std::int32_t mGetResult(std::int32_t team) override { return mHuntLevel(this->fRoster, team); }

private:
    void mOnLoss(tShipInfo* ship, nArena::eLoss loss) override { mOnHuntLoss(this->fRoster, ship, loss); }
};

class tTeam1BaseVictoryState final : public tHuntVictoryState<tTeam1BaseVictory> {
    MISSION_STATE(tTeam1BaseVictoryState)
};
class tTeam2BaseVictoryState final : public tHuntVictoryState<tTeam2BaseVictory> {
    MISSION_STATE(tTeam2BaseVictoryState)
};
