// The starbase battle's classes: every team a tTeam1 on its chosen side with a starbase the mission
// creates (tStarbase, custom id 1) and the tug its player brings (tTugBoat, custom id 0), both on
// the team's start position drawn at random. A team is out when its starbase is destroyed,
// captured or disengages, or when a ship towing it disengages; the battle ends when the teams
// still in it all stand on one side.
#pragma once

#include "TwoTeam.h"

#include "Actor/State.h"
#include "Script/BattleScope.h"
#include "Ship/ShipInfo.h"
#include "Team/TeamInfo.h"
#include "Victory/VictoryCondition.h"

#include <cstdint>
#include <string>

// The record of one battle: the teams, and which of them are still in.
struct tStarbaseBattleRecord : nArena::tSideLedger {
    std::int32_t fTeamCount = 0;  // tTeam1 teams constructed

    // When no two teams still in the battle stand on different sides, every team ends: 8 while it
    // is in, else 4096.
    void mCheckLastSideStanding() const;
};
extern tBattleScoped<tStarbaseBattleRecord> gStarbaseBattleRecord;
// The start positions, kept for the plug-in's load: those taken in one battle stay taken for the
// next until all six are.
extern tLoadScoped<nArena::tStartDraw> gStarbaseStarts;

// The starbase's design key: the race's prefix ("V-" to "Z-" for races 0 to 7, "N-" for any other)
// and "SBZ".
std::string mStarbaseKey(std::int32_t race);

// A ship of this battle at one end of a tractor link: the host identifier of the ship at the other
// end, -1 when none. It listens for tractor locks and releases from its start.
class tTowShip : public tShipInfo {
public:
    std::int32_t mGetLinkedShip() const { return fLinkedShip; }
    void mOnStart() override;
    // A lock or release of the link between `first` and `second`: when one of them is this ship,
    // its link follows and it listens for the next event of that kind.
    void mOnTractorLocked(const tShipInfo* first, const tShipInfo* second);
    void mOnTractorReleased(const tShipInfo* first, const tShipInfo* second);

protected:
    std::int32_t fLinkedShip = -1;
};

// A tow ship entering its base state S, its link cleared when it is registered.
template <class S>
class tTowShipOf : public tTowShip {
public:
    void mOnRegistered() override
    {
        fLinkedShip = -1;
        EnterNewState<S>(*this);
    }
};

// The base state of a tow ship T: it follows the ship's tractor links.
template <class T>
class tTowShipState : public tChildActorState<T> {
public:
    void mOnTractorLocked(tShipInfo* other, tShipInfo* ship) override
    {
        if (this->fOwnerT) {
            this->fOwnerT->mOnTractorLocked(other, ship);
        }
    }
    void mOnTractorReleased(tShipInfo* other, tShipInfo* ship) override
    {
        if (this->fOwnerT) {
            this->fOwnerT->mOnTractorReleased(other, ship);
        }
    }
};

class tStarbaseBaseState;
class tTugBoatBaseState;
class tTeam1BaseState;
class tTeam1BaseVictory;
class tTeam1BaseVictoryState;

class tStarbase final : public tTowShipOf<tStarbaseBaseState> {};
class tTugBoat final : public tTowShipOf<tTugBoatBaseState> {};

class tStarbaseBaseState final : public tTowShipState<tStarbase> {
    MISSION_STATE(tStarbaseBaseState)
};
class tTugBoatBaseState final : public tTowShipState<tTugBoat> {
    MISSION_STATE(tTugBoatBaseState)
};

extern const nArena::tDebriefTexts kArena11Debrief;

class tTeam1 final : public nArena::tTwoTeam<tTeam1BaseState, tTeam1BaseVictory, kArena11Debrief> {
public:
    // Counts the team and draws its start position.
    tTeam1();

    // The team's starbase on its start position.
    void mCreateShips() override;
    // Every host ship record becomes a tug on the team's start position.
    bool mAddShipFromRecord(const tShipRecord* record) override;

    std::int32_t mGetStartPosition() const { return fStartPosition; }

private:
    std::int32_t fStartPosition = 0;
};

class tTeam1BaseState final : public tChildActorState<tTeam1> {
    MISSION_STATE(tTeam1BaseState)
};

class tTeam1BaseVictory final : public nArena::tArenaVictory<tTeam1BaseVictoryState> {
public:
    using tEntersBaseState::tEntersBaseState;
};

class tTeam1BaseVictoryState final
    : public nArena::tLossVictoryState<nArena::tTwoTeamVictoryState<tTeam1BaseVictory>> {
    MISSION_STATE(tTeam1BaseVictoryState)

public:
    void mOnTeamLeft(std::int32_t a0, std::int32_t leavingTeam) override;
    // 1 while the team is in the battle, else 3.
    std::int32_t mGetResult(std::int32_t team) override;

private:
    void mOnLoss(tShipInfo* ship, nArena::eLoss loss) override;
    // Team `team` is out: it ends with 4096 and the battle is judged again.
    void mPutOut(std::int32_t team);
};
