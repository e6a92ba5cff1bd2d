// The front teams: ship requests and budgets, the flagship from the host's record, the debrief and
// result record, and the team states with the intro, waves, mercenary and dialogue.
#include "FrontTeams.h"

#include "BaseTeam.h"
#include "BaseVictory.h"
#include "FrontRules.h"
#include "FrontShips.h"
#include "WorldConditions.h"

#include "Actor/ActorRegistry.h"
#include "ClassRegistry/ClassAllocator.h"
#include "Codes/Codes.h"
#include "Interface/MissionSetup.h"
#include "Interface/ScriptInterface.h"
#include "Interface/ShipRecord.h"
#include "Team/TeamRoster.h"
#include "Victory/VictoryCondition.h"

#include <cstdint>

REGISTER_CLASS_ALLOCATOR(tDefendTeam);
REGISTER_CLASS_ALLOCATOR(tDefendTeam2);
REGISTER_CLASS_ALLOCATOR(tDefendTeam3);
REGISTER_CLASS_ALLOCATOR(tAttackTeam);
REGISTER_CLASS_ALLOCATOR(tAttackTeam2);
REGISTER_CLASS_ALLOCATOR(tAttackTeam3);

namespace {

constexpr std::int32_t kFlagshipFlags = 0x11001;
constexpr std::int32_t kSmallHullLimit = 12;  // a host ship below this hull class is small
constexpr std::int32_t kMaxDraw = 7;          // the draw that opens a timer event of some classes

const char* mTextOrEmpty(const char* text)
{
    return text ? text : "";
}

tTeamRoster* mRoster()
{
    return gScriptInterface.mGetRoster();
}

}  // namespace

// ---- tFrontTeam ------------------------------------------------------------------------------------

tFrontTeam::tFrontTeam(eFrontRole role) : fRole(role)
{
    World().mAddTeam(mIsAttackRole(role));
}

const std::type_info& tFrontTeam::mShipClass() const
{
    return mIsAttackSide() ? typeid(tAttackTeamShip) : typeid(tDefendTeamShip);
}

bool tFrontTeam::mWantsState() const
{
    return mIsHuman() || gScriptInterface.mHasAuthority();
}

void tFrontTeam::mStart()
{
    tSideTeam::mStart();
    FrontRules().mOnTeamStart(*this);
}

void tFrontTeam::mCreateVictory()
{
    FrontRules().mCreateVictory(*this);
}

void tFrontTeam::mCreateShips()
{
    if (gScriptInterface.mHasAuthority()) {
        FrontRules().mCreateTeamShips(*this);
    }
}

bool tFrontTeam::mAddShipFromRecord(const tShipRecord* record)
{
    if (!record || !mIsHuman()) {
        return false;
    }
    const tFrontTeamValues& values = FrontRules().mValues(fRole);
    const bool created = mRequestShip(mShipClass(), mTextOrEmpty(record->fDesignName), values.fFlagshipSlot,
                                      record->fRecordValue, values.fFlagshipID, 0, 0, -1, -1,
                                      mTextOrEmpty(record->fShipName), kFlagshipFlags);
    if (tShipInfo* flagship = mFindShipByCustomID(values.fFlagshipID)) {
        flagship->mMakePlayerShip();
        FrontRules().mOnFlagship(*this, *flagship);
    }
    return created;
}

void tFrontTeam::mOnDebrief(std::int32_t level)
{
    const tFrontRules& rules = FrontRules();
    mShowDebrief(level, mIsAttackSide() ? rules.fAttackDebrief : rules.fDefendDebrief, rules.fForfeitText);
}

// ---- tFrontTeamState -------------------------------------------------------------------------------

void tFrontTeamState::mOnEnter()
{
    FrontRules().mOnTeamStateEnter(*this);
}

