// The steps the front missions share: budgets, plans and the mercenary, notices and the intro,
// and the named changes of the missions whose defenders hold the objective.
#include "FrontRules.h"

#include "FrontTeams.h"
#include "WorldConditions.h"

#include "Codes/Codes.h"
#include "Interface/ScriptInterface.h"
#include "Ship/ShipInfo.h"
#include "Team/RequestedShip.h"
#include "Team/TeamRoster.h"

#include <typeinfo>

namespace {

// The result can be null, so callers in this file test it before use and then do nothing or fall
// back to 0.
tTeamRoster* mRoster()
{
    return gScriptInterface.mGetRoster();
}

// The planet assault's plans and waves.
const std::vector<tFrontShipRequest> kDefendShips = {
    {.fNumerator = 11, .fLowHull = 9, .fHighHull = 9, .fCustomID = 101, .fFlags = kShipFlagsFlagship},
    {.fNumerator = 7, .fLowHull = 6, .fHighHull = 6, .fCustomID = 102, .fFlags = kShipFlagsWing},
    {.fNumerator = 5, .fLowHull = 5, .fHighHull = 6, .fCustomID = 103, .fFlags = kShipFlagsWing},
    {.fNumerator = 5, .fLowHull = 5, .fHighHull = 6, .fCustomID = 104, .fFlags = kShipFlagsWing},
};
const std::vector<tFrontShipRequest> kAttackShips = {
    {.fNumerator = 11, .fLowHull = 7, .fHighHull = 9, .fCustomID = 101, .fFlags = kShipFlagsFlagship},
};
const std::vector<tFrontShipRequest> kAttack2Ships = {
    {.fNumerator = 7, .fLowHull = 5, .fHighHull = 6, .fCustomID = 100, .fFlags = kShipFlagsFleet},
};
const std::vector<tFrontShipRequest> kAttack3Ships = {
    {.fNumerator = 7, .fLowHull = 7, .fHighHull = 9, .fCustomID = 100, .fFlags = kShipFlagsFlagship},
    {.fNumerator = 5, .fLowHull = 5, .fHighHull = 6, .fCustomID = 101, .fFlags = kShipFlagsFleet},
};
const std::vector<tFrontShipRequest> kWaveShips = {
    {.fNumerator = 11, .fLowHull = 4, .fHighHull = 9, .fCustomID = 0, .fFlags = kShipFlagsFlagship},
    {.fNumerator = 7, .fLowHull = 4, .fHighHull = 6, .fCustomID = 1, .fFlags = kShipFlagsFleet},
};

}  // namespace

tFrontValues PlanetAssaultValues()
{
    tFrontValues values;
    // Each plan is assigned whole, so unnamed fields return to the tFrontShipPlan defaults. Here
    // the default draw of mRandom(0, 2) is added to offset 16, and a draw of 1 gives slot 17; the
    // attack plans keep offset 0 and stand at the bare draw.
    values.fTeams.fDefend.fShips = {.fWhenHuman = true, .fSlotOffset = 16, .fRequests = kDefendShips};
    values.fTeams.fAttack.fShips = {.fRequests = kAttackShips};
    values.fTeams.fAttack2.fShips = {.fRequests = kAttack2Ships};
    values.fTeams.fAttack3.fShips = {.fRequests = kAttack3Ships};
    values.fWaves.fRequests = kWaveShips;
    return values;
}

const tFrontTeamValues& tFrontTeams::operator[](eFrontRole role) const
{
    switch (role) {
    case kRoleDefend2: return fDefend2;
    case kRoleDefend3: return fDefend3;
    case kRoleAttack: return fAttack;
    case kRoleAttack2: return fAttack2;
    case kRoleAttack3: return fAttack3;
    // Catches kRoleDefend and also values outside the list, such as kRoleCount, so the caller gets
    // a valid reference in every case.
    default: return fDefend;
    }
}

