// The base-assault template's record, teams, ships, victory rules and team creation.
#include "BaseAssault.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Interface/ScriptInterface.h"
#include "Interface/ShipRecord.h"
#include "Interface/TeamRecord.h"
#include "Team/TeamRoster.h"

using namespace nAssault;

// Turns the host's team records into attacking and defending teams, requests their ships and
// starbase, and judges the battle from the losses. Team creation and ship requests fill the made
// and team counts of gAssaultRecord, and the computer teams read the team counts when they fill up
// a side, so teams must be counted before ships are created. Afterwards each team's victory state
// books the losses of ships its own team holds and has the record test for the end. The debrief
// levels come from the same totals.
REGISTER_CLASS_ALLOCATOR(tAttackTeam);
REGISTER_CLASS_ALLOCATOR(tDefendTeam);
REGISTER_CLASS_ALLOCATOR(tAttackShip);
REGISTER_CLASS_ALLOCATOR(tDefendShip);
REGISTER_CLASS_ALLOCATOR(tStarbase);
REGISTER_CLASS_ALLOCATOR(tBaseVictory);

tBattleScoped<tAssaultRecord> gAssaultRecord;
const nArena::tDebriefTexts nAssault::kBaseAssaultDebrief = nArena::mTwoTeamDebrief(14, 15, 16, 17);

namespace {

constexpr std::int32_t kDefendComputerTeam = 5;
constexpr std::int32_t kAttackComputerTeam = 6;
constexpr std::int32_t kJudgedTeams = 7;  // teams 0..6 get results
constexpr std::int32_t kToldTeams = 5;    // teams 0..4 are told of losses
constexpr std::int32_t kFillUpHullClass = 3;
constexpr std::int32_t kStarbaseHullClass = 16;
constexpr std::int32_t kStarbaseBudget = 1;
constexpr const char* kNamedStarbase = "W-SB+";
// Both bounds are inclusive: a defenders' computer team of race 8 to 15 brings the named design,
// while the others have a starbase generated by hull class.
constexpr std::int32_t kNamedStarbaseRaces[2] = {8, 15};
constexpr std::int32_t kDisengagedOrder[2] = {1, 10};

tTeamRoster* mRoster()
{
    return gScriptInterface.mGetRoster();
}

// A ship state's own ship lost: one text of the pair first, first + 1, drawn for each existing team
// among 0..4.
void mTellOwnLoss(const tTeamRoster* roster, const tShipInfo* own, const tShipInfo* ship, std::int32_t first)
{
    // A loss of another ship is ignored here, so a single loss is told only by the state of the
    // ship concerned.
    if (!mIsOwnShip(own, ship) || !roster) {
        return;
    }
    // The text is drawn anew for each team, so two teams may read different texts about the same
    // loss. With first = 7 each gets 7 or 8.
    for (std::int32_t team = 0; team < kToldTeams; ++team) {
        if (roster->mGetTeam(team)) {
            roster->mShowText(team, roster->mRandom(first, first + 1), kTextAnnouncement, nullptr);
        }
    }
}

// A side's computer team alone on its side against several teams: one generated ship for each of
// the other side's teams beyond the first, each worth the other side's value shared by its teams,
// counted as made.
template <class tTeam>
void mFillUpSide(tTeam& team, const tTeamRoster& roster, const std::type_info& shipClass,
                 std::int32_t otherSide, std::int32_t otherTeams, std::int32_t slotOffset, std::int32_t& made)
{
    // Integer division drops the remainder: three opposing teams worth 1000 together give a budget
    // of 333 and two generated ships. otherTeams must not be 0; both callers make sure it is at
    // least 2.
    const std::int32_t budget = mSideValue(roster, otherSide) / otherTeams;
    for (std::int32_t i = 0; i < otherTeams - 1; ++i) {
        team.mRequestFillUpShip(shipClass, budget, kFillUpHullClass, i + slotOffset, kTeamRace);
        // made refers to a counter in the battle record, so mCheckEnd and mLevel weigh losses
        // against these generated ships too.
        ++made;
    }
}

// The ship of a host ship record, on the slot of the record's team, counted as made.
template <class tTeam>
bool mAddRecordedShip(tTeam& team, const std::type_info& shipClass, const tShipRecord* record,
                      std::int32_t slotOffset, std::int32_t& made)
{
    // Without a record nothing is requested or counted, and the caller learns it from the false.
    if (!record) {
        return false;
    }
    // The offset keeps the two sides' slots apart: a record of team 2 goes to slot 2 for an
    // attacker and to slot 15 for a defender.
    team.mRequestRecordedShip(shipClass, *record, record->fTeamIndex + slotOffset);
    ++made;
    return true;
}

}  // namespace

