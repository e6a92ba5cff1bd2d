// Which team index plays which part in a front battle: the three defend-side and three
// attack-side team classes, the base team and the map team. The front missions and the squadron
// builds place the same classes at different indexes; every rule that speaks of a side asks here.
#pragma once

#include <cstdint>

// The six fighting team classes, by the order of the layout's lists.
enum eFrontRole : std::int32_t {
    kRoleDefend = 0,  // tDefendTeam
    kRoleDefend2,     // tDefendTeam2
    kRoleDefend3,     // tDefendTeam3
    kRoleAttack,      // tAttackTeam
    kRoleAttack2,     // tAttackTeam2
    kRoleAttack3,     // tAttackTeam3
    kRoleCount
};

constexpr bool mIsAttackRole(eFrontRole role)
{
    return role >= kRoleAttack;
}

struct tFrontLayout {
    static constexpr std::int32_t kSideTeams = 3;

    std::int32_t fDefendTeams[kSideTeams];  // the team indexes of tDefendTeam, tDefendTeam2, tDefendTeam3
    std::int32_t fAttackTeams[kSideTeams];  // of tAttackTeam, tAttackTeam2, tAttackTeam3
    std::int32_t fBaseTeam;                 // -1: none
    std::int32_t fMapTeam;                  // -1: none
    std::int32_t fTeamSlots;                // the recount walks team indexes 0 to fTeamSlots - 1

    constexpr bool mIsDefendSide(std::int32_t team) const
    {
        return team == fDefendTeams[0] || team == fDefendTeams[1] || team == fDefendTeams[2];
    }
    constexpr bool mIsAttackSide(std::int32_t team) const
    {
        return team == fAttackTeams[0] || team == fAttackTeams[1] || team == fAttackTeams[2];
    }
    // The team index of a class of the layout.
    constexpr std::int32_t mTeamOf(eFrontRole role) const
    {
        return mIsAttackRole(role) ? fAttackTeams[role - kRoleAttack] : fDefendTeams[role];
    }
};

// The front missions: defend side 0, 2, 3; attack side 1, 4, 5; base team 6, map team 7.
constexpr tFrontLayout kFrontLayout = {{0, 2, 3}, {1, 4, 5}, 6, 7, 6};
// The squadron builds: defend side 0, 1, 2; attack side 3, 4, 5; no base team, map team 6.
constexpr tFrontLayout kSquadronLayout = {{0, 1, 2}, {3, 4, 5}, -1, 6, 6};
