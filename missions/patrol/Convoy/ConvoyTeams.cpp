// The convoy raid's teams: host ships and copies, the convoy, the start messages, debriefs and
// result records, and Attacker2's base state.
#include "ConvoyTeams.h"

#include "CampaignPercent.h"
#include "CodeTables.h"
#include "MissionStatistics.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Codes/Codes.h"
#include "Interface/MissionSetup.h"
#include "Interface/ScriptInterface.h"
#include "Interface/ShipRecord.h"
#include "Script/BattleScope.h"
#include "Team/TeamRoster.h"

// Creates the ships of the six convoy teams and sends the warship teams' start messages.
// Attacker1, and any human warship team, gets its ships from the host's records; a
// computer-controlled team among the other three gets generated ships modelled on those of its
// source team instead. The link between copy and original is the custom identifier, drawn from
// counters shared through gCounters. Freighters are requested from fixed tables, and the disguised
// warship takes its design from the freighter team's race.
REGISTER_CLASS_ALLOCATOR(tAttacker1Team);
REGISTER_CLASS_ALLOCATOR(tDefender1Team);
REGISTER_CLASS_ALLOCATOR(tAttacker2Team);
REGISTER_CLASS_ALLOCATOR(tDefender2Team);
REGISTER_CLASS_ALLOCATOR(tFreighterTeam);
REGISTER_CLASS_ALLOCATOR(tQShipTeam);

namespace {

// Custom-identifier counters of a battle: host records, generated copies and copied sources.
struct tCounters {
    // The teams' identifiers start six apart, so a team has to stay within six ships to keep its
    // numbers distinct: a seventh Attacker1 record would get 6, Defender1's first. Each source
    // counter starts where the copied team's own identifiers start, for example 6 for Attacker2,
    // which copies Defender1.
    std::int32_t fAttacker1Records = 0;
    std::int32_t fDefender1Records = 6, fDefender1Generated = 6, fDefender1Source = 0;
    std::int32_t fAttacker2Records = 12, fAttacker2Generated = 12, fAttacker2Source = 6;
    std::int32_t fDefender2Records = 18, fDefender2Generated = 18, fDefender2Source = 12;
    std::int32_t fFreighters = 24;
    std::int32_t fQShips = 30;
};
// Defined ahead of the team tables, because their initialisers take the addresses of its counters.
tBattleScoped<tCounters> gCounters;

// Source team -1 and the null counters make mCreateShips return at once, so this team has only
// ships from host records.
const tConvoyTeamValues kAttacker1 = {0, 11, 0, -1, 0, &gCounters->fAttacker1Records, nullptr, nullptr};
const tConvoyTeamValues kDefender1 = {1,
                                      12,
                                      3,
                                      0,
                                      kShipFlagsMirror,
                                      &gCounters->fDefender1Records,
                                      &gCounters->fDefender1Generated,
                                      &gCounters->fDefender1Source};
const tConvoyTeamValues kAttacker2 = {2,
                                      11,
                                      1,
                                      1,
                                      kShipFlagsLeadMirror,
                                      &gCounters->fAttacker2Records,
                                      &gCounters->fAttacker2Generated,
                                      &gCounters->fAttacker2Source};
const tConvoyTeamValues kDefender2 = {3,
                                      12,
                                      4,
                                      2,
                                      kShipFlagsMirror,
                                      &gCounters->fDefender2Records,
                                      &gCounters->fDefender2Generated,
                                      &gCounters->fDefender2Source};
// Indexed by team number, so the order must stay 0 to 3.
const tConvoyTeamValues* const kWarshipTeams[] = {&kAttacker1, &kDefender1, &kAttacker2, &kDefender2};

// Freighters: their rows, names and request values.
constexpr std::int32_t kFreighterRows[] = {-3, 0, 3, 6};
// Read with the same index as kFreighterRows, so both tables need the same length.
const char* const kFreighterNames[] = {"Bulk Dreams", "Slow Boat to Nowhere", "Overdue Parcel", "Heavy Haul"};
constexpr std::int32_t kFreighterHull = 2;
constexpr std::int32_t kFreighterSlot = 6;

// The disguised warship's hull design by the freighters' race.
const char* const kQShipDesigns[] = {"V-FQL", "T-FQL", "J-FQL", "D-FQL", "E-FQL", "U-FQL", "Q-FQL", "Z-FQL"};
constexpr std::int32_t kQShipSlot = 7;
constexpr std::int32_t kQShipRow = 9;
const char* const kQShipName = "Sneaky freighter";

// In the order of tDebriefTexts: outcomes 17 to 21 for levels 0 to 4, 22 for a team that left,
// then completed and failed for the primary (13, 14) and the secondary objective (15, 16).
const tDebriefTexts kDebriefTexts = {{17, 18, 19, 20, 21}, 22, 13, 14, 15, 16};

tTeamRoster* mRoster()
{
    return gScriptInterface.mGetRoster();
}

}  // namespace