void tAssaultRecord::mCheckEnd() const
{
    const tTeamRoster* roster = mRoster();
    // Ships made are requests, not ships seen in play. If no attack ship was ever requested, 0 >=
    // 0 holds and the first check ends the battle for the defenders.
    if (!roster || !(fBaseDestroyed || fAttackShipsLost >= fAttackShipsMade)) {
        return;
    }
    for (std::int32_t i = 0; i < kJudgedTeams; ++i) {
        tTeamInfo* team = roster->mGetTeam(i);
        if (!team) {
            continue;
        }
        const bool attacker = team->mGetSide() == kAttackSide;
        if (fBaseDestroyed) {
            // A result already given stays: only teams still at 0 are judged when the starbase
            // falls. This branch comes first, so a destroyed starbase outweighs the loss of all
            // attack ships.
            if (team->mGetResult() == 0) {
                gScriptInterface.mSetTeamResult(i, attacker ? nArena::kResultWon : nArena::kResultLost);
            }
        } else if (!team->mHasLeft()) {
            gScriptInterface.mSetTeamResult(i, attacker ? nArena::kResultLost : nArena::kResultWon);
        }
    }
}

std::int32_t tAssaultRecord::mLevel(std::int32_t index) const
{
    // Example: 4 of 4 attack ships lost and 2 of 3 defend ships lost gives 1; with the third
    // defend ship lost too it gives 2. While one attack ship remains it is 3, whatever the
    // defenders have lost.
    const std::int32_t defenders = fAttackShipsLost < fAttackShipsMade    ? 3
                                   : fDefendShipsLost >= fDefendShipsMade ? 2
                                                                          : 1;
    return mSideLevel(index, fBaseDestroyed ? 1 : 3, defenders);
}

// ---- Teams -------------------------------------------------------------------------------------

void tAttackTeam::mCreateShips()
{
    const tTeamRoster* roster = mRoster();
    // fAttackTeams counts this team as well, so 1 means it stands alone. The lower bound of 2
    // defending teams also keeps the divisor in mFillUpSide above zero.
    if (!roster || mGetIndex() != kAttackComputerTeam || gAssaultRecord->fAttackTeams != 1 ||
        gAssaultRecord->fDefendTeams < 2) {
        return;
    }
    mFillUpSide(*this, *roster, typeid(tAttackShip), kDefendSide, gAssaultRecord->fDefendTeams, 0,
                gAssaultRecord->fAttackShipsMade);
}

bool tAttackTeam::mAddShipFromRecord(const tShipRecord* record)
{
    return mAddRecordedShip(*this, typeid(tAttackShip), record, 0, gAssaultRecord->fAttackShipsMade);
}