tFrontTeamValues& tFrontTeams::operator[](eFrontRole role)
{
    // Reuses the const overload so that the role mapping stays in one switch. Casting const away
    // is valid because this overload is only chosen for a non-const object.
    return const_cast<tFrontTeamValues&>(static_cast<const tFrontTeams&>(*this)[role]);
}

std::int32_t BudgetValue(std::int32_t team)
{
    tTeamRoster* roster = mRoster();
    const tTeamInfo* info = roster ? roster->mGetTeam(team) : nullptr;
    std::int32_t value = info ? info->mGetTotalBPV() : 0;
    // The cut applies after the lookup: a total of 1000 becomes 750, and a missing team stays at
    // 0.
    if (roster && roster->mQueryGameRequest40() == 0) {
        value = BudgetShare(value, 3, 4);
    }
    return value;
}

// The division drops the remainder: 1001 at 5/8 is 5005 / 8, which gives 625. Shares above one are
// normal, as 11/8 of 800 is 1100.
std::int32_t BudgetShare(std::int32_t value, std::int32_t numerator, std::int32_t denominator)
{
    if (denominator == 0) {
        return 0;
    }
    // In 64 bits, so that a large total cannot overflow before the division; a share beyond the
    // 32-bit range is held at its end.
    const std::int64_t share = static_cast<std::int64_t>(value) * numerator / denominator;
    return share > INT32_MAX ? INT32_MAX : share < INT32_MIN ? INT32_MIN : static_cast<std::int32_t>(share);
}

const std::vector<tFrontShipRequest>& PlanRequests(const tFrontValues& values, const tFrontTeam& team)
{
    // The reference points into `values`, so it must not be used after they are gone.
    return values.fTeams[team.mGetRole()].fShips.fRequests;
}

void RequestPlan(const tFrontValues& values, const tWorldConditions& world, tFrontTeam& team)
{
    // Passes the class's ordinary requests; the other overload still decides whether a human team
    // uses its own plan instead.
    RequestPlan(values, world, team, PlanRequests(values, team));
}

void RequestPlan(const tFrontValues& values, const tWorldConditions& world, tFrontTeam& team,
                 const std::vector<tFrontShipRequest>& computerRequests)
{
    tTeamRoster* roster = mRoster();
    if (!roster) {
        return;
    }
    const tFrontTeamValues& teamValues = values.fTeams[team.mGetRole()];
    // A human team's own plan wins whenever it has requests, and fWhenHuman is then not consulted.
    // Without one, a human team gets ships only if the ordinary plan sets fWhenHuman, and then it
    // receives computerRequests, which the caller may have replaced, with slots and conditions
    // still taken from fShips.
    const bool humanPlan = team.mIsHuman() && !teamValues.fHumanShips.fRequests.empty();
    const tFrontShipPlan& plan = humanPlan ? teamValues.fHumanShips : teamValues.fShips;
    const std::vector<tFrontShipRequest>& requests = humanPlan ? plan.fRequests : computerRequests;
    if (requests.empty() || (team.mIsHuman() && !humanPlan && !plan.fWhenHuman)) {
        return;
    }
    if (plan.fNeedsLeadShips) {
        const tTeamInfo* lead = roster->mGetTeam(values.fLayout.fDefendTeams[0]);
        if (!lead || !lead->mGetShips().mCurrent()) {
            return;
        }
    }
    // At most one of the two draws below runs, so ships without a slot of their own share one
    // start slot. fDrawBeforeBudget only moves the draw to the other side of the host query inside
    // BudgetValue; keep that order when changing this part.
    std::int32_t slot = plan.fSlotOffset;
    if (plan.fDrawSlot && plan.fDrawBeforeBudget) {
        slot += roster->mRandom(plan.fSlotLow, plan.fSlotHigh);
    }
    const std::int32_t value = BudgetValue(teamValues.fBudgetTeam);
    if (plan.fDrawSlot && !plan.fDrawBeforeBudget) {
        slot += roster->mRandom(plan.fSlotLow, plan.fSlotHigh);
    }
    for (const tFrontShipRequest& request : requests) {
        std::int32_t shipSlot = slot;
        // Only fSlotLow is tested, so setting fSlotHigh alone has no effect. Equal bounds give a
        // fixed slot without calling mRandom; otherwise each such ship makes its own draw.
        if (request.fSlotLow != tFrontShipRequest::kPlanSlot) {
            shipSlot = request.fSlotLow == request.fSlotHigh
                           ? request.fSlotLow
                           : roster->mRandom(request.fSlotLow, request.fSlotHigh);
        }
        // Every ship's share is taken from the same full value, not from what earlier requests
        // left. With a value of 800, the planet assault's defend plan asks for 1100, 700, 500 and
        // 500.
        team.mRequestShips({.fClass = &team.mShipClass(),
                            .fValueBudget = BudgetShare(value, request.fNumerator, request.fDenominator),
                            .fMinHullClass = request.fLowHull,
                            .fMaxHullClass = request.fHighHull,
                            .fGeneration = request.fSecondEra ? world.mGetEraValue2() : world.mGetEraValue(),
                            .fStartSlot = shipSlot,
                            .fCustomID = request.fCustomID,
                            .fFlags = request.fFlags});
    }
}

