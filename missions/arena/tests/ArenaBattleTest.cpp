// The arena deliverables' battles through the headless host: a second battle in one load is
// played, ended and reported like the first; teams at indexes the records cannot hold, or with
// gaps between them, and ship records of a team that does not exist are handled safely; Random
// answers outside the range asked for are drawn again; the monster hunt's vote.
#include "MissionHarness.h"
#include "Session.h"

#include "Codes/Codes.h"
#include "Interface/MissionSetup.h"
#include "Interface/ShipRecord.h"
#include "Interface/TeamRecord.h"
#include "Spec/MissionSpec.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {

struct tTeam {
    std::int32_t fIndex;
    std::int32_t fSide;
    bool fHuman;
    std::int32_t fShips;  // ship records from the host
    std::int32_t fRace = 1;
};

using tResults = std::vector<std::pair<std::int32_t, std::int32_t>>;  // team, end reason
using tRatedResults = std::vector<std::array<std::int32_t, 3>>;       // team, end reason, level

// One deliverable loaded by the host in a scratch folder of its own, battles set up by hand with
// the sides and Random answers each test gives (before the teams, which draw start positions).
class tArenaBattle {
public:
    explicit tArenaBattle(const std::string& deliverable)
    {
        nMissionTest::mEnterScratch("arena-" + deliverable);
        fLoaded = fSession.mLoad(nMissionTest::mPluginPath(deliverable));
        fSpec = fLoaded ? fSession.mMissionSpec() : nullptr;
    }
    ~tArenaBattle() { fSession.mUnload(); }

    // A new battle: operation 0 again from the second on, the set-up, the teams (class of the spec
    // at their index), their ship records, then operation 2 and the confirmations.
    // With `refill`, that team's slot is filled again after the ship records: the host replaces
    // the team, whose ships go with it.
    void mSetUp(const std::vector<tTeam>& teams, const std::vector<std::int32_t>& randomAnswers = {},
                const tTeam* refill = nullptr)
    {
        fMark = fSession.mTranscript().mEntries().size();
        if (fBattles++ > 0) {
            fSession.mCreateScript();
            fSpec = fSession.mGetMissionSpec();
        }
        for (std::int32_t answer : randomAnswers) {
            fSession.mResponder().mQueueRandom(answer);
        }
        tMissionSetup setup;
        for (std::int32_t i = 0; i < kRaceListLength; ++i) {
            setup.fRaceCandidates1[i] = setup.fRaceCandidates2[i] = kTeamRace;
        }
        setup.fChoiceCandidates[0] = kChoiceListEnd;
        setup.fAuthority = 1;
        fSession.mSetup(setup);
        for (const tTeam& team : teams) {
            mAddTeam(team);
        }
        for (const tTeam& team : teams) {
            for (std::int32_t k = 0; k < team.fShips; ++k) {
                tShipRecord record;
                record.fTeamIndex = team.fIndex;
                record.fDesignName = "Lance Destroyer";
                record.fHullClass = 4;
                record.fRecordValue = 85;
                fSession.mAddShip(record);
            }
        }
        if (refill) {
            mAddTeam(*refill);
        }
        fSession.mPrepareStart();
        fSession.mConfirmCreatedShips();
        fSession.mAdvance(1.0);
    }
    void mAddTeam(const tTeam& team)
    {
        tTeamRecord record;
        record.fTeamIndex = team.fIndex;
        record.fRace = team.fRace;
        record.fHuman = team.fHuman ? 1 : 0;
        const std::int32_t spec = team.fIndex < fSpec->fTeamSpecCount ? team.fIndex : 0;
        record.fClassID = fSpec->fTeamSpecs[spec]->fClassKey;
        record.fSide = team.fSide;
        fSession.mAddTeam(record);
    }

