// The two-team arena template: the shapes of the team, state and victory classes of the missions
// built on two team classes (tTeam1, tTeam2), the rules of their losses that several of them share,
// and the mission class's pattern: the first map variant, relations by side from the mission's own
// table and the mission's end check once the battle has started. Each mission binds the shapes to
// its class names and adds its rules: the ship hooks of its teams, the loss handlers and rating of
// its victory states and one mission-wide record with its end check.
#pragma once

#include "ArenaActors.h"
#include "ArenaRecords.h"
#include "FamilyClasses.h"

#include "Script/Script.h"
#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"
#include "Victory/VictoryState.h"

#include <cstdint>
#include <typeinfo>

class tShipInfo;

namespace nArena {

// The end reasons of a team whose own ship was lost, in the missions that end a team by its loss.
constexpr std::int32_t kResultShipDestroyed = 0x20000;
constexpr std::int32_t kResultShipCaptured = 0x40000;
constexpr std::int32_t kResultShipDisengaged = 0x100;

// The three ways a ship is lost.
enum class eLoss { kDestroyed, kCaptured, kDisengaged };

// The team that lost a ship: its current owner for a destroyed or disengaged ship, the team that
// created it for a captured one (whose owner has already changed when the event arrives).
std::int32_t mLosingTeam(const tShipInfo& ship, eLoss loss);
// Whether the team owns a ship in play, over every team's list: a ship it lost to a capture is its
// captor's, one it captured its own.
bool mOwnsShipInPlay(const tTeamInfo& team);
// Whether the roster holds team `index` and that team has no active ship left, over every team's
// list (a captured ship counts for its captor).
bool mHasNoActiveShip(const tTeamRoster& roster, std::int32_t index);

// The debrief of a two-team mission by level: the winner's text for 0 and 1, the loser's for 3 and
// 4, the disconnect text for a team that left (-1) and the draw text for any other level.
constexpr tDebriefTexts mTwoTeamDebrief(std::int32_t winner, std::int32_t loser, std::int32_t left,
                                        std::int32_t draw)
{
    return {winner, draw, loser, left, draw};
}

// A team of the template: registering it enters its base state S, its victory condition is a V
// made for it, and it starts as the framework starts a team.
template <class S, class V>
using tTwoTeamOf = tCreatesVictory<tEntersBaseState<tTeamInfo, S>, V>;

// The same team whose debrief makes the text of kDebrief for its level its standing text.
template <class S, class V, const tDebriefTexts& kDebrief>
class tTwoTeam : public tTwoTeamOf<S, V> {
public:
    void mOnDebrief(std::int32_t level) override { mSetDebrief(*this, kDebrief, level); }
};

// The victory state of the template's conditions (the condition class tCondition): the level
// values 100, 100, 0, 0, 0 and 0 for a team that left. The mission adds the loss handlers and the
// rating.
template <class tCondition>
class tTwoTeamVictoryState : public tChildActorVictoryState<tCondition> {
public:
    tTwoTeamVictoryState() : tChildActorVictoryState<tCondition>(100, 100, 0, 0, 0, 0) {}
};

// Per team index 0..5, a flag of the battle (out, lost its ships); guarded: nothing or false
// outside 0..5.
struct tTeamFlags {
    std::int32_t fFlags[kRecordTeams] = {};

    bool mIsSet(std::int32_t team) const;
    // True when the flag was not set before.
    bool mSet(std::int32_t team);
};

// A victory state (on tBase) whose three loss handlers are one rule, mOnLoss, told the way the
// ship was lost.
template <class tBase>
class tLossVictoryState : public tBase {
public:
    void mOnShipDestroyed(tShipInfo* ship) override { mOnLoss(ship, eLoss::kDestroyed); }
    void mOnShipCaptured(tShipInfo* ship) override { mOnLoss(ship, eLoss::kCaptured); }
    void mOnShipDisengaged(tShipInfo* ship) override { mOnLoss(ship, eLoss::kDisengaged); }

protected:
    virtual void mOnLoss(tShipInfo* ship, eLoss loss) = 0;
};

// The team-left rule of the missions that have one: when the roster still holds the team that
// left, the record's end check judges the teams that stay at once.
template <class tRecord>
void mCheckEndWhenTeamLeft(const tTeamRoster* roster, std::int32_t team, tRecord& record)
{
    if (roster && roster->mGetTeam(team)) {
        record.mCheckEnd();
    }
}

// The mission class of the template, with the mission's constant kScriptValue: the first map
// variant unless the host names another; at the start the framework's start, then the relations by
// side from the mission's table and the mission's end check, so that a battle decided from the
// outset ends at once.
template <std::int32_t kScriptValue>
class tTwoTeamMission : public tFirstMapVariant<tScript> {
public:
    void mOnShipAdded(tShipInfo* /*ship*/) override {}
    void mStartMission() override
    {
        const bool alreadyStarted = mIsStarted();
        tScript::mStartMission();
        if (alreadyStarted || !fRoster) {
            return;
        }
        const tSideRelations relations = mSideRelations();
        fRoster->mLoadRelationsBySide(relations.fCodes, relations.fWidth);
        mCheckEndAtStart();
    }
    std::int32_t mGetScriptValue() const override { return kScriptValue; }

protected:
    virtual tSideRelations mSideRelations() const = 0;
    // The mission record's end check at the start; none by default.
    virtual void mCheckEndAtStart() {}
};

}  // namespace nArena
