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
    // hostShipCounter: the class's custom identifier of its next host-supplied ship, kept for the
    // whole load.
    tSortieTeam(const tSortieTeamValues& values, const std::type_info& shipClass,
                std::int32_t& hostShipCounter);

private:
    const tSortieTeamValues& fValues;
    const std::type_info& fShipClass;
    std::int32_t& fHostShipCounter;
};

// The team base state of team kTeam: hands itself to the recorder; timer 0 runs the adjustments,
// the team's start timer its start notice.
class tSortieTeamBaseState : public tChildActorState<tTeamInfo> {
public:
    explicit tSortieTeamBaseState(std::int32_t team) : fTeam(team) {}
    void mOnEnter() override;
    void mOnTimer(std::int32_t timerID) override;

private:
    std::int32_t fTeam;
};

#define SORTIE_TEAM(index, team, state, ship, victory)                                                       \
    class state : public tSortieTeamBaseState {                                                              \
        MISSION_STATE(state)                                                                                 \
    public:                                                                                                  \
        state() : tSortieTeamBaseState(index) {}                                                             \
    };                                                                                                       \
    class team : public tCampaignTeamOf<tSortieTeam, state, victory> {                                       \
    public:                                                                                                  \
        team();                                                                                              \
    }

SORTIE_TEAM(0, tAttacker1Team, tAttacker1TeamBaseState, tAttacker1Ship, tAttacker1Victory);
SORTIE_TEAM(1, tDefender1Team, tDefender1TeamBaseState, tDefender1Ship, tDefender1Victory);
SORTIE_TEAM(2, tAttacker2Team, tAttacker2TeamBaseState, tAttacker2Ship, tAttacker2Victory);
SORTIE_TEAM(3, tDefender2Team, tDefender2TeamBaseState, tDefender2Ship, tDefender2Victory);
SORTIE_TEAM(4, tAttacker3Team, tAttacker3TeamBaseState, tAttacker3Ship, tAttacker3Victory);
SORTIE_TEAM(5, tDefender3Team, tDefender3TeamBaseState, tDefender3Ship, tDefender3Victory);

#undef SORTIE_TEAM
