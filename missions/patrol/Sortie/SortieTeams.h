// The campaign-map patrol's six teams and their base states. Attacker1 takes the host's ships
// (normally the player's); every other computer-controlled team mirrors a source team's ships.
// Each team boosts and restrains its ships at the start and gives its debrief and result record.
#pragma once

#include "CampaignTeam.h"
#include "CampaignTemplate.h"
#include "SortieShips.h"
#include "SortieVictory.h"

#include "Actor/State.h"

#include <cstdint>
#include <typeinfo>

// What tells the six teams apart.
struct tSortieTeamValues {
    std::int32_t fIndex;
    std::int32_t fStartTimer;  // timer of the start notice
    std::int32_t fStartText;
    std::int32_t fFirstHostShipID;  // custom identifier of the first host-supplied ship
    std::int32_t fStartSlot;
    // Mirror generation; a source team of -1 mirrors nothing.
    std::int32_t fSourceTeam;
    std::int32_t fFirstSourceID;
    std::int32_t fFirstOwnID;
    std::int32_t fBudgetBase;  // percentage before the random share
    bool fSkippedWhenDefender1Human;
};

// The values of team 0..5; none for any other index.
const tSortieTeamValues* SortieTeamValues(std::int32_t team);

class tSortieTeam : public tCampaignTeam {
public:
    // Mirror generation of computer ships.
    void mCreateShips() override;
    // Starts the team; a human team takes its first ship as the player's, a computer team asks
    // for its ships' stores and holds back their order option 9.
    void mStart() override;
    // A ship the host supplies: requested for a human team (Attacker1 also for a computer team).
    bool mAddShipFromRecord(const tShipRecord* record) override;
    void mOnFinalReport(tVictoryCondition* victory) override { mFillResultRecord(victory); }

    const tSortieTeamValues& mGetValues() const { return fValues; }

    // The start notice of team `team`: its text, then the boosts of every ship and the start
    // order of the computer ships.
    static void mShowStartNotice(std::int32_t team);

protected:
    // Team 0..5 of the mission, whose ships are of class shipClass.
    tSortieTeam(std::int32_t team, const std::type_info& shipClass);

private:
    const tSortieTeamValues& fValues;
    const std::type_info& fShipClass;
    std::int32_t& fHostShipCounter;  // the custom identifier of the class's next host-supplied ship
};

// The team base state of team t: hands itself to the recorder; timer 0 runs the adjustments, the
// team's start timer its start notice.
class tSortieTeamBaseState : public tChildActorState<tTeamInfo> {
public:
    void mOnEnter() override;
    void mOnTimer(std::int32_t timerID) override;

protected:
    explicit tSortieTeamBaseState(std::int32_t team) : fTeam(team) {}

private:
    std::int32_t fTeam;
};

template <std::int32_t kTeam>
class tSortieTeamBaseStateOf : public tSortieTeamBaseState {
public:
    tSortieTeamBaseStateOf() : tSortieTeamBaseState(kTeam) {}
};

// Team t of the mission: its ships are of class tShip, it enters its base state S and its victory
// condition is a V.
template <std::int32_t kTeam, class tShip, class S, class V>
class tSortieTeamOf : public tCampaignTeamOf<tSortieTeam, S, V> {
    static_assert(kTeam >= 0 && kTeam < 6, "the mission's teams are 0 to 5");

public:
    tSortieTeamOf() : tCampaignTeamOf<tSortieTeam, S, V>(kTeam, typeid(tShip)) {}
};

class tAttacker1TeamBaseState;
class tDefender1TeamBaseState;
class tAttacker2TeamBaseState;
class tDefender2TeamBaseState;
class tAttacker3TeamBaseState;
class tDefender3TeamBaseState;

class tAttacker1Team final
    : public tSortieTeamOf<0, tAttacker1Ship, tAttacker1TeamBaseState, tAttacker1Victory> {};
class tDefender1Team final
    : public tSortieTeamOf<1, tDefender1Ship, tDefender1TeamBaseState, tDefender1Victory> {};
class tAttacker2Team final
    : public tSortieTeamOf<2, tAttacker2Ship, tAttacker2TeamBaseState, tAttacker2Victory> {};
class tDefender2Team final
    : public tSortieTeamOf<3, tDefender2Ship, tDefender2TeamBaseState, tDefender2Victory> {};
class tAttacker3Team final
    : public tSortieTeamOf<4, tAttacker3Ship, tAttacker3TeamBaseState, tAttacker3Victory> {};
class tDefender3Team final
    : public tSortieTeamOf<5, tDefender3Ship, tDefender3TeamBaseState, tDefender3Victory> {};

class tAttacker1TeamBaseState final : public tSortieTeamBaseStateOf<0> {
    MISSION_STATE(tAttacker1TeamBaseState)
};
class tDefender1TeamBaseState final : public tSortieTeamBaseStateOf<1> {
    MISSION_STATE(tDefender1TeamBaseState)
};
class tAttacker2TeamBaseState final : public tSortieTeamBaseStateOf<2> {
    MISSION_STATE(tAttacker2TeamBaseState)
};
class tDefender2TeamBaseState final : public tSortieTeamBaseStateOf<3> {
    MISSION_STATE(tDefender2TeamBaseState)
};
class tAttacker3TeamBaseState final : public tSortieTeamBaseStateOf<4> {
    MISSION_STATE(tAttacker3TeamBaseState)
};
class tDefender3TeamBaseState final : public tSortieTeamBaseStateOf<5> {
    MISSION_STATE(tDefender3TeamBaseState)
};