void tFrontTeamState::mOnShipDestroyed(tShipInfo* ship)
{
    tFrontRules& rules = FrontRules();
    rules.mAnnounceLoss(fRole, ship, true);
    rules.mOnTeamShipLost(*this, ship);
}

void tFrontTeamState::mOnShipCaptured(tShipInfo* ship)
{
    tFrontRules& rules = FrontRules();
    rules.mAnnounceLoss(fRole, ship, false);
    rules.mOnTeamShipLost(*this, ship);
}

void tFrontTeamState::mOnAuthorityGranted()
{
    if (gScriptInterface.mHasAuthority() && fOwnerT &&
        fOwnerT->mGetIndex() == FrontRules().mValues(fRole).fRecountIndex) {
        World().mRecount();
    }
}

void tFrontTeamState::mOnTimer(std::int32_t timerID)
{
    tFrontRules& rules = FrontRules();
    if (rules.mValues(fRole).fDrawAtTimers) {
        if (tTeamRoster* roster = mRoster()) {
            roster->mRandom(0, kMaxDraw);
        }
    }
    rules.mOnTeamTimer(*this, timerID);
}

// ---- the rules' team hooks -------------------------------------------------------------------------

std::int32_t tFrontRules::mBudgetValue(std::int32_t team)
{
    tTeamRoster* roster = mRoster();
    const tTeamInfo* info = roster ? roster->mGetTeam(team) : nullptr;
    std::int32_t value = info ? info->mGetTotalBPV() : 0;
    if (roster && roster->mQueryGameRequest40() == 0) {
        value = mBudgetShare(value, 3, 4);
    }
    return value;
}

std::int32_t tFrontRules::mBudgetShare(std::int32_t value, std::int32_t numerator, std::int32_t denominator)
{
    if (denominator == 0) {
        return 0;
    }
    // In 64 bits, so that a large total cannot overflow before the division; a share beyond the
    // 32-bit range is held at its end.
    const std::int64_t share = static_cast<std::int64_t>(value) * numerator / denominator;
    return share > INT32_MAX ? INT32_MAX : share < INT32_MIN ? INT32_MIN : static_cast<std::int32_t>(share);
}

void tFrontRules::mOnTeamStart(tFrontTeam& /*team*/)
{
}

void tFrontRules::mOnFlagship(tFrontTeam& team, tShipInfo& flagship)
{
    if (flagship.mGetHullClass() < kSmallHullLimit) {
        World().mSetSmallHostShip(true);
    }
    if (team.mIsAttackSide()) {
        World().mAddAttackHostShip();
    } else {
        World().mAddDefendHostShip();
    }
}

void tFrontRules::mCreateVictory(tTeamInfo& team)
{
    CreateBaseVictory(team);
}

void tFrontRules::mCreateTeamShips(tFrontTeam& team)
{
    mRequestMercenary(team);
    mRequestPlan(team);
}

void tFrontRules::mRequestMercenary(tFrontTeam& team) const
{
    if (fMercenary.fOn && team.mGetRole() == fMercenary.fRole && team.mGetRace() == fMercenary.fRace) {
        team.mRequestShip(fMercenary.fPlainShip ? typeid(tShipInfo) : team.mShipClass(), fMercenary.fModel,
                          fMercenary.fSlot, 0, fMercenary.fCustomID, 0, 0, -1, -1, fMercenary.fName,
                          fMercenary.fFlags);
    }
}

const std::vector<tFrontShipRequest>& tFrontRules::mPlanRequests(const tFrontTeam& team) const
{
    return mValues(team.mGetRole()).fShips.fRequests;
}

