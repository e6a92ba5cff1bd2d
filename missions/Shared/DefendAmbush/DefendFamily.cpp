// What every member of the defend-and-ambush family shares: the counter object's registration, the
// defending team, the own-ship rules of its victory state, the spec record and the mission
// operations.
#include "DefendFamily.h"

#include "Interface/ScriptInterface.h"
#include "Ship/ShipInfo.h"
#include "Spec/MapCatalogue.h"
#include "Spec/MissionSpec.h"
#include "Spec/TeamSpec.h"
#include "Team/TeamRoster.h"
#include "Victory/VictoryCondition.h"

#include <typeinfo>

namespace nDefend {

namespace {

// Counts defending teams in and out of a battle, turns their losses into end tests, and supplies
// the designs, texts and spec records that the family's missions are built from. A team joins the
// count when it is constructed. Its victory state takes it out when its last ship is lost, or when
// a human team's last ship disengages, and then calls mCheckEnd. Teams and victory states reach
// the counter object through mCounters and skip the step when there is none. tDefendMission fills
// the catalogue and name index and loads the team relations at the first start.
constexpr std::int32_t kRaceOrder[8] = {0, 1, 2, 3, 5, 7, 4, 6};
constexpr std::int32_t kFleetLetterValue = 14;
constexpr std::int32_t kNameIndexEntries = 8;
constexpr std::int32_t kNameIndexText = 2;
// The race mask of the members' team specs.
constexpr std::int32_t kTeamRaceMask = 0xFFFF;

}  // namespace

tCounters* mCounters()
{
    return tBattleRecord::mFind<tCounters>();
}

void tCounters::mAddTeam()
{
    ++fTeams.fCreated;
    ++fTeams.fAlive;
}

void tCounters::mRemoveTeam()
{
    // The guard keeps the count from going negative, which an end test looking for zero would
    // miss.
    if (fTeams.fAlive > 0) {
        --fTeams.fAlive;
    }
}

// The bounds are tested inside the loop condition: a missing roster ends no team, and a `slots`
// above kTeamSlots is cut off there. With slots = 3, teams 0, 1 and 2 are ended, and empty slots
// are passed over.
void mEndTeams(std::int32_t slots, std::int32_t result)
{
    const tTeamRoster* roster = gScriptInterface.mGetRoster();
    for (std::int32_t i = 0; roster && i < slots && i < kTeamSlots; ++i) {
        if (roster->mGetTeam(i)) {
            gScriptInterface.mSetTeamResult(i, result);
        }
    }
}

std::int32_t mTeam0Race(const tTeamRoster* roster)
{
    const tTeamInfo* team0 = roster ? roster->mGetTeam(0) : nullptr;
    // No table row carries -1, so a missing team 0 takes the same path in the lookups as an
    // unlisted race.
    return team0 ? team0->mGetRace() : -1;
}

const char* mDesignOfRace(const tRaceDesign* table, std::int32_t n, std::int32_t race)
{
    // The first matching row wins, so a second row for the same race would never be reached.
    for (std::int32_t k = 0; k < n; ++k) {
        if (table[k].fRace == race) {
            return table[k].fDesign;
        }
    }
    return nullptr;
}

std::int32_t mDebriefText(const tDebriefTexts& texts, std::int32_t level)
{
    // With fLevel0 = 24 and fOther = 31, level 2 gives 26, while levels 5 and -1 both give 31.
    return level >= 0 && level <= 4 ? texts.fLevel0 + level : texts.fOther;
}

std::int32_t mRaceOpeningText(std::int32_t race, std::int32_t first)
{
    for (std::int32_t k = 0; k < 8; ++k) {
        // The index in kRaceOrder is the offset, so the texts must be stored in that order. With
        // first = 4, race 7 is found at k = 5 and gives 9, and race 4 at k = 6 gives 10.
        if (kRaceOrder[k] == race) {
            return first + k;
        }
    }
    return kNoText;
}

std::int32_t mHullClassText(std::int32_t hullClass, std::int32_t first)
{
    // The offsets have gaps, so the text cannot be computed from the class number. With first =
    // 14, class 5 gives 15, class 6 gives 17 and class 9 gives 20.
    switch (hullClass) {
    case 3: return first;
    case 4:
    case 5: return first + 1;
    case 6: return first + 3;
    case 7:
    case 8: return first + 4;
    case 9: return first + 6;
    case 10: return first + 7;
    case 11: return first + 8;
    case 12: return first + 9;
    default: return kNoText;
    }
}

// ---- The defending team ---------------------------------------------------------------------------

tDefendTeamBase::tDefendTeamBase()
{
    if (tCounters* counters = mCounters()) {
        counters->mAddTeam();
    }
    fStartSlot = fRoster ? fRoster->mRandom(0, 2) : 0;
}

void tDefendTeamBase::mStart()
{
    tTeamInfo::mStart();
    // Looked at only after the base start has run. The empty test must come before front(), which
    // is undefined on an empty list; a team without ships simply gets no player ship.
    if (mIsHuman() && !fShipList.empty()) {
        fShipList.front()->mMakePlayerShip();
    }
}

bool tDefendTeamBase::mAddShipFromRecord(const tShipRecord* /*record*/)
{
    return false;
}

void tDefendTeamBase::mOnDebrief(std::int32_t level)
{
    const std::int32_t text = mDebriefText(mDebriefTexts(), level);
    if (fRoster && text != kNoText) {
        fRoster->mSetTeamText(fTeamIndex, text);
    }
}

void tDefendTeamBase::mOnFinalReport(tVictoryCondition* victory)
{
    if (victory) {
        // Without a victory condition fResult keeps the values it had.
        FillRatedResult(fResult, *victory, fTeamIndex, 0);
    }
}

// ---- The victory state's own-ship rules --------------------------------------------------------------

tDefendStateBase::tDefendStateBase(std::int32_t level0, std::int32_t level1, std::int32_t level2,
                                   std::int32_t level3, std::int32_t level4)
    : tVictoryState(level0, level1, level2, level3, level4, 0)
{
}

std::int32_t tDefendStateBase::mCountShipsInPlay(std::int32_t team) const
{
    const tTeamInfo* owner = fRoster ? fRoster->mGetTeam(team) : nullptr;
    return owner ? owner->mCountOwnedShipsInPlay() : 0;
}

bool tDefendStateBase::mIsOwnTeam(const tShipInfo& ship) const
{
    // Compares the team the ship started in, not its current owner, so a captured ship still
    // counts as a loss of the team it came from.
    return fTeam && ship.mGetStartTeam() == fTeam->mGetIndex();
}

void tDefendStateBase::mLeaveCount()
{
    // Both rules below can reach this for the same team. Without the flag a second call would
    // lower the count again and make another defending team seem gone.
    if (fLeftCount == 0) {
        fLeftCount = 1;
        if (tCounters* counters = mCounters()) {
            counters->mRemoveTeam();
        }
    }
}

void tDefendStateBase::mOwnLossRule(const tShipInfo& ship, std::int32_t text)
{
    if (!mIsOwnTeam(ship)) {
        return;
    }
    // The count goes by current owner, so a team that has lost its starting ships but holds a
    // captured one in play is not yet out.
    fOwnShipsInPlay = mCountShipsInPlay(fTeam->mGetIndex());
    if (fOwnShipsInPlay != 0) {
        return;
    }
    // The loss flag and the team count must both be set before mCheckEnd runs, since the end test
    // reads the count and a rating reads the flag through mOwnShipsLost.
    fOwnShipsLost = 1;
    mLeaveCount();
    if (fRoster && text != kNoText) {
        fRoster->mShowText(ship.mGetStartTeam(), text, kTextAnnouncement, nullptr);
    }
    if (tCounters* counters = mCounters()) {
        counters->mCheckEnd();
    }
}

// Works like mOwnLossRule but leaves fOwnShipsLost alone, so a team that escapes is not marked as
// having lost its ships. A computer team's disengagement changes nothing here and returns false.
bool tDefendStateBase::mDisengageRule(const tShipInfo& ship, std::int32_t text)
{
    if (!mIsOwnTeam(ship) || !fTeam->mIsHuman()) {
        return false;
    }
    fOwnShipsInPlay = mCountShipsInPlay(fTeam->mGetIndex());
    if (fOwnShipsInPlay >= 1) {
        return false;
    }
    // The team leaves the count and mOnEscaped runs before the end test, so that a derived state
    // can record the escape in time for the rating.
    mLeaveCount();
    mOnEscaped();
    if (fRoster && text != kNoText) {
        fRoster->mShowText(ship.mGetOwnerTeam(), text, kTextAnnouncement, nullptr);
    }
    if (tCounters* counters = mCounters()) {
        counters->mCheckEnd();
    }
    return true;
}

// ---- The spec record ---------------------------------------------------------------------------------

tMissionSpecValues mSkirmishSpec(std::int32_t nameText, std::int32_t raceMask)
{
    return {.fMissionName = tTeamRoster::mMissionText(nameText),
            .fBriefing = tTeamRoster::mMissionText(1),
            .fMissionKind = kMissionKindSkirmish,
            .fRaceMask = raceMask,
            .fRaceMask2 = nArena::kArenaRaceMask,
            .fRange1Low = 100,
            .fRange1High = 0x7FFF,
            .fRange2High = 99,
            .fNumber2 = 0x7FFF,
            .fSpecFlags = 8192};
}

tDefendTeamSpec mDefendersSpec(const std::type_info& teamClass, std::int32_t titleText)
{
    return {{.fTeamName = "Defend Team1",
             .fPlayable = true,
             .fTeamCountValue = 2,
             .fTeamRaceMask = kTeamRaceMask,
             .fSideMask = nArena::kArenaSideMask,
             .fClass = &teamClass},
            titleText};
}

tDefendTeamSpec mComputerTeamSpec(const char* name, std::int32_t index, const std::type_info& teamClass)
{
    // Only the spec is given, so fTitleText stays kNoText and mFillDefendSpec keeps the title that
    // the arena helper set.
    return {nArena::mComputerTeamSpec(name, index, teamClass, kTeamRaceMask, nArena::kPlayersChooseSide)};
}

void mFillDefendSpec(tScript& mission, tMissionSpec& spec, const tMissionSpecValues& values,
                     const tDefendTeamSpec* teams, std::int32_t teamCount)
{
    spec.mFill(values);
    tTeamSpec team;
    for (std::int32_t k = 0; k < teamCount; ++k) {
        // The row is copied because the table is const and the title text is looked up only now,
        // from its index.
        tTeamSpecValues row = teams[k].fSpec;
        if (teams[k].fTitleText != kNoText) {
            row.fTitleText = tTeamRoster::mMissionText(teams[k].fTitleText);
        }
        mission.mMakeTeamSpec(team, row);
        spec.mAddTeamSpec(team);
    }
}

tLocationMask mDefendLocationMask(std::int32_t variant)
{
    // The first four masks are neighbouring blocks of six bits: 63 is bits 0 to 5, 4032 bits 6 to
    // 11, 0x3F000 bits 12 to 17 and 0xFC0000 bits 18 to 23. The default covers bits 0 to 25 and so
    // includes all four blocks.
    std::int32_t first = 0x3FFFFFF;
    switch (variant) {
    case 0:
    case 1: first = 63; break;
    case 2: first = 4032; break;
    case 3: first = 0x3F000; break;
    case 4: first = 0xFC0000; break;
    default: break;
    }
    return tLocationMask(first, 4095, 31);
}

// ---- The fleet of five ---------------------------------------------------------------------------

const char* const* mFleetDesigns(std::int32_t race)
{
    // Static, so the returned row stays valid after the call. Each row needs kFleetShips names,
    // because mRequestFleet reads that many without a check.
    static const char* const kFleets[][kFleetShips] = {
        {"V-DN", "V-CA", "V-NCL", "V-DD", "V-FF"},   {"T-D7", "T-D6", "T-D6", "T-F5", "T-F5"},
        {"J-KR", "J-WE", "J-K5R", "J-SNB", "J-SNB"}, {"U-CA", "U-CL", "U-CL", "U-DD", "U-DD"},
        {"D-DN", "D-CA", "D-CW", "D-DD", "D-DD"},    {"Z-CC", "Z-CM", "Z-CM", "Z-FF", "Z-FF"},
        {"E-PAL", "E-RN", "E-LN", "E-HN", "E-HN"}};
    // Rows are not in race order, and some races share one: races 0 and 4 both take the second
    // row. Any unlisted race, -1 included, takes the last.
    switch (race) {
    case 1: return kFleets[0];
    case 0:
    case 4: return kFleets[1];
    case 5: return kFleets[2];
    case 2:
    case 6: return kFleets[3];
    case 7: return kFleets[4];
    case 3: return kFleets[5];
    default: return kFleets[6];
    }
}

void mRequestFleet(tTeamInfo& team, const std::type_info& shipClass, const char* const* designs,
                   std::int32_t flags)
{
    // The design at index k goes to slot 9 + k, so the third name of a row starts on slot 11.
    for (std::int32_t k = 0; k < kFleetShips; ++k) {
        team.mRequestShips({.fClass = &shipClass,
                            .fDesign = designs[k],
                            .fStartSlot = kFirstFleetSlot + k,
                            .fFlags = flags});
    }
}

// ---- The mission operations ------------------------------------------------------------------------

void tDefendMission::mFillCatalogue(tMapCatalogue& catalogue)
{
    catalogue.fCatalogueValues['G'] = nArena::kStartLetterValue;
    for (char c = 'P'; c <= 'T'; ++c) {
        catalogue.fCatalogueValues[c] = kFleetLetterValue;
    }
}

void tDefendMission::mNameIndexOfTeam(std::int32_t team)
{
    for (std::int32_t k = 0; k < kNameIndexEntries; ++k) {
        fRaceTextIndex[team][k] = kNameIndexText;
    }
}

void tDefendMission::mFillNameIndex()
{
    mNameIndexOfTeam(0);
}

void tDefendMission::mStartMission()
{
    // Read before the base call, which may change the answer. A repeated start then does not load
    // the relations over those already in force.
    const bool alreadyStarted = mIsStarted();
    tScript::mStartMission();
    if (!alreadyStarted && fRoster) {
        mStartRelations();
    }
}

void tDefendMission::mStartRelations()
{
    // Two rows of two codes: "--" for a team with itself and "WD" for each team towards the other.
    // The length must match the 2 passed below, as mLoadTeamRelations takes n * n codes.
    static const char* const kCodes[] = {"--", "WD", "WD", "--"};
    mLoadTeamRelations(kCodes, 2);
}

void tDefendMission::mLoadTeamRelations(const char* const* codes, std::int32_t n) const
{
    static constexpr std::int32_t kIndexes[kTeamSlots] = {0, 1, 2, 3, 4, 5};
    // More than kTeamSlots teams would run past kIndexes, so such a call loads nothing, as does
    // one with no teams or no roster.
    if (fRoster && n > 0 && n <= kTeamSlots) {
        fRoster->mLoadRelations(kIndexes, codes, n);
    }
}

}  // namespace nDefend