void tDefendTeam::mCreateShips()
{
    const tTeamRoster* roster = mRoster();
    if (!roster || mGetIndex() != kDefendComputerTeam) {
        return;
    }
    // Only the fill-up depends on the team counts; the starbase below is requested whatever they
    // are.
    if (gAssaultRecord->fDefendTeams == 1 && gAssaultRecord->fAttackTeams > 1) {
        mFillUpSide(*this, *roster, typeid(tDefendShip), kAttackSide, gAssaultRecord->fAttackTeams,
                    kDefendSlots, gAssaultRecord->fDefendShipsMade);
    }
    // The starbase takes the race of the defenders' last team among 0..4, else one no attacker has.
    std::int32_t race = mHighestRaceOfSide(*roster, kDefendSide);
    // kTeamRace here means that no defender was found among teams 0..4. The draw can fail as well
    // and return the same value, and race 0 then stands in, so the generated starbase always gets
    // a definite race.
    if (race == kTeamRace) {
        race = mPickFreeRace(*roster, kAttackSide);
        race = race == kTeamRace ? 0 : race;
    }
    // The test looks at this team's own race, not at the race worked out above, which only the
    // generated starbase uses. Either way the starbase carries kStarbaseID, by which the victory
    // state recognizes it, and it is not counted among the defend ships made.
    if (mGetRace() >= kNamedStarbaseRaces[0] && mGetRace() <= kNamedStarbaseRaces[1]) {
        mRequestShips({.fClass = &typeid(tStarbase),
                       .fDesign = kNamedStarbase,
                       .fStartSlot = kStarbaseSlot,
                       .fCustomID = kStarbaseID,
                       .fFlags = kShipFlagsFleet});
    } else {
        mRequestShips({.fClass = &typeid(tStarbase),
                       .fValueBudget = kStarbaseBudget,
                       .fMinHullClass = kStarbaseHullClass,
                       .fMaxHullClass = kStarbaseHullClass,
                       .fGeneration = kEra,
                       .fStartSlot = kStarbaseSlot,
                       .fCustomID = kStarbaseID,
                       .fFlags = kShipFlagsFleet,
                       .fRace = race});
    }
}

bool tDefendTeam::mAddShipFromRecord(const tShipRecord* record)
{
    return mAddRecordedShip(*this, typeid(tDefendShip), record, kDefendSlots,
                            gAssaultRecord->fDefendShipsMade);
}

// ---- Ships' states -------------------------------------------------------------------------------

void tAttackShipBaseState::mOnShipDestroyed(tShipInfo* ship)
{
    mTellOwnLoss(fRoster, fOwnerT, ship, kAttackShipDestroyed);
}

void tAttackShipBaseState::mOnShipDisengaged(tShipInfo* ship)
{
    mTellOwnLoss(fRoster, fOwnerT, ship, kAttackShipDisengaged);
}

void tDefendShipBaseState::mOnShipDestroyed(tShipInfo* ship)
{
    mTellOwnLoss(fRoster, fOwnerT, ship, kDefendShipDestroyed);
}

void tDefendShipBaseState::mOnShipDisengaged(tShipInfo* ship)
{
    mTellOwnLoss(fRoster, fOwnerT, ship, kDefendShipDisengaged);
}

void tStarbaseBaseState::mOnShipDestroyed(tShipInfo* ship)
{
    if (!mIsOwnShip(fOwnerT, ship) || !fRoster) {
        return;
    }
    // Unlike a ship's loss, the text is fixed by the side of the team told, with no draw.
    for (std::int32_t team = 0; team < kToldTeams; ++team) {
        if (const tTeamInfo* told = fRoster->mGetTeam(team)) {
            const bool attacker = told->mGetSide() == kAttackSide;
            fRoster->mShowText(team, attacker ? kBaseLostToAttackers : kBaseLostToDefenders,
                               kTextAnnouncement, nullptr);
        }
    }
}

// ---- Victory -------------------------------------------------------------------------------------

bool tBaseVictoryState::mOwnsShip(const tShipInfo* ship) const
{
    // The current owner decides, not the team the ship started in. As each victory state takes
    // only its own team's ships, one loss is not booked by several teams.
    return ship && fRoster && fTeam && fRoster->mGetTeam(ship->mGetOwnerTeam()) == fTeam;
}

// The custom id gives the ship's role and the cast checks that the owning team is of that role's
// side. An attack ship held by a defending team fails the cast: no counter moves and the result is
// false.
bool tBaseVictoryState::mCountLoss(tShipInfo& ship)
{
    const eRole role = mRoleOf(ship.mGetCustomID());
    if (role == eRole::kDefendShip) {
        auto* team = dynamic_cast<tDefendTeam*>(fTeam);
        if (!team) {
            return false;
        }
        team->mLoseShip();
        ++gAssaultRecord->fDefendShipsLost;
    } else if (role == eRole::kAttackShip) {
        auto* team = dynamic_cast<tAttackTeam*>(fTeam);
        if (!team) {
            return false;
        }
        team->mLoseShip();
        ++gAssaultRecord->fAttackShipsLost;
    } else {
        return false;
    }
    // Asked only after a counted loss, so an uncounted ship does not bring up this text.
    if (fTeam->mCountOwnedShipsInPlay() == 0) {
        fRoster->mShowText(fTeam->mGetIndex(), kNoShipLeft, kTextAnnouncement, nullptr);
    }
    return true;
}