// `team` indexes the table unchecked and must be 0 to 3.
tConvoyWarshipTeam::tConvoyWarshipTeam(std::int32_t team, const std::type_info& shipClass)
    : tCampaignTeam(kDebriefTexts, gMissionStatistics), fValues(*kWarshipTeams[team]), fShipClass(shipClass)
{
}

void tConvoyWarshipTeam::mCreateShips()
{
    // Human teams are left out because mAddShipFromRecord already requests their ships; without
    // this test they would get both sets.
    if (mIsHuman() || fValues.fSourceTeam < 0 || !fValues.fGeneratedCounter ||
        !fValues.fMirrorSourceCounter) {
        return;
    }
    tTeamRoster* roster = mRoster();
    const tTeamInfo* source = roster ? roster->mGetTeam(fValues.fSourceTeam) : nullptr;
    // Finds only a ship the source team already has, so that team's ships must exist first.
    // Defender1's first call looks for identifier 0 in team 0 and requests its copy as 6; the
    // second pairs 1 with 7.
    const tShipInfo* original = source ? source->mFindShipByCustomID(*fValues.fMirrorSourceCounter) : nullptr;
    std::int32_t budget = 0;
    std::int32_t hullClass = -1;
    // Minimum and maximum hull class are both set to the original's, so the copy matches its class
    // while its budget varies around the original's BPV by a roll between 90 and 110 percent. With
    // no original, the request goes out with budget 0 and hull class -1. An original can only come
    // from a roster, so the roster needs no second check here.
    if (original) {
        hullClass = HullClassIndex(static_cast<std::uint32_t>(original->mGetHullClass()));
        budget = CampaignPercent(roster->mRandom(90, 110), original->mGetBPV());
    }
    // Advances even when no original was found, so that it stays in step with the generated
    // counter and later copies keep their pairing.
    ++*fValues.fMirrorSourceCounter;
    mRequestShips({.fClass = &fShipClass,
                   .fValueBudget = budget,
                   .fMinHullClass = hullClass,
                   .fMaxHullClass = hullClass,
                   .fStartSlot = fValues.fStartSlot,
                   .fCustomID = *fValues.fGeneratedCounter,
                   .fName = "",
                   .fFlags = fValues.fCopyFlags});
    ++*fValues.fGeneratedCounter;
}

void tConvoyWarshipTeam::mStart()
{
    tTeamInfo::mStart();
    // The first ship in the list becomes the player's; a human team without ships is passed over.
    if (mIsHuman() && !fShipList.empty()) {
        fShipList.front()->mMakePlayerShip();
    }
    if (tTeamRoster* roster = mRoster()) {
        roster->mShowText(fTeamIndex, fValues.fStartText, kTextAnnouncement, nullptr);
    }
}