void RequestMercenary(const tFrontValues& values, tFrontTeam& team)
{
    const tFrontMercenary& mercenary = values.fMercenary;
    if (mercenary.fOn && team.mGetRole() == mercenary.fRole && team.mGetRace() == mercenary.fRace) {
        // The ship is a named design, so no budget or hull range is given. The typeid object lasts
        // for the whole program, so its address stays valid after this call.
        team.mRequestShips({.fClass = mercenary.fPlainShip ? &typeid(tShipInfo) : &team.mShipClass(),
                            .fDesign = mercenary.fModel,
                            .fStartSlot = mercenary.fSlot,
                            .fCustomID = mercenary.fCustomID,
                            .fName = mercenary.fName,
                            .fFlags = mercenary.fFlags});
    }
}

void OnMercenaryLost(const tFrontValues& values, tFrontTeamState& state, const tShipInfo* ship)
{
    const tFrontMercenary& mercenary = values.fMercenary;
    const tFrontTeam* team = state.mGetTeam();
    // The pointer tests come before the race and custom id reads that need them. The ship is
    // recognised by custom id alone, so other ships reported to this state must not share the
    // mercenary's id.
    if (!mercenary.fOn || state.mGetRole() != mercenary.fRole || !ship || !team ||
        team->mGetRace() != mercenary.fRace || ship->mGetCustomID() != mercenary.fCustomID) {
        return;
    }
    // Only starts the return timer; no replacement ship is requested here.
    state.mRequestTimer(kTimerKindDefault, mercenary.fReturnTimer, mercenary.fReturnDelay);
    tWorldConditions::mPlayMercenaryLostCue(mercenary.fRace);
    ShowNotice(mercenary.fLostText, MercenaryNoticeTeams(values));
}

void ShowNotice(const tFrontValues& values, std::int32_t text)
{
    ShowNotice(text, values.fNoticeTeams);
}

void ShowNotice(std::int32_t text, const std::vector<std::int32_t>& teams)
{
    tTeamRoster* roster = mRoster();
    if (!roster) {
        return;
    }
    for (std::int32_t team : teams) {
        roster->mShowText(team, text, kTextScanNotice, nullptr);
    }
}

const std::vector<std::int32_t>& MercenaryNoticeTeams(const tFrontValues& values)
{
    // An empty mercenary list means "use the battle's list", so it cannot be used to silence these
    // notices.
    return values.fMercenary.fNoticeTeams.empty() ? values.fNoticeTeams : values.fMercenary.fNoticeTeams;
}

