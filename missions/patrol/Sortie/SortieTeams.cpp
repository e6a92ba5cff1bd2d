// The campaign-map patrol's teams: mirrored and host-supplied ships, the start, the start notice,
// the debrief texts and the result record, and the team base states.
#include "SortieTeams.h"

#include "CampaignPercent.h"
#include "CodeTables.h"
#include "MissionStatistics.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Interface/ScriptInterface.h"
#include "Interface/ShipRecord.h"
#include "Script/BattleScope.h"
#include "Team/TeamRoster.h"

#include <array>

REGISTER_CLASS_ALLOCATOR(tAttacker1Team);
REGISTER_CLASS_ALLOCATOR(tAttacker2Team);
REGISTER_CLASS_ALLOCATOR(tAttacker3Team);
REGISTER_CLASS_ALLOCATOR(tDefender1Team);
REGISTER_CLASS_ALLOCATOR(tDefender2Team);
REGISTER_CLASS_ALLOCATOR(tDefender3Team);

namespace {

// By team index: start timer, start text, first host-ship identifier, start slot, then the mirror
// generation (source team, its first identifier, the first own identifier, the budget's base
// percentage, and whether a human Defender1 stops it).
const tSortieTeamValues kTeamValues[tMissionStatistics::kTeams] = {
    {0, 1, 8, 0, 0, -1, 0, 0, 0, false},  {1, 4, 9, 18, 3, 0, 0, 18, 90, false},
    {2, 2, 8, 6, 1, 0, 0, 6, 75, true},   {3, 5, 9, 24, 4, 2, 6, 24, 90, true},
    {4, 3, 8, 12, 2, 0, 0, 12, 55, true}, {5, 6, 9, 30, 5, 4, 12, 30, 90, true},
};

constexpr std::int32_t kMirrorEra = 10;
constexpr std::int32_t kHoldBackOption = 9;
constexpr std::int32_t kRestrainedBoost = 15;
constexpr std::int32_t kRestrainedValue = 31;

const tDebriefTexts kDebriefTexts = {{14, 15, 16, 17, 18}, 19, 10, 11, 12, 13};

// Keeps an index within 3 to 12: 13 becomes 12 and 1 becomes 3.
std::int32_t mClamp(std::int32_t hullClass)
{
    return hullClass > 12 ? 12 : hullClass < 3 ? 3 : hullClass;
}

// Hull-class indexes of special mirrors.
constexpr std::int32_t kCarrier = 10;
constexpr std::int32_t kWarDestroyer = 5;

// Per team: the custom identifier of its next host-supplied ship, counted from the start in each battle.
tBattleScoped<std::array<std::int32_t, tMissionStatistics::kTeams>> gNextHostShip{
    std::array<std::int32_t, tMissionStatistics::kTeams>{
        kTeamValues[0].fFirstHostShipID, kTeamValues[1].fFirstHostShipID, kTeamValues[2].fFirstHostShipID,
        kTeamValues[3].fFirstHostShipID, kTeamValues[4].fFirstHostShipID, kTeamValues[5].fFirstHostShipID}};

}  // namespace

const tSortieTeamValues* SortieTeamValues(std::int32_t team)
{
    return tMissionStatistics::mIsTeam(team) ? &kTeamValues[team] : nullptr;
}

// The team number indexes both tables unchecked; the static_assert in tSortieTeamOf holds it to
// 0..5. The counter is a reference into the battle-scoped array, so the count belongs to the
// battle and not to this object.
tSortieTeam::tSortieTeam(std::int32_t team, const std::type_info& shipClass)
    : tCampaignTeam(kDebriefTexts, gMissionStatistics), fValues(kTeamValues[team]), fShipClass(shipClass),
      fHostShipCounter((*gNextHostShip)[team])
{
}

void tSortieTeam::mCreateShips()
{
    tTeamRoster* roster = gScriptInterface.mGetRoster();
    // Attacker1 has source team -1 and leaves here, as does any human team.
    if (mIsHuman() || !roster || fValues.fSourceTeam < 0) {
        return;
    }
    const tTeamInfo* source = roster->mGetTeam(fValues.fSourceTeam);
    if (!source) {
        return;
    }
    // Walks the source team's custom identifiers upward and stops at the first one not found, so a
    // gap hides the ships behind it. Team 3 reads team 2 from identifier 6 and numbers its own
    // ships from 24: 6 becomes 24, 7 becomes 25. The source ships must already exist, or nothing
    // is mirrored; teams 3 and 5 depend on teams 2 and 4, which are themselves mirrored when
    // computer-controlled.
    for (std::int32_t k = 0;; ++k) {
        const tShipInfo* original = source->mFindShipByCustomID(fValues.fFirstSourceID + k);
        if (!original) {
            break;
        }
        const std::int32_t hullClass = HullClassIndex(static_cast<std::uint32_t>(original->mGetHullClass()));
        // The request allows two classes either way, within the limits: index 6 gives 4 to 8,
        // index 11 gives 9 to 12.
        std::int32_t largest = mClamp(hullClass + 2);
        std::int32_t smallest = mClamp(hullClass - 2);
        // A carrier may be answered by any class in the range, where the general rule would give 8
        // to 12.
        if (hullClass == kCarrier) {
            smallest = 3;
            largest = 12;
        } else if (hullClass == kWarDestroyer) {
            // Raises only the upper end, from 7 to 9; the lower end stays at 3.
            largest = 9;
        }
        // Drawn for every source ship, whether or not a ship is requested.
        const std::int32_t percentage = fValues.fBudgetBase + roster->mRandom(1, 50);
        // For team 2, a draw of 20 gives 75 + 20 = 95 percent of the original's BPV.
        const std::int32_t budget = CampaignPercent(percentage, original->mGetBPV());
        // Skipping with continue keeps the loop drawing for the remaining source ships. The flag
        // is raised in mAddShipFromRecord, so a record handled after this check no longer stops
        // the request.
        if (fValues.fSkippedWhenDefender1Human && gMissionStatistics.mIsDefender1Human()) {
            continue;
        }
        if (!mIsHuman()) {
            mRequestShips({.fClass = &fShipClass,
                           .fValueBudget = budget,
                           .fMinHullClass = smallest,
                           .fMaxHullClass = largest,
                           .fGeneration = kMirrorEra,
                           .fStartSlot = fValues.fStartSlot,
                           .fCustomID = fValues.fFirstOwnID + k,
                           .fName = "",
                           .fFlags = kShipFlagsMirror});
        }
    }
}

