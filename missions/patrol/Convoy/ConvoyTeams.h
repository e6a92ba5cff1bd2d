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

// What tells the four warship teams apart. Each battle counts its counters from the start.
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
    // Warship team 0..3, whose ships are of class shipClass.
    tConvoyWarshipTeam(std::int32_t team, const std::type_info& shipClass);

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

// Warship team t: its ships are of class tShip, it enters its base state S and its victory
// condition is a V.
template <std::int32_t kTeam, class tShip, class S, class V>
class tConvoyWarshipTeamOf : public tCampaignTeamOf<tConvoyWarshipTeam, S, V> {
    static_assert(kTeam >= 0 && kTeam < 4, "the warship teams are 0 to 3");

public:
    tConvoyWarshipTeamOf() : tCampaignTeamOf<tConvoyWarshipTeam, S, V>(kTeam, typeid(tShip)) {}
};

class tConvoyTeamBaseState : public tChildActorState<tTeamInfo> {};

class tAttacker1TeamBaseState final : public tConvoyTeamBaseState {
    MISSION_STATE(tAttacker1TeamBaseState)
};
class tDefender1TeamBaseState final : public tConvoyTeamBaseState {
    MISSION_STATE(tDefender1TeamBaseState)
};
// Slows team 2's fast ships when they reach their cell.
class tAttacker2TeamBaseState final : public tConvoyTeamBaseState {
    MISSION_STATE(tAttacker2TeamBaseState)
public:
    void mOnShipReachedCell(tShipInfo* ship) override;
};
class tDefender2TeamBaseState final : public tConvoyTeamBaseState {
    MISSION_STATE(tDefender2TeamBaseState)
};
class tFreighterTeamBaseState final : public tConvoyTeamBaseState {
    MISSION_STATE(tFreighterTeamBaseState)
};
class tQShipTeamBaseState final : public tConvoyTeamBaseState {
    MISSION_STATE(tQShipTeamBaseState)
};

class tAttacker1Team final
    : public tConvoyWarshipTeamOf<0, tAttacker1Ship, tAttacker1TeamBaseState, tAttacker1Victory> {};
class tDefender1Team final
    : public tConvoyWarshipTeamOf<1, tDefender1Ship, tDefender1TeamBaseState, tDefender1Victory> {};
class tAttacker2Team final
    : public tConvoyWarshipTeamOf<2, tAttacker2Ship, tAttacker2TeamBaseState, tAttacker2Victory> {};
class tDefender2Team final
    : public tConvoyWarshipTeamOf<3, tDefender2Ship, tDefender2TeamBaseState, tDefender2Victory> {};
class tFreighterTeam final
    : public tCampaignTeamOf<tConvoyFreighterTeam, tFreighterTeamBaseState, tFreighterVictory> {};
class tQShipTeam final : public tCampaignTeamOf<tConvoyQShipTeam, tQShipTeamBaseState, tQShipVictory> {};
