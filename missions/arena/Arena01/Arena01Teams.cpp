// The historical co-operative mission's teams, their states and the escorted ship.
#include "Arena01Teams.h"

#include "Arena01Settings.h"
#include "Arena01Victory.h"
#include "ArenaRecords.h"
#include "FleetBuilder.h"
#include "ScenarioTables.h"
#include "ShipList.h"

#include "ClassRegistry/ClassAllocator.h"
#include "Codes/Codes.h"
#include "Interface/ScriptInterface.h"
#include "Interface/ShipRecord.h"
#include "Team/TeamRoster.h"

#include <cstdio>

// Sets up the teams of the battle and the ship that scenario 5 escorts, then reacts while the
// battle runs. The enemy, allied and prop teams read gArena01Settings again before they create
// ships, and request ships only for scenarios that are on. Timers started on entering the base
// states later send the texts to the human teams. Custom ids tie the two halves together: a ship
// is requested with one, and the event handlers find it by that id in a team's list and pass a win
// or a loss to gBattleOutcome.
REGISTER_CLASS_ALLOCATOR(tHumanTeam);
REGISTER_CLASS_ALLOCATOR(tEnemyTeam);
REGISTER_CLASS_ALLOCATOR(tAlliedTeam);
REGISTER_CLASS_ALLOCATOR(tPropTeam);
REGISTER_CLASS_ALLOCATOR(tFarraech);

using namespace nArena01;

namespace {

constexpr nArena::tDebriefTexts kDebrief = {6, 9, 7, 8, 9};

// One entry of the ship list's designs of a race and class type; false when there is none.
bool drawDesign(std::int32_t race, std::int32_t classType, tShipListEntry& design)
{
    // The list is loaded anew for each draw because the filters narrow it in place; a shared list
    // would keep the race and class of the draw before.
    tShipList list;
    list.mLoad(1, 0);
    list.fShips.mFilterRace({race}, true);
    list.fShips.mFilterClass({classType}, true);
    return list.fShips.mPickRandom(design);
}

// The fleet builders' view of the battle through one enemy block.
class tEnemyBlockBattle : public nFleetBuilder::tFleetBattle {
public:
    // Keeps only a reference, so the team must outlive this object; mCreateShips builds it on the
    // stack for the length of one call.
    explicit tEnemyBlockBattle(tTeamInfo& team) : fTeam(team) {}

    bool mHasAuthority() const override { return gScriptInterface.mHasAuthority(); }
    std::int32_t mTeamIndex() const override { return fTeam.mGetIndex(); }
    std::int32_t mTeamValue(std::int32_t team) const override
    {
        const tTeamRoster* roster = fTeam.mGetRoster();
        // An index outside the roster, an absent team and a team with no ships all count as 0, so
        // the builder can add up a fixed range of teams without asking which are present.
        const tTeamInfo* other =
            roster && team >= 0 && team < tTeamRoster::kSlots ? roster->mGetTeam(team) : nullptr;
        return other && !other->mGetShipList().empty() ? other->mGetTotalBPV() : 0;
    }
    std::int32_t mRandom(std::int32_t lower, std::int32_t upper) override
    {
        const tTeamRoster* roster = fTeam.mGetRoster();
        // Without a roster the lower bound stands in for a draw, which makes the builder's choices
        // fixed: its test for a big ship, 0 < 65, then holds whenever the budget allows one.
        return roster ? roster->mRandom(lower, upper) : lower;
    }
    std::int32_t mGameInfo() override
    {
        const tTeamRoster* roster = fTeam.mGetRoster();
        return roster ? roster->mQueryGameInfo() : 0;
    }
    void mLoadShipList(tShipList& list) override { list.mLoad(1, 0); }
    // The request counts as made only when the result is exactly 1; the builder adds these up but
    // charges its budget either way.
    bool mRequestShip(const tRequestedShip& ship) override { return fTeam.mRequestShips(ship) == 1; }

private:
    tTeamInfo& fTeam;
};

}  // namespace

void nArena01::mTellHumanTeams(const tTeamRoster* roster, const char* text)
{
    if (!roster || !text) {
        return;
    }
    for (std::int32_t team = kFirstHumanTeam; team <= kLastHumanTeam; ++team) {
        roster->mShowTextRaw(team, text, kTextReport, nullptr);
    }
}

// ---- Human teams ----------------------------------------------------------------------------

