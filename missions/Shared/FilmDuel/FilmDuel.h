// The film-duel family's shared pieces: the duel between the Aurelis (team 0) and the Steadfast
// (team 1) and the skirmishes that borrow its shapes.
//   mRequestIntroTimer   the team intro timer (timer 0 of a team's first state, 0.3 s);
//   tShipStartHook       a ship whose start subscribes it to damage reports, nothing else;
//   tDuelTeam            a team of named ships whose first ship becomes a human player's ship,
//                        with its debrief texts by level;
//   the stores and officers a pre-damaged ship is given, the heavy-damage test, the one-way turn
//   of a team's relation, and the spec record of the duel and skirmish missions.
#pragma once

#include "DefendFamily.h"

#include "Actor/State.h"
#include "Ship/ShipInfo.h"
#include "Team/TeamInfo.h"

#include <cstdint>
#include <typeinfo>

class tTeamRoster;

namespace nFilmDuel {

constexpr std::int32_t kAurelisTeam = 0;
constexpr std::int32_t kSteadfastTeam = 1;
constexpr std::int32_t kNoText = -1;
// A ship damaged above this percentage is heavily damaged (65 itself is not).
constexpr float kHeavyDamage = 65.0f;

// The team intro timer: timer 0 of the state, kind 3, after 0.3 s.
void mRequestIntroTimer(tState& state);
// Text `text` to team `team` as a remark (display parameter 1, no ship); nothing without a roster.
void mShowRemark(const tTeamRoster* roster, std::int32_t team, std::int32_t text);

// A ship whose start hook subscribes it to ship-damaged reports.
template <class tBase = tShipInfo>
class tShipStartHook : public tBase {
public:
    using tBase::tBase;

    void mOnStart() override { this->mSubscribe(kEvShipDamaged); }
};

// A team of named ships: the framework's start, then a human team's first ship becomes the
// player's ship; debriefs by level from mDebriefTexts.
class tDuelTeam : public tTeamInfo {
public:
    void mStart() override;
    void mOnDebrief(std::int32_t level) override;

protected:
    virtual nDefend::tDebriefTexts mDebriefTexts() const = 0;
    // One named ship of that class on a start slot: extra 0, no cells, a fleet's flags.
    bool mRequestNamedShip(const std::type_info& shipClass, const char* design, std::int32_t slot,
                           std::int32_t customID, const char* name);
};

// The team `team` of the roster when it exists, else none.
tTeamInfo* mTeam(const tTeamRoster* roster, std::int32_t team);
// The ship is owned by team 1 now and damaged above 65 per cent.
bool mIsHeavilyDamagedSteadfast(const tShipInfo* ship);
// Team `from`'s relation towards team `towards` becomes (relation, stance), weight 1.0, one way.
void mTurnRelation(const tTeamRoster* roster, std::int32_t from, std::int32_t towards, eRelation relation,
                   eStance stance);

// The stores of a pre-damaged ship: kind -5 with `minus5`, kind 64 with 0, kind -4 with `minus4`.
void mSetDamagedStores(tShipInfo& ship, std::int32_t minus5, float minus4);

// One officer of a ship's systems: the item's name text and, unless kNoText, its value.
struct tOfficer {
    std::int32_t fItem;
    std::int32_t fText;
    std::int32_t fValue;
};
void mSetOfficers(tShipInfo& ship, const tOfficer* officers, std::int32_t count);
template <std::size_t n>
void mSetOfficers(tShipInfo& ship, const tOfficer (&officers)[n])
{
    mSetOfficers(ship, officers, static_cast<std::int32_t>(n));
}

// The Aurelis's four officers at its start: items 0, 4, 2, 1 named by texts first..first + 3 with
// the values 4, 5, 5, 5.
void mSetAurelisOfficers(tShipInfo& ship, std::int32_t first);

// The device of the Steadfast: armed, it goes off 3 seconds later (timer 2 of the state, kind 3).
constexpr std::int32_t kSeedfireTimer = 2;
constexpr float kSeedfireDelay = 3.0f;

template <class tShip>
class tSeedfireState : public tChildActorState<tShip> {
public:
    void mOnEnter() override { this->mRequestTimer(3, kSeedfireTimer, kSeedfireDelay); }
    // The device goes off: stores kind -1 (the host takes the ship out of play).
    void mOnTimer(std::int32_t timerID) override
    {
        if (timerID == kSeedfireTimer && this->fOwnerT) {
            this->fOwnerT->mSetStoresFlag(-1, 0, 0);
        }
    }
};

// The duel's two teams: the Aurelis ("V-CAI", start slot 0) and the Steadfast ("V-NCM", slot 11),
// one named ship of class tShip each.
template <class tShip>
class tAurelisTeamOf : public tDuelTeam {
public:
    void mCreateShips() override { mRequestNamedShip(typeid(tShip), "V-CAI", 0, -1, "VMC Aurelis"); }
};
template <class tShip>
class tSteadfastTeamOf : public tDuelTeam {
public:
    void mCreateShips() override { mRequestNamedShip(typeid(tShip), "V-NCM", 11, -1, "VMC Steadfast"); }
};

// The opening timer of a duel ship's first state: timer 0, kind 4, after 0.5 s, which sets its
// stores.
void mRequestStoresTimer(tState& state);

// Heavy damage on the Steadfast, as a ship state of either duel ship sees it: when `damaged` is
// team 1's and damaged above 65 per cent, team 0 turns on team 1 (relation 2, stance 0, one way),
// team `textTeam` sees `text` and team `menuTeam`'s hail level for `own` becomes `level`. Always:
// `own` is subscribed to damage reports again, so that the next one is reported.
void mHeavyDamageRule(const tTeamRoster* roster, const tShipInfo* damaged, tShipInfo* own,
                      std::int32_t textTeam, std::int32_t text, std::int32_t menuTeam, std::int32_t level);

// An entry of team `team`'s hail menu for the ship (level, next level, option, reply, display
// parameter 1), and the ship's first level; nothing without the team.
void mAddHailOption(const tTeamRoster* roster, std::int32_t team, const tShipInfo& ship, std::int32_t level,
                    std::int32_t next, std::int32_t option, std::int32_t reply);
void mSetMenuLevel(const tTeamRoster* roster, std::int32_t team, const tShipInfo& ship, std::int32_t level);

// The mission of a film-duel deliverable: the defend-and-ambush members' operations, and its
// relations at the start from a table of n x n codes (teams 0 and 1 hostile both ways unless the
// mission gives its own).
class tDuelMission : public nDefend::tDefendMission {
protected:
    virtual const char* const* mRelationCodes(std::int32_t& n) const;
    void mStartRelations() override;
};

}  // namespace nFilmDuel