void tSortieTeam::mStart()
{
    tTeamInfo::mStart();
    // Without this return, front() below would be undefined for a human team that has no ships.
    if (fShipList.empty()) {
        return;
    }
    if (mIsHuman()) {
        fShipList.front()->mMakePlayerShip();
        return;
    }
    for (tShipInfo* ship : fShipList) {
        // The answers come back as stores reports, which the ships' base state files in their
        // records.
        tMissionStatistics::mQueryStores(*ship);
        // Attacker1's ships keep their option untouched. For the others, mShowStartNotice sets it
        // to 1 later.
        if (fValues.fIndex != 0) {
            ship->mSetOrderOption(kHoldBackOption, 0);
        }
    }
}

bool tSortieTeam::mAddShipFromRecord(const tShipRecord* record)
{
    if (!record) {
        return false;
    }
    tTeamRoster* roster = gScriptInterface.mGetRoster();
    // A computer-controlled Defender1 refuses the record, since mCreateShips supplies its ships by
    // mirroring.
    if (fValues.fIndex == 1) {
        if (!mIsHuman()) {
            return false;
        }
        gMissionStatistics.mSetDefender1Human(true);
    } else if (fValues.fIndex != 0) {
        // Teams 2 to 5 pass on that Defender1 is human before they may refuse their own record, so
        // even a refused record updates the flag that mCreateShips reads.
        const tTeamInfo* defender1 = roster ? roster->mGetTeam(1) : nullptr;
        if (defender1 && defender1->mIsHuman()) {
            gMissionStatistics.mSetDefender1Human(true);
        }
        if (!mIsHuman()) {
            return false;
        }
    }
    const bool created = mRequestRecordShip(fShipClass, *record, fValues.fStartSlot, fHostShipCounter,
                                            kShipFlagsCampaignRecord);
    // Advances even when the request failed, so an identifier is not offered twice: team 1 uses 18
    // for its first record and 19 for the next, whatever became of the first.
    ++fHostShipCounter;
    return created;
}

void tSortieTeam::mShowStartNotice(std::int32_t team)
{
    tTeamRoster* roster = gScriptInterface.mGetRoster();
    const tSortieTeamValues* values = SortieTeamValues(team);
    if (!roster || !values) {
        return;
    }
    roster->mShowText(team, values->fStartText, kTextAnnouncement, nullptr);
    // Covers the ships of all six teams, not just those of the team whose notice is shown, so each
    // further notice repeats the pass.
    for (std::int32_t index = 0; index < tMissionStatistics::kTeams; ++index) {
        const tTeamInfo* other = roster->mGetTeam(index);
        if (!other) {
            continue;
        }
        for (tShipInfo* ship : other->mGetShipList()) {
            // Ships at 15 or below are left alone, which keeps a repeated pass from sending the
            // two values to them again.
            if (ship->mQueryGameRequest80() > kRestrainedBoost) {
                ship->mSendGameRequest100(kRestrainedBoost);
                ship->mSendValue8000(kRestrainedValue);
            }
            // Undoes the 0 that mStart gave this option, and only on the side with authority.
            if (!other->mIsHuman() && gScriptInterface.mHasAuthority()) {
                ship->mSetOrderOption(kHoldBackOption, 1);
            }
        }
    }
}

void tSortieTeamBaseState::mOnEnter()
{
    gMissionStatistics.mSetTeamState(fTeam, this);
}

void tSortieTeamBaseState::mOnTimer(std::int32_t timerID)
{
    const tSortieTeamValues* values = SortieTeamValues(fTeam);
    // The start timers in kTeamValues are 1 to 6, one per team, so they do not clash with the
    // adjustment timer 0; team 1, for example, answers timer 4.
    if (timerID == tMissionStatistics::kAdjustTimer) {
        gMissionStatistics.mAdjustComputerShips();
    } else if (values && timerID == values->fStartTimer) {
        tSortieTeam::mShowStartNotice(fTeam);
    }
}