bool tHumanTeamRules::mAddShipFromRecord(const tShipRecord* record)
{
    if (!record) {
        return false;
    }
    // The start slot is the record's team index, not this team's own index.
    return nArena::mRequestRecordShip(*this, *record,
                                      {.fStartSlot = record->fTeamIndex, .fFlags = kShipFlagsFlagship});
}

void tHumanTeamRules::mOnDebrief(std::int32_t level)
{
    if (fRoster) {
        fRoster->mSetTeamText(mGetIndex(), nArena::mDebriefText(kDebrief, level));
    }
}

// ---- Enemy blocks ---------------------------------------------------------------------------

void tEnemyTeamRules::mCreateShips()
{
    // Must come before the scenario tests, which read the mask just loaded. If the directory is
    // not found the earlier values stay, and with none read yet the mask is 0 and no fleet is
    // built.
    gArena01Settings->mReload();
    tEnemyBlockBattle battle(*this);
    // Scenarios are not exclusive: with 1 and 3 on, this block runs both builders in that order.
    // The builders keep budgets in a record shared by the blocks, so block 6 has to come through
    // here before the others.
    for (std::int32_t scenario = 1; scenario <= kScenarioCount; ++scenario) {
        if (gArena01Settings->mIsScenarioOn(scenario)) {
            nFleetBuilder::mBuildScenarioFleet(scenario, battle, gArena01Settings->mGetMultiplier(),
                                               gArena01Settings->mGetEra());
        }
    }
}

void tEnemyTeamBaseState::mOnEnter()
{
    mRequestTimer(kTimerKindDefault, kBriefingTimer, 3.0f);
}

std::string tEnemyTeamBaseState::mBriefingText(std::int32_t scenario)
{
    // Scenario n has its title at index n - 1; a number outside the range takes the first title
    // instead of reading past the table.
    const tScenarioTitle& title =
        kScenarioTitles[scenario >= 1 && scenario <= kScenarioCount ? scenario - 1 : 0];
    char text[kMaxBriefing + 1];
    const char* level = LevelName(gArena01Settings->mGetLevel());
    char difficulty[160];
    // Scenario 2 brings one fixed battleship whatever the multiplier, so its text takes only the
    // level. The two formats expect different arguments: a number and a string here below, a lone
    // string for scenario 2.
    if (scenario == 2) {
        std::snprintf(difficulty, sizeof difficulty, kBriefingDifficultyNoRate, level);
    } else {
        std::snprintf(difficulty, sizeof difficulty, kBriefingDifficulty,
                      static_cast<double>(gArena01Settings->mGetMultiplier()), level);
    }
    char mission[96];
    std::snprintf(mission, sizeof mission, kBriefingMission, title.fBriefing);
    char era[64];
    std::snprintf(era, sizeof era, kBriefingEra, EraName(gArena01Settings->mGetEra()));
    // A text longer than the limit is cut there.
    std::snprintf(text, sizeof text, "%s\n%s%s%s", kBriefingHeader, mission, difficulty, era);
    // The return type is std::string, so the characters are copied out before the local buffer
    // goes away.
    return text;
}

// Sends one message for each scenario that is on. The timer id is not looked at, so a further
// timer in this state would show the briefing again.
void tEnemyTeamBaseState::mOnTimer(std::int32_t /*timerID*/)
{
    for (std::int32_t scenario = 1; scenario <= kScenarioCount; ++scenario) {
        if (gArena01Settings->mIsScenarioOn(scenario)) {
            mTellHumanTeams(fRoster, mBriefingText(scenario).c_str());
        }
    }
}

void tEnemyTeamBaseState::mOnAuthorityGranted()
{
    // mCheck does nothing on a side without authority, so a side that has just gained it must
    // count the ships for itself now.
    gBattleOutcome->mCheck();
}

// ---- Allied team ----------------------------------------------------------------------------

void tAlliedTeamRules::mCreateShips()
{
    gArena01Settings->mReload();
    // Tested separately, not as alternatives: with both scenarios on, both ships are requested,
    // and their start slots and custom ids differ so that they can be told apart.
    if (gArena01Settings->mIsScenarioOn(5)) {
        mRequestEscortedShip();
    }
    if (gArena01Settings->mIsScenarioOn(6)) {
        mRequestAlliedBase();
    }
}

