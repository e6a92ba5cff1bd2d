// Team 0's victory on story template B: after every loss the condition recounts what each side
// still owns in play, and it ends team 0's mission with a result code; the level comes from the
// flags it has collected. Each deliverable declares its own tBaseVictory and tBaseVictoryState on
// these two templates, with its outcome (counts and flags; its namespace also holds the level
// rule, `std::int32_t mRateResult(const tOutcome&)`) and its handlers:
//
//   class tBaseVictory final : public nStoryB::tStoryBVictory<tBaseVictoryState> {...};
//   class tBaseVictoryState final : public nStoryB::tStoryBVictoryState<tBaseVictory, tOutcome> {...};
#pragma once

#include "FamilyClasses.h"
#include "StoryBMission.h"
#include "StoryBTables.h"
#include "StoryCommon.h"

#include "Ship/ShipInfo.h"
#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"
#include "Victory/VictoryCondition.h"
#include "Victory/VictoryState.h"

#include <cstdint>

namespace nStoryB {

constexpr std::int32_t kPlayerTeam = 0;

// Team 0's end reasons: won, lost or withdrawn, its last ship lost.
constexpr std::int32_t kEndWon = 8;
constexpr std::int32_t kEndLost = 0x1000;
constexpr std::int32_t kEndOwnShipsGone = 0x20000;

// The ships in play, over every team's list, that a team owns now (a captured ship counts for its
// captor); 0 for a team that does not exist.
std::int32_t mCountTeamShips(const tTeamRoster* roster, std::int32_t team);

// The condition: its one state, entered when it is registered and never left.
template <class tState>
class tStoryBVictory : public tVictoryCondition {
public:
    using tVictoryCondition::tVictoryCondition;

    void mOnRegistered() override { EnterNewState<tState>(*this); }
};

// The state: the mission's outcome (counts start at 1, so that a count not yet taken never reads
// as beaten; flags at 0), the level values of the mission's tables and the level rule.
template <class tVictory, class tOutcome>
class tStoryBVictoryState : public tChildActorVictoryState<tVictory> {
public:
    // The level values of the mission's tables (the state knows its roster from its construction).
    tStoryBVictoryState() : tChildActorVictoryState<tVictory>(0, 0, 0, 0, 0, 0)
    {
        const tStoryBTables& tables = mTables(this->fRoster);
        for (std::int32_t level = 0; level < tVictoryState::kLevels; ++level) {
            this->fLevelValues[level] = tables.fLevelValues[level];
        }
    }

    // The level 0..4 of the mission's rule for the outcome; the team is not used.
    std::int32_t mGetResult(std::int32_t /*team*/) override { return mRateResult(fOutcome); }
    // A ship destroyed or captured goes to the mission's rule of a lost ship.
    void mOnShipDestroyed(tShipInfo* ship) override
    {
        if (ship) {
            mOnShipLost(*ship, nStory::kLossDestroyed);
        }
    }
    void mOnShipCaptured(tShipInfo* ship) override
    {
        if (ship) {
            mOnShipLost(*ship, nStory::kLossCaptured);
        }
    }

    const tOutcome& mOutcome() const { return fOutcome; }

protected:
    // The mission's rule of a ship destroyed or captured (kind), whichever team it started in.
    virtual void mOnShipLost(tShipInfo& ship, nStory::eLossKind kind) = 0;

    std::int32_t mCountTeamShips(std::int32_t team) const
    {
        return nStoryB::mCountTeamShips(this->fRoster, team);
    }
    void mEnd(std::int32_t endReason) const { nStory::mEndPlayerTeam(this->fRoster, endReason); }

    // The rules every mission shares, on the outcome's fields of the same names:
    // team 0's ships recounted; true when it owns none in play.
    bool mOwnShipsGone()
    {
        fOutcome.fOwnShipsLeft = mCountTeamShips(kPlayerTeam);
        return fOutcome.fOwnShipsLeft < 1;
    }
    // A team-0 ship lost: once team 0 owns none in play, the own-loss flag and its end.
    void mOnOwnShipLost()
    {
        if (mOwnShipsGone()) {
            fOutcome.fOwnLost = true;
            mEnd(kEndOwnShipsGone);
        }
    }
    // The enemy team's ships recounted; true when it owns none in play.
    bool mEnemyShipsGone(std::int32_t enemyTeam)
    {
        fOutcome.fEnemyShipsLeft = mCountTeamShips(enemyTeam);
        return fOutcome.fEnemyShipsLeft < 1;
    }
    // A ship destroyed or captured: of the enemy team, true (and fEnemyGone) once that team owns
    // none in play, for the mission's rule of the enemy beaten; of team 0, the own-loss rule.
    bool mEnemyBeatenByLoss(const tShipInfo& ship, std::int32_t enemyTeam)
    {
        if (ship.mGetStartTeam() == enemyTeam) {
            if (mEnemyShipsGone(enemyTeam)) {
                fOutcome.fEnemyGone = true;
                return true;
            }
        } else if (ship.mGetStartTeam() == kPlayerTeam) {
            mOnOwnShipLost();
        }
        return false;
    }

    tOutcome fOutcome;
};

}  // namespace nStoryB