void tFrontRules::mRequestPlan(tFrontTeam& team)
{
    tTeamRoster* roster = mRoster();
    if (!roster) {
        return;
    }
    const tFrontTeamValues& values = mValues(team.mGetRole());
    const bool humanPlan = team.mIsHuman() && !values.fHumanShips.fRequests.empty();
    const tFrontShipPlan& plan = humanPlan ? values.fHumanShips : values.fShips;
    const std::vector<tFrontShipRequest>& requests = humanPlan ? plan.fRequests : mPlanRequests(team);
    if (requests.empty() || (team.mIsHuman() && !humanPlan && !plan.fWhenHuman)) {
        return;
    }
    if (plan.fNeedsLeadShips) {
        const tTeamInfo* lead = roster->mGetTeam(fLayout.fDefendTeams[0]);
        if (!lead || !lead->mGetShips().mCurrent()) {
            return;
        }
    }
    std::int32_t slot = plan.fSlotOffset;
    if (plan.fDrawSlot && plan.fDrawBeforeBudget) {
        slot += roster->mRandom(plan.fSlotLow, plan.fSlotHigh);
    }
    const std::int32_t value = mBudgetValue(values.fBudgetTeam);
    if (plan.fDrawSlot && !plan.fDrawBeforeBudget) {
        slot += roster->mRandom(plan.fSlotLow, plan.fSlotHigh);
    }
    const tWorldConditions& world = World();
    for (const tFrontShipRequest& request : requests) {
        std::int32_t shipSlot = slot;
        if (request.fSlotLow != tFrontShipRequest::kPlanSlot) {
            shipSlot = request.fSlotLow == request.fSlotHigh
                           ? request.fSlotLow
                           : roster->mRandom(request.fSlotLow, request.fSlotHigh);
        }
        const std::int32_t budget = mBudgetShare(value, request.fNumerator, request.fDenominator);
        const std::int32_t era = request.fSecondEra ? world.mGetEraValue2() : world.mGetEraValue();
        if (request.fOneClass) {
            team.mRequestShipOfClass(team.mShipClass(), budget, request.fLowHull, era, shipSlot,
                                     request.fCustomID, 0, 0, -1, -1, nullptr, request.fFlags, kTeamRace);
        } else {
            team.mRequestGeneratedShip(team.mShipClass(), budget, request.fLowHull, request.fHighHull, era,
                                       shipSlot, request.fCustomID, 0, 0, -1, -1, nullptr, request.fFlags);
        }
    }
}

void tFrontRules::mShowNotice(std::int32_t text) const
{
    mShowNotice(text, fNoticeTeams);
}

void tFrontRules::mShowNotice(std::int32_t text, const std::vector<std::int32_t>& teams) const
{
    tTeamRoster* roster = mRoster();
    if (!roster) {
        return;
    }
    for (std::int32_t team : teams) {
        roster->mShowText(team, text, fNoticeMode, nullptr);
    }
}

void tFrontRules::mRunIntro(tFrontTeamState& state) const
{
    tFrontTeam* team = state.mGetTeam();
    tTeamRoster* roster = mRoster();
    if (!team || !roster) {
        return;
    }
    if (team->mIsHuman()) {
        if (tShipInfo* flagship = team->mFindShipByCustomID(mValues(state.mGetRole()).fFlagshipID)) {
            World().mChargeHostShip(*flagship);
        }
    }
    const std::int32_t race = team->mGetRace();
    if (race >= 0 && race < nFrontTables::kCueRaces) {
        roster->mShowText(team->mGetIndex(), fFirstOpeningLog + race, fAnnounceMode, nullptr);
    }
}

void tFrontRules::mOnTeamStateEnter(tFrontTeamState& state)
{
    const eFrontRole role = state.mGetRole();
    state.mRequestTimer(kTimerKindDefault, 0, mValues(role).fIntroDelay);
    if (fWaves.fOn && role == fWaves.fRole) {
        state.fWave = 1.0f;
        state.fNextShipID = static_cast<std::int16_t>(fWaves.fFirstShipID);
        state.mRequestTimer(kTimerKindDefault, fWaves.fLaunchTimer, state.fWave * fWaves.fPeriod);
        state.mRequestTimer(kTimerKindDefault, fWaves.fNoticeTimer,
                            state.fWave * fWaves.fPeriod + fWaves.fNoticeDelay);
    }
    for (const tFrontDialogueLine& line : fDialogue) {
        if (line.fRole == role) {
            state.mRequestTimer(kTimerKindDefault, line.fTimer, line.fDelay);
        }
    }
}

