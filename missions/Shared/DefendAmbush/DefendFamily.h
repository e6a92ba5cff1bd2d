// The defend-and-ambush family: one or more defending teams (the players' side) against computer
// fleets, with a mission-wide counter object that decides when the battle ends. What every member
// shares lives here:
//   tCounters          the counter object's first four operations, which the defending teams and
//                      their victory states call; each mission's layout derives from it, and its
//                      one global object is the plug-in's counter object;
//   tDefendTeamBase    a defending team: counted when built, start slot 0..2 drawn, first ship the
//                      player's, debrief texts by level, rated result record, no host ships;
//   tDefendStateBase   the victory state's own-loss and disengage rules;
//   tDefendMission     the mission operations the members fill alike (catalogue, masks, name
//                      index, relations of teams 0 and 1, the family's script value);
//   the spec record from a table, the race opening texts and the hull-class wake texts.
#pragma once

#include "ArenaSpec.h"
#include "FamilyClasses.h"

#include "Script/BattleScope.h"
#include "Script/Script.h"
#include "Team/TeamInfo.h"
#include "Victory/VictoryState.h"

#include <cstddef>
#include <cstdint>
#include <typeinfo>

class tShipInfo;
class tMissionSpec;
class tTeamRoster;

namespace nDefend {

constexpr std::int32_t kTeamSlots = 6;  // roster slots an end test walks
constexpr std::int32_t kNoText = -1;

// The counter object's operations that the shared classes call, with the defending teams' counts
// every layout keeps. Each plug-in has one, a global built at load: a battle record, which starts its
// counts again whenever a new battle begins, and which the shared classes find among the battle
// records (mCounters). A layout keeps its own counts of one battle as tBattleScoped values.
class tCounters : public tBattleRecord {
public:
    // A defending team counted into the battle, and out of it (never below none).
    void mAddTeam();
    void mRemoveTeam();
    std::int32_t mGetTeamsAlive() const { return fTeams.fAlive; }
    std::int32_t mGetTeamsCreated() const { return fTeams.fCreated; }
    virtual void mCheckEnd() = 0;
    // The counts of a new battle, so that a second battle in one load ends and rates on its own.
    void mBeginBattle() final { fTeams = tTeamCounts(); }

protected:
    ~tCounters() = default;

    struct tTeamCounts {
        std::int32_t fCreated = 0;
        std::int32_t fAlive = 0;
    };
    tTeamCounts fTeams;
};
// The plug-in's counter object; none while there is none.
tCounters* mCounters();

// The counted ships of a layout: created, still alive, destroyed or captured, disengaged.
struct tShipCounts {
    std::int32_t fCreated = 0;
    std::int32_t fAlive = 0;
    std::int32_t fKilled = 0;
    std::int32_t fDisengaged = 0;

    void mAdd()
    {
        ++fCreated;
        ++fAlive;
    }
    void mRemove() { --fAlive; }
    void mCountKilled()
    {
        --fAlive;
        ++fKilled;
    }
    void mCountDisengaged() { ++fDisengaged; }
    // Counted ships neither destroyed, captured nor disengaged.
    std::int32_t mInBattle() const { return fCreated - fDisengaged - fKilled; }
};

// Ends with `result` every team that the roster holds in slots 0 to slots - 1.
void mEndTeams(std::int32_t slots, std::int32_t result);

// The race of team 0, whose race picks the members' designs; -1 without a team 0.
std::int32_t mTeam0Race(const tTeamRoster* roster);
// A design by race: the entry of `race` in a table of n rows, null when the race has none.
struct tRaceDesign {
    std::int32_t fRace;
    const char* fDesign;
};
const char* mDesignOfRace(const tRaceDesign* table, std::int32_t n, std::int32_t race);
template <std::size_t n>
const char* mDesignOfRace(const tRaceDesign (&table)[n], std::int32_t race)
{
    return mDesignOfRace(table, static_cast<std::int32_t>(n), race);
}

// The debrief texts of a defending team: levels 0..4 take fLevel0 + level, any other level fOther.
struct tDebriefTexts {
    std::int32_t fLevel0;
    std::int32_t fOther;
};
std::int32_t mDebriefText(const tDebriefTexts& texts, std::int32_t level);

// The race opening texts in the family's order: races 0, 1, 2, 3, 5, 7, 4, 6 take first, first + 1,
// ... first + 7; any other race none.
std::int32_t mRaceOpeningText(std::int32_t race, std::int32_t first);
// The text announcing a ship of a hull class that became active, from the text of class 3 (first):
// 3 first, 4 or 5 first + 1, 6 first + 3, 7 or 8 first + 4, 9 first + 6, 10 first + 7, 11 first + 8,
// 12 first + 9; any other class none.
std::int32_t mHullClassText(std::int32_t hullClass, std::int32_t first);

// The five designs of the dormant fleet by the race of team 0 (slots 9 to 13 in order).
constexpr std::int32_t kFleetShips = 5;
constexpr std::int32_t kFirstFleetSlot = 9;
const char* const* mFleetDesigns(std::int32_t race);
// Requests the five ships of `designs` for the team on slots 9 to 13 (no extra value, custom id -1).
void mRequestFleet(tTeamInfo& team, const std::type_info& shipClass, const char* const* designs,
                   std::int32_t flags);

// A defending team. Building it counts it (mAddTeam) and draws its start slot 0..2.
class tDefendTeamBase : public tTeamInfo {
public:
    tDefendTeamBase();
    // The framework's start; the first ship of a human team becomes the player's ship.
    void mStart() override;
    // Ships the host supplies from its set-up are not created.
    bool mAddShipFromRecord(const tShipRecord* record) override;
    void mOnDebrief(std::int32_t level) override;
    // The condition's level, its value, the bonus; reward 0, no next mission.
    void mOnFinalReport(tVictoryCondition* victory) override;