    // The ships the host created for a team in this battle, by host identifier.
    std::vector<std::int32_t> mShipsOf(std::int32_t team) const
    {
        std::vector<std::int32_t> ships;
        for (const nHost::tEntry* entry : mSince(nHost::eEntryKind::kCreate)) {
            if (entry->mNumber("team") == team && entry->mNumber("hullClass") != -1) {
                ships.push_back(static_cast<std::int32_t>(entry->mNumber("hostID")));
            }
        }
        return ships;
    }
    void mDestroyAll(std::int32_t team)
    {
        for (std::int32_t ship : mShipsOf(team)) {
            fSession.mDestroyShip(ship);
        }
        fSession.mAdvance(1.0);
    }
    // The result messages of this battle (human teams), by team.
    tResults mResults() const
    {
        tResults results;
        for (const nHost::tEntry* entry : mSince(nHost::eEntryKind::kCmd)) {
            if (entry->fMessage.fCode == kCmdTeamText && entry->fMessage.fA[0] == 2) {
                results.emplace_back(entry->fMessage.fTeam, entry->fMessage.fA[1]);
            }
        }
        return results;
    }
    // The same with each team's level.
    tRatedResults mRatedResults() const
    {
        tRatedResults results;
        for (const nHost::tEntry* entry : mSince(nHost::eEntryKind::kCmd)) {
            if (entry->fMessage.fCode == kCmdTeamText && entry->fMessage.fA[0] == 2) {
                results.push_back({entry->fMessage.fTeam, entry->fMessage.fA[1], entry->fMessage.fA[2]});
            }
        }
        return results;
    }
    std::vector<const nHost::tEntry*> mSince(nHost::eEntryKind kind) const
    {
        std::vector<const nHost::tEntry*> found;
        const auto& all = fSession.mTranscript().mEntries();
        for (std::size_t i = fMark; i < all.size(); ++i) {
            if (all[i].fKind == kind) {
                found.push_back(&all[i]);
            }
        }
        return found;
    }

    nHost::tSession fSession;
    tMissionSpec* fSpec = nullptr;
    bool fLoaded = false;

private:
    std::size_t fMark = 0;
    int fBattles = 0;
};

// Two battles in one load. In the first team 1 loses everything and the human team 0 wins; in the
// second team 0 loses everything: had the first battle's flags stayed, team 1 would count as out
// and team 0 would have won at the start.
TEST(ArenaBattles, ASecondBattleInOneLoadIsPlayedAndReportedLikeTheFirst)
{
    const struct {
        const char* fDeliverable;
        std::int32_t fShips;  // ship records a team brings
    } cases[] = {{"Duel07", 2}, {"Arena05", 2}, {"Arena12", 0}, {"Arena04", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fDeliverable);
        tArenaBattle battle(c.fDeliverable);
        ASSERT_TRUE(battle.fLoaded);
        const std::vector<tTeam> teams = {{0, 0, true, c.fShips}, {1, 1, true, c.fShips}};
        battle.mSetUp(teams);
        EXPECT_EQ(battle.mResults(), tResults{}) << "nobody ends at the start";
        battle.mDestroyAll(1);
        EXPECT_EQ(battle.mResults(), (tResults{{1, 4096}, {0, 8}}));

        battle.mSetUp(teams);
        EXPECT_EQ(battle.mResults(), tResults{}) << "the second battle starts afresh";
        battle.mDestroyAll(0);
        EXPECT_EQ(battle.mResults(), (tResults{{0, 4096}, {1, 8}}));
    }
}

