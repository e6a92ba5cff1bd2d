// The team behaviour of the foray template: the three defend and three attack teams, whose ships
// all come from the host's records, with their one state (the opening log five seconds into the
// battle) and their debriefs; and the pirate team tCorsanTeam, which has no state and no victory
// condition and, in a few battles, one generated ship. ForayClasses.h binds them to the classes.
#pragma once

#include "FrontLayout.h"
#include "SideTeam.h"

#include "Actor/State.h"

#include <cstdint>

class tForayTeam : public tSideTeam {
public:
    eFrontRole mGetRole() const { return fRole; }
    bool mIsAttackSide() const { return mIsAttackRole(fRole); }

    // The host's ship, as the mission's rules take it (tForayRules::mAddTeamShip).
    bool mAddShipFromRecord(const tShipRecord* record) override;
    // The team's own requests once every record is in (tForayRules::mCreateTeamShips).
    void mCreateShips() override;
    void mOnDebrief(std::int32_t level) override;

protected:
    // Counts the team with its side in the world object.
    explicit tForayTeam(eFrontRole role);

private:
    eFrontRole fRole;
};

// The team of one team class.
template <eFrontRole kRole>
class tForayRoleTeam : public tForayTeam {
public:
    tForayRoleTeam() : tForayTeam(kRole) {}
};

// The one state of a foray team: asks for the opening log on entry and shows it to a human team
// of one of the eight races.
class tForayTeamState : public tChildActorState<tForayTeam> {
public:
    static constexpr std::int32_t kOpeningTimer = 0;

    void mOnEnter() override;
    void mOnTimer(std::int32_t timerID) override;
};

// The pirates: host records give them nothing; on the side with authority, a roll above the
// mission's chance brings one generated ship worth a share of team 0's total value by difficulty.
class tCorsanTeam : public tTeamInfo {
public:
    void mCreateShips() override;
    bool mAddShipFromRecord(const tShipRecord* record) override;
};

struct tForayData;

// The start slot of the host ships of a team class: the maps' 'G', 'H', 'I' and 'W', 'X', 'Y'.
std::int32_t ForayStartSlot(eFrontRole role);

// The pirate ship's budget: team 0's total value times the mission's share of the difficulty (0
// to 2), truncated; 0 at any other difficulty.
std::int32_t PirateBudget(const tForayData& data, std::int32_t reference, std::int32_t difficulty);