void tBaseVictoryState::mOnShipDestroyed(tShipInfo* ship)
{
    if (!mOwnsShip(ship)) {
        return;
    }
    const eRole role = mRoleOf(ship->mGetCustomID());
    if (role == eRole::kStarbase) {
        // The starbase has no loss counter; this flag alone decides the battle in mCheckEnd and
        // the attackers' level in mLevel.
        gAssaultRecord->fBaseDestroyed = 1;
    } else if ((role == eRole::kDefendShip || role == eRole::kAttackShip) && !mCountLoss(*ship)) {
        // The totals have not changed, so there is no new end to test for.
        return;
    }
    gAssaultRecord->mCheckEnd();
}

void tBaseVictoryState::mOnShipDisengaged(tShipInfo* ship)
{
    if (!mOwnsShip(ship)) {
        return;
    }
    const eRole role = mRoleOf(ship->mGetCustomID());
    // A starbase that disengages passes by this block: it sets no flag, and the check below runs
    // on unchanged totals.
    if (role == eRole::kDefendShip || role == eRole::kAttackShip) {
        if (!mCountLoss(*ship)) {
            return;
        }
        // Only ships of computer teams are given the order; a human team's ship is left to its
        // player.
        if (!fTeam->mIsHuman()) {
            ship->mOrder2(kDisengagedOrder[0], kDisengagedOrder[1]);
        }
    }
    gAssaultRecord->mCheckEnd();
}

void tBaseVictoryState::mOnTeamLeft(std::int32_t /*a0*/, std::int32_t leavingTeam)
{
    nArena::mCheckEndWhenTeamLeft(fRoster, leavingTeam, *gAssaultRecord);
}

std::int32_t tBaseVictoryState::mGetResult(std::int32_t team)
{
    return gAssaultRecord->mLevel(team);
}

// ---- Mission -------------------------------------------------------------------------------------

void nAssault::mAddAssaultTeam(tTeamRoster& roster, const tTeamRecord& record)
{
    if (record.fSide != kAttackSide && record.fSide != kDefendSide) {
        return;
    }
    // Both races are worked out from the teams already in the roster, so a computer team takes
    // over a player's race only if that player's record came first.
    std::int32_t defendRace = mHighestRaceOfSide(roster, kDefendSide);
    if (defendRace == kTeamRace) {
        defendRace = mPickFreeRace(roster, kAttackSide);
        defendRace = defendRace == kTeamRace ? 0 : defendRace;
    }
    std::int32_t attackRace = mHighestRaceOfSide(roster, kAttackSide);
    if (attackRace == kTeamRace) {
        attackRace = mPickFreeRace(roster, kDefendSide);
        // The last resorts differ, 0 for the defenders and 1 for the attackers, so two failed
        // draws still give the sides different races.
        attackRace = attackRace == kTeamRace ? 1 : attackRace;
    }
    const bool defender = record.fSide == kDefendSide;
    std::int32_t race = record.fRace;
    // Index and side must both match: index 5 on the attackers' side keeps the race of its record.
    if (defender && record.fTeamIndex == kDefendComputerTeam) {
        race = defendRace;
    } else if (!defender && record.fTeamIndex == kAttackComputerTeam) {
        race = attackRace;
    }
    // A team is counted only when the roster reports it created. The class chosen here by side is
    // the one mCountLoss later casts to.
    if (roster.mCreateTeam(record.fTeamIndex, record.fSide, race, record.fHuman != 0,
                           defender ? &typeid(tDefendTeam) : &typeid(tAttackTeam))) {
        ++(defender ? gAssaultRecord->fDefendTeams : gAssaultRecord->fAttackTeams);
    }
}