    std::int32_t mGetStartSlot() const { return fStartSlot; }

protected:
    virtual tDebriefTexts mDebriefTexts() const = 0;

    std::int32_t fStartSlot = 0;
};

// The victory state of a defending team: five level values, bonus 0, and the own-ship rules.
class tDefendStateBase : public tVictoryState {
public:
    tDefendStateBase(std::int32_t level0, std::int32_t level1, std::int32_t level2, std::int32_t level3,
                     std::int32_t level4);

    // Ships in play whose current owner is team `team` (captured ships count for their captor).
    std::int32_t mCountShipsInPlay(std::int32_t team) const;
    bool mOwnShipsLost() const { return fOwnShipsLost != 0; }

protected:
    // A ship destroyed or captured: when it started in this state's team, the team's ships in play
    // are counted again; with none left the team's ships are all lost, it leaves the count, sees
    // text `text` as a card (none for kNoText) and the counter object's end test runs.
    void mOwnLossRule(const tShipInfo& ship, std::int32_t text);
    // A ship disengaged: when it started in this state's team and that team is human, the team's
    // ships in play are counted again; with none left the team leaves the count, its ship's current
    // owner sees text `text` as a card (none for kNoText) and the end test runs. True then.
    bool mDisengageRule(const tShipInfo& ship, std::int32_t text);
    bool mIsOwnTeam(const tShipInfo& ship) const;
    // Run when a disengagement takes the team out, before the end test rates it.
    virtual void mOnEscaped() {}

    std::int32_t fOwnShipsInPlay = 1;
    std::uint8_t fOwnShipsLost = 0;

private:
    // A team leaves the count once a battle, however often its last ship goes.
    void mLeaveCount();
    std::uint8_t fLeftCount = 0;
};

// The skirmish members' values: a skirmish named by text `nameText` and described by text 1, of
// race mask `raceMask` and the arena races second, ranges 100..0x7FFF and 0..99, number 0x7FFF,
// spec flags 8192.
tMissionSpecValues mSkirmishSpec(std::int32_t nameText, std::int32_t raceMask);
// A team spec whose title is the mission text of index fTitleText, or the spec's own title when
// that is kNoText.
struct tDefendTeamSpec {
    tTeamSpecValues fSpec;
    std::int32_t fTitleText = kNoText;
};
// The players' defending team "Defend Team1": index 0, playable, two players, race mask 0xFFFF, the
// arena side mask, its title the mission text `titleText`.
tDefendTeamSpec mDefendersSpec(const std::type_info& teamClass, std::int32_t titleText);
// A computer team: playable, no players, extra value 1, race mask 0xFFFF, the arena side mask,
// title "Mystery?".
tDefendTeamSpec mComputerTeamSpec(const char* name, std::int32_t index, const std::type_info& teamClass);
// The record filled from `values`, then the team specs.
void mFillDefendSpec(tScript& mission, tMissionSpec& spec, const tMissionSpecValues& values,
                     const tDefendTeamSpec* teams, std::int32_t teamCount);

// Location masks of the family: first mask 63 for variants 0 and 1, 4032 for 2, 0x3F000 for 3,
// 0xFC0000 for 4, 0x3FFFFFF for any other; 4095 and 31.
tLocationMask mDefendLocationMask(std::int32_t variant);

// The mission operations every member fills alike. The relations loaded at the start come from
// mStartRelations (teams 0 and 1: "--" "WD" / "WD" "--" here).
class tDefendMission : public tFirstMapVariant<tScript> {
public:
    void mOnShipAdded(tShipInfo* /*ship*/) override {}
    // G 16, P to T 14.
    void mFillCatalogue(tMapCatalogue& catalogue) override;
    tLocationMask mGetLocationMask(std::int32_t variant) override { return mDefendLocationMask(variant); }
    // The first eight entries of team 0's name index are 2.
    void mFillNameIndex() override;
    void mStartMission() override;
    std::int32_t mGetScriptValue() const override { return 2; }

protected:
    // The relations among the first n teams, row by row (n * n codes).
    virtual void mStartRelations();
    void mLoadTeamRelations(const char* const* codes, std::int32_t n) const;
    // The first eight name-index entries of a team are 2.
    void mNameIndexOfTeam(std::int32_t team);
};

}  // namespace nDefend