void tAlliedTeamRules::mRequestEscortedShip()
{
    // Without a roster the value is 0, which picks W-CVA1, as 1 does; 2 and above pick W-CVA2.
    const std::int32_t gameInfo = fRoster ? fRoster->mQueryGameInfo() : 0;
    // fClass asks for tFarraech, whose rules and state give this ship its course and messages. The
    // custom id must stay kEscortedShipID, since mEscortedShip and the prop team's end rules look
    // for it.
    mRequestShips({.fClass = &typeid(tFarraech),
                   .fDesign = gameInfo > 1 ? "W-CVA2" : "W-CVA1",
                   .fStartSlot = 12,
                   .fCustomID = kEscortedShipID,
                   .fName = "KSV-1970 Farreach",
                   .fFlags = kShipFlagLead});
}

void tAlliedTeamRules::mRequestAlliedBase()
{
    // The base takes its race from team 0 alone, whatever the other human teams fly; without that
    // team none is requested.
    const tTeamInfo* first = fRoster ? fRoster->mGetTeam(kFirstHumanTeam) : nullptr;
    if (!first) {
        return;
    }
    const std::int32_t race = first->mGetRace();
    tShipList list;
    list.mLoad(1, 0);
    // Races 0 to 7 have bases of their own; for any other race nothing is kept.
    list.fShips.mFilterRace(
        race >= 0 && race <= 7 ? std::vector<std::int32_t>{race} : std::vector<std::int32_t>{}, true);
    switch (gArena01Settings->mGetEra()) {
    case 0: list.fShips.mFilterClass({14}, true); break;
    case 1: list.fShips.mFilterClass({14, 15}, true); break;
    default: list.fShips.mFilterClass({}, true); break;
    }
    tShipListEntry base;
    // When the filters leave nothing to pick from, the scenario goes on without a base.
    if (list.fShips.mPickRandom(base)) {
        mRequestShips({.fDesign = base.fKey.c_str(),
                       .fStartSlot = 13,
                       .fCustomID = kAlliedBaseID,
                       .fFlags = kShipFlagsFleet});
    }
}

void tAlliedTeamBaseState::mOnEnter()
{
    mRequestTimer(kTimerKindOnce, 0, 1.5f);
}

void tAlliedTeamBaseState::mOnTimer(std::int32_t /*timerID*/)
{
    for (std::int32_t scenario = 1; scenario <= kScenarioCount; ++scenario) {
        // A null entry marks a scenario that has no radio message; it must be skipped before the
        // text is sent.
        if (gArena01Settings->mIsScenarioOn(scenario) && kRadioTexts[scenario - 1]) {
            mTellHumanTeams(fRoster, kRadioTexts[scenario - 1]);
        }
    }
}

// ---- Prop team ------------------------------------------------------------------------------

void tPropTeamRules::mCreateShips()
{
    gArena01Settings->mReload();
    mPlaceProps();
}

void tPropTeamRules::mPlaceProps()
{
    auto place = [this](const tProp& prop) {
        // Declared outside the branches so that the key's characters, passed on as a plain
        // pointer, stay valid until request returns.
        tShipListEntry design;
        const auto request = [this, &prop](const char* model) {
            mRequestShips({.fDesign = model,
                           .fStartSlot = prop.fStartSlot,
                           .fCustomID = prop.fCustomID,
                           .fFlags = kShipFlagsFleet});
        };
        // A fixed model takes precedence over the race and class to draw from. If the draw finds
        // no design, this prop is left out and the rest are still placed.
        if (prop.fModel) {
            request(prop.fModel);
        } else if (drawDesign(prop.fDrawRace, prop.fDrawClass, design)) {
            request(design.fKey.c_str());
        }
    };
    for (std::int32_t scenario = 1; scenario <= kScenarioCount; ++scenario) {
        if (!gArena01Settings->mIsScenarioOn(scenario)) {
            continue;
        }
        if (scenario == 1) {
            // Scenario 1 leaves its props to chance: 2 places the first of its table, 5 places the
            // second and third, and any other value places nothing. Without a roster the 0 used
            // here also places nothing.
            const std::int32_t draw = fRoster ? fRoster->mRandom(0, 5) : 0;
            if (draw == 2) {
                place(kRandomSkirmishProps[0]);
            } else if (draw == 5) {
                place(kRandomSkirmishProps[1]);
                place(kRandomSkirmishProps[2]);
            }
            continue;
        }
        for (const tProp& prop : kScenarioProps) {
            if (prop.fScenario == scenario) {
                place(prop);
            }
        }
    }
}

