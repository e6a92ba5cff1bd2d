// The planet assault's values, the defaults of every front mission's rules.
#include "FrontRules.h"

tFrontRules::tFrontRules(const tFrontLayout& layout) : fLayout(layout)
{
    const std::int32_t defendLead = layout.fDefendTeams[0];
    const std::int32_t attackLead = layout.fAttackTeams[0];
    // By class: flagship slot and id, budget team, recount index, intro delay, draw, ship plan.
    fTeams[kRoleAttack] = {0,
                           101,
                           defendLead,
                           layout.fAttackTeams[0],
                           1.0f,
                           true,
                           {false, 0, 2, 0, {{11, 8, 7, 9, 101, 0x11001}}}};
    fTeams[kRoleAttack2] = {1,
                            100,
                            defendLead,
                            layout.fAttackTeams[1],
                            5.0f,
                            false,
                            {false, 0, 2, 0, {{7, 8, 5, 6, 100, 0x1001}}}};
    fTeams[kRoleAttack3] = {2,
                            100,
                            defendLead,
                            layout.fAttackTeams[2],
                            5.0f,
                            true,
                            {false, 0, 2, 0, {{7, 8, 7, 9, 100, 0x11001}, {5, 8, 5, 6, 101, 0x1001}}}};
    fTeams[kRoleDefend] = {16,
                           100,
                           attackLead,
                           layout.fDefendTeams[0],
                           1.0f,
                           false,
                           {true,
                            0,
                            2,
                            16,
                            {{11, 8, 9, 9, 101, 0x11001},
                             {7, 8, 6, 6, 102, 0x21001},
                             {5, 8, 5, 6, 103, 0x21001},
                             {5, 8, 5, 6, 104, 0x21001}}}};
    fTeams[kRoleDefend2] = {17, 100, attackLead, layout.fDefendTeams[1], 5.0f, true, {}};
    fTeams[kRoleDefend3] = {18, 100, attackLead, layout.fDefendTeams[2], 5.0f, true, {}};

    fWaves.fBudgetTeam = defendLead;
    fWaves.fRequests = {{11, 8, 4, 9, 0, 0x11001}, {7, 8, 4, 6, 1, 0x1001}};
    fDialogue = {{kRoleDefend, 3, 20.0f, 30}, {kRoleDefend, 4, 22.0f, 31}};
}

void tFrontRules::mSetFlagships(const std::int32_t (&slotsAndIDs)[kRoleCount][2])
{
    for (std::int32_t role = 0; role < kRoleCount; ++role) {
        fTeams[role].fFlagshipSlot = slotsAndIDs[role][0];
        fTeams[role].fFlagshipID = slotsAndIDs[role][1];
    }
}

void tFrontRules::mUseSupportWaves(std::vector<tFrontShipRequest> requests, std::int32_t firstShipID)
{
    fWaves.fRole = kRoleDefend;
    fWaves.fLaunchTimer = 4;
    fWaves.fNoticeTimer = 5;
    fWaves.fPeriod = 600.0f;
    fWaves.fBudgetTeam = fLayout.fAttackTeams[0];
    fWaves.fFirstShipID = firstShipID;
    fWaves.fRequests = std::move(requests);
    fWaves.fFirstNotice = 32;
    fWaves.fLaterNotice = 33;
    fDialogue = {{kRoleDefend, 2, 20.0f, 30}, {kRoleDefend, 3, 22.0f, 31}};
}