void tFrontRules::mOnTeamTimer(tFrontTeamState& state, std::int32_t timerID)
{
    const eFrontRole role = state.mGetRole();
    tTeamRoster* roster = mRoster();
    if (!roster) {
        return;
    }
    if (timerID == 0) {
        mRunIntro(state);
        return;
    }
    if (fWaves.fOn && role == fWaves.fRole) {
        if (timerID == fWaves.fLaunchTimer) {
            if (tTeamInfo* base = fLayout.fBaseTeam >= 0 ? roster->mGetTeam(fLayout.fBaseTeam) : nullptr) {
                const std::int32_t value = mBudgetValue(fWaves.fBudgetTeam);
                const std::int32_t slot = roster->mRandom(0, 2) + fWaves.fSlotOffset;
                if (gScriptInterface.mHasAuthority()) {
                    for (const tFrontShipRequest& request : fWaves.fRequests) {
                        base->mRequestGeneratedShip(
                            typeid(tBaseTeamShip),
                            mBudgetShare(value, request.fNumerator, request.fDenominator), request.fLowHull,
                            request.fHighHull, World().mGetEraValue(), slot,
                            state.fNextShipID + request.fCustomID, 0, 0, -1, -1, nullptr, request.fFlags);
                    }
                }
                if (state.fWave > 1.0f) {
                    tWorldConditions::mPlayTaskForceCue(base->mGetRace());
                } else {
                    tWorldConditions::mPlayFirstTaskForceCue(base->mGetRace());
                }
                state.fNextShipID = static_cast<std::int16_t>(state.fNextShipID + fWaves.fRequests.size());
            }
            return;
        }
        if (timerID == fWaves.fNoticeTimer) {
            mShowNotice(state.fWave <= 1.0f ? fWaves.fFirstNotice : fWaves.fLaterNotice);
            state.fWave += 1.0f;
            state.mRequestTimer(kTimerKindDefault, fWaves.fLaunchTimer, state.fWave * fWaves.fPeriod);
            state.mRequestTimer(kTimerKindDefault, fWaves.fNoticeTimer,
                                state.fWave * fWaves.fPeriod + fWaves.fNoticeDelay);
            return;
        }
    }
    for (const tFrontDialogueLine& line : fDialogue) {
        if (line.fRole == role && line.fTimer == timerID) {
            mShowNotice(line.fText);
            return;
        }
    }
    if (fMercenary.fOn && role == fMercenary.fRole && timerID == fMercenary.fReturnTimer) {
        tFrontTeam* team = state.mGetTeam();
        if (team && gScriptInterface.mHasAuthority()) {
            mRequestMercenary(*team);
        }
        tWorldConditions::mPlayMercenaryReturnCue(fMercenary.fRace);
        mShowNotice(fMercenary.fReturnText, mMercenaryNoticeTeams());
    }
}

void tFrontRules::mOnTeamShipLost(tFrontTeamState& state, tShipInfo* ship)
{
    const tFrontTeam* team = state.mGetTeam();
    if (!fMercenary.fOn || state.mGetRole() != fMercenary.fRole || !ship || !team ||
        team->mGetRace() != fMercenary.fRace || ship->mGetCustomID() != fMercenary.fCustomID) {
        return;
    }
    state.mRequestTimer(kTimerKindDefault, fMercenary.fReturnTimer, fMercenary.fReturnDelay);
    tWorldConditions::mPlayMercenaryLostCue(fMercenary.fRace);
    mShowNotice(fMercenary.fLostText, mMercenaryNoticeTeams());
}