// Sorts the destroyed ship by custom id: the escorted ship or the allied base loses the battle,
// the two marked enemy ships win it, and other ships are left to the regular count of both sides.
void tPropTeamBaseState::mOnShipDestroyed(tShipInfo* ship)
{
    if (!ship || !fRoster) {
        return;
    }
    const tTeamInfo* allied = fRoster->mGetTeam(kAlliedTeam);
    const tTeamInfo* block = fRoster->mGetTeam(kEnemyBlock1);
    switch (ship->mGetCustomID()) {
    case kEscortedShipID:
        // Only the message depends on the allied team still listing the ship; the loss below is
        // declared in either case.
        if (allied && allied->mFindShipByCustomID(kEscortedShipID)) {
            mTellHumanTeams(fRoster, kEscortDestroyed);
        }
        gBattleOutcome->mLose();
        break;
    case kAlliedBaseID:
        if (allied && allied->mFindShipByCustomID(kAlliedBaseID)) {
            mTellHumanTeams(fRoster, kBaseDestroyed);
        }
        gBattleOutcome->mLose();
        break;
    case kDorsmaBattleshipID:
    case kHideAwayBaseID:
        // Here the list test guards the result itself: the win counts only when block 6 lists a
        // ship with this id. Neither of the other enemy blocks' lists nor the owner is consulted.
        if (block && block->mFindShipByCustomID(ship->mGetCustomID())) {
            gBattleOutcome->mWin();
        }
        break;
    default: break;
    }
}

void tPropTeamBaseState::mOnShipDisengaged(tShipInfo* ship)
{
    // Disengaging matters only for the escorted ship, for which leaving the battle is the goal;
    // any other ship's departure is ignored here.
    if (!ship || !fRoster || ship->mGetCustomID() != kEscortedShipID) {
        return;
    }
    const tTeamInfo* allied = fRoster->mGetTeam(kAlliedTeam);
    if (allied && allied->mFindShipByCustomID(kEscortedShipID)) {
        mTellHumanTeams(fRoster, kEscortEscaped);
    }
    gBattleOutcome->mWin();
}

// ---- The escorted ship ----------------------------------------------------------------------

void tFarraechRules::mOnStart()
{
    gArena01Settings->mReload();
    mMoveAtSpeed(20.0f, 13, 2, eCourse::kReverse);
    // mOnShipArrived in the base state answers this event and gives the ship its next order.
    mSubscribe(kEvShipArrived);
    mSetStores1(2, 1, 10);
    // The first stores are set in every era; eras 1 and 2 each set one more kind, while 0 and 3
    // keep just the first.
    if (gArena01Settings->mGetEra() == 1) {
        mSetStores1(1, 4, 150);
    } else if (gArena01Settings->mGetEra() == 2) {
        mSetStores1(1, 8, 150);
    }
}

tShipInfo* tFarraechBaseState::mEscortedShip() const
{
    // Looked up on each call instead of being kept, so a ship that has left the list gives null
    // and the callers stop, with no stale pointer to follow.
    const tTeamInfo* allied = fRoster ? fRoster->mGetTeam(kAlliedTeam) : nullptr;
    return allied ? allied->mFindShipByCustomID(kEscortedShipID) : nullptr;
}

void tFarraechBaseState::mOnEnter()
{
    mRequestTimer(kTimerKindOnce, 0, 2.0f);
}

void tFarraechBaseState::mOnTimer(std::int32_t timerID)
{
    tShipInfo* ship = mEscortedShip();
    if (!ship) {
        return;
    }
    if (timerID == 0) {
        ship->mSendValue8000(9);
    }
    ship->mSetStatus(kShipInternalTaken, eSwitch::kOn);
    // The same cell as in mOnStart, ordered again after the status change.
    ship->mMoveTo(13, 2);
    mTellHumanTeams(fRoster, kEscortCall);
}

void tFarraechBaseState::mOnShipArrived(tShipInfo* /*ship*/)
{
    // The arriving ship passed in is ignored; the orders go to the ship found by custom id.
    tShipInfo* ship = mEscortedShip();
    if (!ship) {
        return;
    }
    ship->mSendValue8000(20);
    // This order only starts the way out. The win comes later, when the prop team's state sees the
    // ship disengage.
    ship->mOrder2(1, 10);
    mTellHumanTeams(fRoster, kEscortHeadingOut);
}
