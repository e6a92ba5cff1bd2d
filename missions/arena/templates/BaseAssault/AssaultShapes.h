// The pieces the starbase games share: the custom ids of the ships by role (defend ships,
// starbases, attack ships), the numbering of a team's ships, the sides' sums of ship values and
// races, the team shape of an attacking or defending team (its own numbering, the player's ship at
// its start), and the test by which a ship's state knows its own ship.
#pragma once

#include "FamilyClasses.h"
#include "TwoTeam.h"

#include "Actor/State.h"
#include "Interface/TeamRecord.h"
#include "Ship/ShipInfo.h"
#include "Team/TeamInfo.h"

#include <cstdint>
#include <typeinfo>

class tMapCatalogue;
class tMissionSpec;
class tScript;
class tTeamRoster;
struct tShipRecord;

namespace nAssault {

// The two sides: the attackers (letter A) and the defenders (letter B).
constexpr std::int32_t kAttackSide = 0;
constexpr std::int32_t kDefendSide = 1;

// Custom ids. Every team numbers its own ships: a defending team from 1000, an attacking one from
// 1004; the defenders' starbase is 1003 (and in the team assault the attackers' is 1007). A
// team's first three ships take the three ids of its side's window (1000..1002, 1004..1006); its
// fourth and later ships go on in a window of their own (1103.. for the defenders, 1203.. for the
// attackers), so that no ship ever takes a starbase's id or one of the other side's.
constexpr std::int32_t kDefendFirstID = 1000;
constexpr std::int32_t kStarbaseID = 1003;
constexpr std::int32_t kAttackFirstID = 1004;
constexpr std::int32_t kAttackStarbaseID = 1007;
constexpr std::int32_t kWindowShips = 3;
constexpr std::int32_t kDefendLaterIDs = 1100;
constexpr std::int32_t kAttackLaterIDs = 1200;
constexpr std::int32_t kLaterWindow = 100;

enum class eRole { kNone, kDefendShip, kStarbase, kAttackShip };

// The custom id of ship n (from 0) of a team numbering from `first` (kDefendFirstID or
// kAttackFirstID).
std::int32_t mShipID(std::int32_t first, std::int32_t n);
// What a custom id names: a defend ship, the defenders' starbase, an attack ship, or none of them
// (the attackers' starbase of the team assault is none of them).
eRole mRoleOf(std::int32_t customID);

// Start slots: a team's host-supplied ship on slot = its index (attack, letters G..L) or index + 13
// (defend, T..Y); generated attack ships on 0, 1, 2 ..., generated defend ships on 13, 14, ...; the
// defenders' starbase on 19 (Z).
constexpr std::int32_t kDefendSlots = 13;
constexpr std::int32_t kStarbaseSlot = 19;

// Race kTeamRace: the requesting team's own.
constexpr std::int32_t kTeamRace = 26;
// Generated ships: a hull class and the era value 100.
constexpr std::int32_t kEra = 100;

// The sum of the total ship values of the existing teams among 0..teams-1 (by default 0..7) standing
// on `side`.
std::int32_t mSideValue(const tTeamRoster& roster, std::int32_t side, std::int32_t teams = 8);
// The level of team `index` by its side: `attackers` or `defenders`, and 2 without such a team or
// on another side.
std::int32_t mSideLevel(std::int32_t index, std::int32_t attackers, std::int32_t defenders);
// The race of the highest-indexed (or lowest-indexed) existing team among 0..4 on `side`; kTeamRace
// when there is none.
std::int32_t mHighestRaceOfSide(const tTeamRoster& roster, std::int32_t side);
std::int32_t mLowestRaceOfSide(const tTeamRoster& roster, std::int32_t side);
// Draws rand() % 18 (the generator operation 1 seeded) until the draw is the race of no existing
// team among 0..4 on `side`. After 64 draws without one, kTeamRace.
std::int32_t mPickFreeRace(const tTeamRoster& roster, std::int32_t side);

// The team's standing text for its debrief level from the debrief texts of the game (the mission's).
void mSetGameDebrief(const tTeamInfo& team, std::int32_t level);

// The team of an attacking (kFirstID kAttackFirstID) or defending (kDefendFirstID) side: its base
// state S, its victory condition V, its own numbering of its ships, at its start the first ship of
// a human team as the player's ship, and the game's debrief.
template <class S, class V, std::int32_t kFirstID>
class tAssaultTeamOf : public nArena::tTwoTeamOf<S, V> {
public:
    void mStart() override
    {
        tTeamInfo::mStart();
        tShipInfo* first = this->mGetShipAt(1);
        if (this->mIsHuman() && first) {
            first->mMakePlayerShip();
        }
    }
    void mOnDebrief(std::int32_t level) override { mSetGameDebrief(*this, level); }
    std::int32_t mGetNextCustomID() const { return mShipID(kFirstID, fShipsNumbered); }
    std::int32_t mGetShipCount() const { return fShipCount; }
    void mLoseShip() { --fShipCount; }
    // A generated ship of hull class `hullClass` on `slot` with the next id, counted.
    void mRequestFillUpShip(const std::type_info& shipClass, std::int32_t budget, std::int32_t hullClass,
                            std::int32_t slot, std::int32_t race)
    {
        this->mRequestShips({.fClass = &shipClass,
                             .fValueBudget = budget,
                             .fMinHullClass = hullClass,
                             .fMaxHullClass = hullClass,
                             .fGeneration = kEra,
                             .fStartSlot = slot,
                             .fCustomID = mTakeCustomID(),
                             .fFlags = kShipFlagsFleet,
                             .fRace = race});
        ++fShipCount;
    }
    // The ship of a host ship record on `slot` with the next id, counted.
    void mRequestRecordedShip(const std::type_info& shipClass, const tShipRecord& record, std::int32_t slot)
    {
        nArena::mRequestRecordShip(*this, record,
                                   {.fClass = &shipClass,
                                    .fStartSlot = slot,
                                    .fCustomID = mTakeCustomID(),
                                    .fFlags = kShipFlagsFleet});
        ++fShipCount;
    }

protected:
    // The id for the next ship, which the team then counts, whether or not the host makes it.
    std::int32_t mTakeCustomID()
    {
        const std::int32_t id = mGetNextCustomID();
        ++fShipsNumbered;
        return id;
    }

