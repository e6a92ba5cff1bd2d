// The convoy raid's six teams and their base states: the two attacking and two escorting warship
// teams (host ships, or one copy of an opponent's ship when computer-controlled), the four
// freighters and the disguised warship.
#pragma once

#include "CampaignTeam.h"
#include "CampaignTemplate.h"
#include "ConvoyShips.h"
#include "ConvoyVictory.h"

#include "Actor/State.h"

#include <cstdint>
#include <typeinfo>

// What tells the four warship teams apart. Counters are kept for the whole load.
struct tConvoyTeamValues {
    std::int32_t fIndex;
    std::int32_t fStartText;
    std::int32_t fStartSlot;
    std::int32_t fSourceTeam;  // the team whose ship a computer team copies; -1 none
    std::int32_t fCopyFlags;
    std::int32_t* fHostRecordCounter;
    std::int32_t* fGeneratedCounter;
    std::int32_t* fMirrorSourceCounter;
};

// One of the four warship teams. Every convoy team gives its debrief (tCampaignTeam); only the
// warship teams fill their result record.
class tConvoyWarshipTeam : public tCampaignTeam {
public:
    // One copy of the source team's ship for a computer team.
    void mCreateShips() override;
    // The framework start, the player's ship of a human team, then the start message.
    void mStart() override;
    // The host's ship for Attacker1 always, for the other three only when human.
    bool mAddShipFromRecord(const tShipRecord* record) override;
    void mOnFinalReport(tVictoryCondition* victory) override { mFillResultRecord(victory); }

protected:
    tConvoyWarshipTeam(const tConvoyTeamValues& values, const std::type_info& shipClass);

private:
    const tConvoyTeamValues& fValues;
    const std::type_info& fShipClass;
};

// The four freighters, whoever controls the team.
class tConvoyFreighterTeam : public tCampaignTeam {
public:
    tConvoyFreighterTeam();
    void mCreateShips() override;
};

// The disguised warship on a freighter hull of the freighters' race.
class tConvoyQShipTeam : public tCampaignTeam {
public:
    tConvoyQShipTeam();
    void mCreateShips() override;
    // The hull design for a race of the freighter team; the first design for a race outside the
    // table or when that team does not exist.
    static const char* mDesignFor(const tTeamInfo* freighterTeam);
};

class tConvoyTeamBaseState : public tChildActorState<tTeamInfo> {};

#define CONVOY_TEAM_STATE(state, ...)                                                                        \
    class state : public tConvoyTeamBaseState {                                                              \
        MISSION_STATE(state)                                                                                 \
    public:                                                                                                  \
        __VA_ARGS__                                                                                          \
    }
CONVOY_TEAM_STATE(tAttacker1TeamBaseState);
CONVOY_TEAM_STATE(tDefender1TeamBaseState);
// Slows team 2's fast ships when they reach their cell.
CONVOY_TEAM_STATE(tAttacker2TeamBaseState, void mOnShipReachedCell(tShipInfo* ship) override;);
CONVOY_TEAM_STATE(tDefender2TeamBaseState);
CONVOY_TEAM_STATE(tFreighterTeamBaseState);
CONVOY_TEAM_STATE(tQShipTeamBaseState);
#undef CONVOY_TEAM_STATE

#define CONVOY_WARSHIP_TEAM(team, state, victory)                                                            \
    class team : public tCampaignTeamOf<tConvoyWarshipTeam, state, victory> {                                \
    public:                                                                                                  \
        team();                                                                                              \
    }
CONVOY_WARSHIP_TEAM(tAttacker1Team, tAttacker1TeamBaseState, tAttacker1Victory);
CONVOY_WARSHIP_TEAM(tDefender1Team, tDefender1TeamBaseState, tDefender1Victory);
CONVOY_WARSHIP_TEAM(tAttacker2Team, tAttacker2TeamBaseState, tAttacker2Victory);
CONVOY_WARSHIP_TEAM(tDefender2Team, tDefender2TeamBaseState, tDefender2Victory);
#undef CONVOY_WARSHIP_TEAM

class tFreighterTeam
    : public tCampaignTeamOf<tConvoyFreighterTeam, tFreighterTeamBaseState, tFreighterVictory> {};
class tQShipTeam : public tCampaignTeamOf<tConvoyQShipTeam, tQShipTeamBaseState, tQShipVictory> {};