// The two-team missions keep their battle's outcome in records set at load: the first team of a
// battle (or a team created in its slot) starts them afresh. Each case plays two battles in one
// load whose second would end otherwise: the lone ship's record would give the second battle's
// lone ship team no ship, the lone-ship battle's lost flag would end it at once, the hunt's
// monster would count as gone, a brawl's winner would rate as out, a starbase team would stay out.
TEST(ArenaBattles, TheTwoTeamMissionsPlayTheSecondBattleOfALoadAfresh)
{
    struct tPlay {
        double fWait;         // seconds before the losses
        std::int32_t fLoser;  // the team whose ships are all destroyed
        tRatedResults fResults;
    };
    const struct {
        const char* fDeliverable;
        std::vector<tTeam> fTeams;
        tPlay fFirst;
        tPlay fSecond;
    } cases[] = {
        {"Duel01",
         {{0, 0, true, 1}, {1, 1, true, 1}},
         {0.0, 0, {{0, 0x20000, 4}, {1, 8, 0}}},
         {0.0, 0, {{0, 0x20000, 4}, {1, 8, 0}}}},
        {"Arena10",
         {{0, 0, true, 1}, {1, 1, true, 1}},
         {0.0, 0, {{0, 4096, 3}, {1, 8, 1}}},
         {0.0, 0, {{0, 4096, 3}, {1, 8, 1}}}},
        {"Arena09",
         {{0, 0, true, 1}, {6, 3, true, 0}},
         {5.0, 6, {{0, 8, 1}, {6, 4096, 3}}},
         {0.0, 0, {{0, 4096, 3}, {6, 8, 1}}}},
        {"Arena13",
         {{0, 0, true, 0}, {1, 1, true, 0}},
         {0.0, 1, {{1, 0x20000, 3}, {0, 8, 1}}},
         {0.0, 0, {{0, 0x20000, 3}, {1, 8, 1}}}},
        {"Arena11",
         {{0, 0, true, 1}, {1, 1, true, 1}},
         {0.0, 1, {{1, 4096, 3}, {0, 8, 1}}},
         {0.0, 0, {{0, 4096, 3}, {1, 8, 1}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fDeliverable);
        tArenaBattle battle(c.fDeliverable);
        ASSERT_TRUE(battle.fLoaded);
        for (const tPlay& play : {c.fFirst, c.fSecond}) {
            battle.mSetUp(c.fTeams);
            EXPECT_EQ(battle.mRatedResults(), tRatedResults{}) << "nobody ends at the start";
            battle.fSession.mAdvance(play.fWait);
            battle.fSession.mConfirmCreatedShips();  // the monster, five seconds in
            battle.mDestroyAll(play.fLoser);
            EXPECT_EQ(battle.mRatedResults(), play.fResults);
        }
    }
}

// The monster's size by the vote of the teams' sides (A 1, B 2, C 3, averaged with one extra vote
// for B: below 1.5 S, above 2.5 M, else L) and its kind by the Random answer.
TEST(ArenaBattles, TheMonsterHuntVotesTheMonstersSize)
{
    const struct {
        std::vector<std::int32_t> fSides;
        std::int32_t fKind;
        const char* fKey;
    } cases[] = {
        {{0, 1, 2}, 0, "M-RGL"},           // 8 / 4 = 2.0
        {{0}, 1, "M-PXL"},                 // 3 / 2 = 1.5: L, not S
        {{0, 0}, 2, "M-HSS"},              // 4 / 3
        {{2}, 3, "M-HGL"},                 // 5 / 2 = 2.5: L, not M
        {{2, 2}, 4, "M-GWM"},              // 8 / 3
        {{1, 1, 1, 1, 1, 1}, 5, "M-VCL"},  // 14 / 7 = 2.0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fKey);
        tArenaBattle battle("Arena09");
        ASSERT_TRUE(battle.fLoaded);
        std::vector<tTeam> teams;
        for (std::size_t t = 0; t < c.fSides.size(); ++t) {
            teams.push_back({static_cast<std::int32_t>(t), c.fSides[t], t == 0, 1});
        }
        teams.push_back({6, 3, false, 0});
        battle.fSession.mResponder().mQueueRandomFor(0, 5, c.fKind);
        battle.mSetUp(teams);
        battle.fSession.mAdvance(5.0);
        std::vector<std::string> monsters;
        for (const nHost::tEntry* entry : battle.mSince(nHost::eEntryKind::kCreate)) {
            if (entry->mNumber("team") == 6) {
                monsters.push_back(entry->mText("design"));
                EXPECT_EQ(entry->mNumber("customID"), 3);
                EXPECT_EQ(entry->mNumber("startSlot"), 6);
            }
        }
        EXPECT_EQ(monsters, std::vector<std::string>{c.fKey});
    }
}

// Teams 0 and 3 only (a gap at 1 and 2), and a record for team 7, which the free-for-all records
// cannot hold: no team 7 is made and its ship record is ignored. The last-side check still judges
// team 3.
TEST(ArenaBattles, GapsAndTeamsOutsideTheRecordAreSafe)
{
    tArenaBattle battle("Duel07");
    ASSERT_TRUE(battle.fLoaded);
    battle.mSetUp({{0, 0, true, 1}, {3, 1, true, 1}, {7, 2, true, 1}});
    EXPECT_TRUE(battle.mShipsOf(7).empty()) << "no ship for a team that does not exist";
    EXPECT_EQ(battle.mResults(), tResults{}) << "team 3 still stands on another side";
    battle.mDestroyAll(3);
    EXPECT_EQ(battle.mResults(), (tResults{{3, 4096}, {0, 8}}));
}

// A host answer outside the start positions 0..5 never reaches the mission: the framework holds
// it to the bounds asked, so 9 starts the team's ship on slot 5 (the set-up's choice roll of 80
// takes the first choice, without an index pick).
TEST(ArenaBattles, StartPositionsOutsideTheRangeAreHeldToIt)
{
    tArenaBattle battle("Duel07");
    ASSERT_TRUE(battle.fLoaded);
    battle.mSetUp({{0, 0, true, 1}}, {80, 9});
    const auto created = battle.mSince(nHost::eEntryKind::kCreate);
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0]->mNumber("startSlot"), 5);
}