    std::int32_t fShipsNumbered = 0;
    std::int32_t fShipCount = 0;
};

// A ship class entering its base state S.
template <class S>
using tAssaultShipOf = tEntersBaseState<tShipInfo, S>;

// Whether the event's ship is the state's own ship: the ship itself, not a ship of the same
// custom id (several ships of a team may share one, and a captured ship changes hands).
inline bool mIsOwnShip(const tShipInfo* own, const tShipInfo* ship)
{
    return own && ship == own;
}

// A lost ship back in the game: its current owner asks for one of the same class and custom id,
// of the design the host names the lost ship by, on `slot`. Nothing when the owner is gone or the
// host refuses the design.
void mRequestComeback(const tShipInfo& ship, const std::type_info& shipClass, std::int32_t slot);

// The relations of the two sides: allied within a side, hostile across.
nArena::tSideRelations mAssaultRelations();

// The description of a starbase game: texts 0, 1 and 3, a multiplayer mission of the arena races,
// number 3, spec value `setupValue`, spec flags 528 and spec code 16; the team specs "Team 1" to "Team n" of
// the n = `playerTeams` (0 to kMaxPlayerTeams) players' teams, whose side the players choose, then
// the "Defense Team" (index n, side 1) and the "Attack Team" (index n + 1, side 0). Every spec
// names `teamClass`: the side of a team's record picks its class.
constexpr std::int32_t kMaxPlayerTeams = 5;
void mFillAssaultSpec(tScript& mission, tMissionSpec& spec, std::int32_t playerTeams, std::int32_t setupValue,
                      const std::type_info& teamClass);
// The defenders' letters of the catalogue: their starts T..Y (14) and the starbase Z (12).
void mSetDefendLetters(tMapCatalogue& catalogue);

// The mission class of the starbase games: the first map, at the start the relations of the two
// sides, and the game's debrief texts, which the game hands it.
class tAssaultGame : public nArena::tTwoTeamMission<2> {
public:
    explicit tAssaultGame(const nArena::tDebriefTexts& debrief) : fDebrief(debrief) {}
    const nArena::tDebriefTexts& mDebrief() const { return fDebrief; }

protected:
    nArena::tSideRelations mSideRelations() const override { return mAssaultRelations(); }

private:
    const nArena::tDebriefTexts fDebrief;
};

// The mission class of a starbase game whose teams kAddTeam creates from the host's records.
template <void (*kAddTeam)(tTeamRoster&, const tTeamRecord&)>
class tAssaultMission : public tAssaultGame {
public:
    using tAssaultGame::tAssaultGame;
    void mAddTeam(const tTeamRecord& record) override
    {
        if (fRoster) {
            kAddTeam(*fRoster, record);
        }
    }
};

}  // namespace nAssault