bool tConvoyWarshipTeam::mAddShipFromRecord(const tShipRecord* record)
{
    if (!record) {
        return false;
    }
    bool created = false;
    // Team 0 takes the host's records whoever controls it, as it has no source to copy. The other
    // warship teams take them only when human.
    if (fValues.fIndex == 0 || mIsHuman()) {
        created = mRequestRecordShip(fShipClass, *record, fValues.fStartSlot, *fValues.fHostRecordCounter,
                                     kShipFlagsConvoyRecord);
    }
    // Counts skipped and refused records too, so an identifier follows the record's position:
    // Defender1's third record is 8 whatever became of the first two. A null record uses up no
    // number.
    ++*fValues.fHostRecordCounter;
    return created;
}

tConvoyFreighterTeam::tConvoyFreighterTeam() : tCampaignTeam(kDebriefTexts, gMissionStatistics)
{
}

void tConvoyFreighterTeam::mCreateShips()
{
    tTeamRoster* roster = mRoster();
    const std::int32_t count = static_cast<std::int32_t>(sizeof kFreighterRows / sizeof kFreighterRows[0]);
    for (std::int32_t i = 0; i < count; ++i) {
        // Starting from 24, the four freighters get 24, 25, 26 and 27, and the counter ends at 27.
        if (i > 0) {
            ++gCounters->fFreighters;  // advanced between the requests, not after the last
        }
        // Without a roster to roll on, the budget is the lowest value, 20.
        const std::int32_t budget = roster ? roster->mRandom(20, 80) : 20;
        mRequestShips({.fClass = &typeid(tFreighterShip),
                       .fValueBudget = budget,
                       .fMinHullClass = kFreighterHull,
                       .fMaxHullClass = kFreighterHull,
                       .fStartSlot = kFreighterSlot,
                       .fCustomID = gCounters->fFreighters,
                       .fRow = kFreighterRows[i],
                       .fName = kFreighterNames[i],
                       .fFlags = kShipFlagsFreighter});
    }
}

tConvoyQShipTeam::tConvoyQShipTeam() : tCampaignTeam(kDebriefTexts, gMissionStatistics)
{
}

const char* tConvoyQShipTeam::mDesignFor(const tTeamInfo* freighterTeam)
{
    const std::int32_t race = freighterTeam ? freighterTeam->mGetRace() : 0;
    const std::int32_t count = static_cast<std::int32_t>(sizeof kQShipDesigns / sizeof kQShipDesigns[0]);
    // A missing freighter team counts as race 0, and a race outside the table also falls back to
    // the first design: race 3 gives "D-FQL", while race 8 gives "V-FQL".
    return race >= 0 && race < count ? kQShipDesigns[race] : kQShipDesigns[0];
}

void tConvoyQShipTeam::mCreateShips()
{
    tTeamRoster* roster = mRoster();
    const char* design = mDesignFor(roster ? roster->mGetTeam(tMissionStatistics::kFreighterTeam) : nullptr);
    mRequestShips({.fClass = &typeid(tQShipShip),
                   .fDesign = design,
                   .fStartSlot = kQShipSlot,
                   .fCustomID = gCounters->fQShips,
                   .fRow = kQShipRow,
                   .fName = kQShipName,
                   .fFlags = kShipFlagsQShip});
    ++gCounters->fQShips;
}

void tAttacker2TeamBaseState::mOnShipReachedCell(tShipInfo* ship)
{
    if (!ship) {
        return;
    }
    // Tests the current owner, not the class team, so a ship that changed hands is judged by who
    // holds it now. An answer of 31 passes; 32 is slowed to 31, as in the ships' own hold-back.
    if (ship->mGetOwnerTeam() == 2 && ship->mQueryGameRequest80() > 31) {
        ship->mSendGameRequest100(31);
        ship->mSetCrewLevel(2);
        if (tTeamRoster* roster = mRoster()) {
            roster->mSendVoice0(65);
        }
    }
    // Subscribes again for whichever ship the event named, including ships that were not slowed.
    ship->mSubscribe(kEvShipReachedCell);
}