// The host fills team 1's slot again after its ship records: the replaced team goes with its ships,
// and the team in the slot now, without ships, is at level 3 from the start; the records keep
// team indexes only, so nothing refers to the ships that went. Destroying team 0's ships ends
// the battle for it, and a second battle in the same load plays as usual.
TEST(ArenaBattles, ATeamSlotFilledAgainLeavesNothingBehind)
{
    for (const char* deliverable : {"Duel07", "Arena05", "Arena11"}) {
        SCOPED_TRACE(deliverable);
        tArenaBattle battle(deliverable);
        ASSERT_TRUE(battle.fLoaded);
        const std::vector<tTeam> teams = {{0, 0, true, 2}, {1, 1, true, 2}};
        const tTeam again = {1, 1, true, 0};
        battle.mSetUp(teams, {}, &again);
        battle.mDestroyAll(0);
        EXPECT_EQ(battle.mResults(), (tResults{{0, 4096}, {1, 8}}));
        battle.mSetUp(teams);
        battle.mDestroyAll(1);
        EXPECT_EQ(battle.mResults(), (tResults{{1, 4096}, {0, 8}}));
    }
}

// In the starbase games a team record without a race (-2, -1 or 26) gives the team a drawn race
// 0..7; the side's starbase, named by the race of the side's first team, is that race's design
// (the two games' tables differ at 6). Side A's first team is team 0, its starbase team 5
// (Arena14) or 8 (Arena02).
TEST(ArenaBattles, TheStarbaseGamesDrawARaceForATeamWithoutOne)
{
    struct tGame {
        const char* fDeliverable;
        std::vector<tTeam> fOthers;  // besides team 0
        std::int32_t fStarbaseTeam;
        std::array<const char*, 8> fDesigns;
    };
    const std::vector<tGame> games = {
        {"Arena14",
         {{1, 1, true, 1}, {4, 1, false, 0}, {5, 0, false, 0}},
         5,
         {"V-SB", "T-SB", "J-SB", "D-SB", "E-SB", "U-SB", "Q-SB", "Z-SB"}},
        {"Arena02",
         {{1, 1, true, 1}, {8, 2, false, 0}, {9, 3, false, 0}, {10, 4, false, 0}},
         8,
         {"V-SB", "T-SB", "J-SB", "D-SB", "E-SB", "U-SB", "W-SB", "Z-SB"}},
    };
    for (const tGame& game : games) {
        tArenaBattle battle(game.fDeliverable);
        ASSERT_TRUE(battle.fLoaded);
        for (std::int32_t raceless : {-2, -1, 26}) {
            SCOPED_TRACE(std::string(game.fDeliverable) + " race " + std::to_string(raceless));
            std::vector<tTeam> teams = {{0, 0, true, 1, raceless}};
            teams.insert(teams.end(), game.fOthers.begin(), game.fOthers.end());
            battle.mSetUp(teams);
            std::int64_t race = -1;
            std::string starbase;
            for (const nHost::tEntry* entry : battle.mSince(nHost::eEntryKind::kCreate)) {
                if (entry->mNumber("team") == 0) {
                    race = entry->mNumber("race");
                } else if (entry->mNumber("team") == game.fStarbaseTeam) {
                    starbase = entry->mText("design");
                }
            }
            ASSERT_GE(race, 0);
            ASSERT_LT(race, 8);
            EXPECT_EQ(starbase, game.fDesigns[static_cast<std::size_t>(race)]);
        }
    }
}

}  // namespace