void RunIntro(const tFrontValues& values, tWorldConditions& world, tFrontTeamState& state)
{
    tFrontTeam* team = state.mGetTeam();
    tTeamRoster* roster = mRoster();
    if (!team || !roster) {
        return;
    }
    if (team->mIsHuman()) {
        // The lookup uses the class's fFlagshipID, so that value must match the id the flagship
        // was given. If no ship is found, the charge is skipped and the opening log still appears.
        if (tShipInfo* flagship = team->mFindShipByCustomID(values.fTeams[state.mGetRole()].fFlagshipID)) {
            world.mChargeHostShip(*flagship);
        }
    }
    const std::int32_t race = team->mGetRace();
    // The race is an offset into consecutive texts, so it is bounded first: with fFirstOpeningLog
    // at 3, race 2 shows text 5, and a race outside the range shows nothing.
    if (race >= 0 && race < nFrontTables::kCueRaces) {
        roster->mShowText(team->mGetIndex(), values.fFirstOpeningLog + race, kTextAnnouncement, nullptr);
    }
}

// Must run before the values go to tFrontRules, which holds them const. It overwrites the fields
// below, so a mission's own settings for them belong after the call.
void HoldObjectiveWithDefenders(tFrontValues& values, std::int32_t leadFlagshipID)
{
    values.fDefendersHold = true;
    tFrontTeams& teams = values.fTeams;
    teams.fDefend.fFlagshipSlot = 0;
    teams.fDefend.fFlagshipID = leadFlagshipID;
    teams.fDefend2.fFlagshipSlot = 1;
    teams.fDefend3.fFlagshipSlot = 2;
    teams.fAttack.fFlagshipSlot = 18;
    // The attack lead's default id is 101, so it needs resetting; the second and third teams of
    // both sides already default to 100.
    teams.fAttack.fFlagshipID = 100;
    teams.fAttack2.fFlagshipSlot = 17;
    teams.fAttack3.fFlagshipSlot = 18;
    // These ids have to follow the flagship ids set above, or the stores rule would look for a
    // different ship than the one created.
    values.fAttackShipFlagshipID = 100;
    values.fDefendShipFlagshipID = leadFlagshipID;
    values.fBaseShipFlagshipID = leadFlagshipID;

    // Changed in place, so the wave requests, first ship id, notice delay and slot offset already
    // in `values` are kept.
    tFrontWaves& support = values.fWaves;
    support.fRole = kRoleDefend;
    // Timers 4 and 5 keep the waves apart from timers 2 and 3, which the dialogue below uses in
    // the same tDefendTeam state.
    support.fLaunchTimer = 4;
    support.fNoticeTimer = 5;
    support.fPeriod = 600.0f;
    // Read from the layout at this moment, so a mission with another layout must set it before
    // calling. The front layout gives team 1.
    support.fBudgetTeam = values.fLayout.fAttackTeams[0];
    support.fFirstNotice = 32;
    support.fLaterNotice = 33;
    // Replaces the whole default dialogue, whose lines use timers 3 and 4; timer 4 now belongs to
    // the wave launch.
    values.fDialogue = {{.fTimer = 2, .fDelay = 20.0f, .fText = 30},
                        {.fTimer = 3, .fDelay = 22.0f, .fText = 31}};
}

std::vector<tFrontDock> FourDocks(std::int32_t flags)
{
    return {{.fSlot = 13, .fFlags = flags},
            {.fSlot = 15, .fFlags = flags},
            {.fSlot = 13, .fFlags = flags | mShipFlagGroup(3)},
            {.fSlot = 15, .fFlags = flags | mShipFlagGroup(4)}};
}

tFrontBase SatelliteBase()
{
    // The empty dock list has to be written out, because leaving fDocks unnamed would bring in the
    // two default docks at slots 13 and 15. Other unnamed fields, such as the satellite name and
    // flags, keep their defaults.
    return {.fHasVictory = false,
            .fRaceTeam = -1,
            .fHasInstallation = false,
            .fSatelliteSlots = {9, 10, 11, 12},
            .fDocks = {}};
}
