// Sortie01 and Sortie02 through the headless host: what they describe to the host, the statistics
// report of a whole battle, the awards for human losses, the terrain of the variant played, a
// battle decided at its start, captures the recorder must not take at face value, a team the host
// replaces and a second battle in the same load (the default random battle is every deliverable's
// lifecycle test).
#include "MissionHarness.h"

#include "Codes/Codes.h"
#include "Spec/MissionSpec.h"
#include "Spec/Strength.h"
#include "Spec/TeamSpec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace nMissionTest;
using nHost::eEntryKind;
using nHost::tBattle;

namespace {

// Runs the mission plugins in the test host and checks what comes out: the statistics text, the
// per-team outcomes and the transcript of commands. Scripted tests go through mPlay, which hands
// all three back in one tPlayed. Tests that need several battles in one load, or a step the script
// lacks, hold a tSession themselves and read the report by file name after unloading. Ship checks
// cut one section out of the report and compare it by position, so a line added to the report
// shifts the expected indices. Team indices alternate sides throughout: 0, 2 and 4 attack, 1, 3
// and 5 defend.
const char* const kSortie01Report = "Sortie01_Mission_Statistics.txt";

// The section of one ship: from its label line to the next ship's label or the end.
std::vector<std::string> mShipSection(const std::string& report, const std::string& label)
{
    const std::vector<std::string> lines = mLines(report);
    std::vector<std::string> section;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A search that may only match at position 0 is a prefix test. The " - " after the label
        // keeps "Attacker1Ship1" from also matching a line for "Attacker1Ship10".
        if (lines[i].rfind(" " + label + " - ", 0) != 0) {
            continue;
        }
        section.push_back(lines[i]);
        // A label line has one leading space and its details have at least two, so the next label
        // or a blank line ends the section. The bound is tested before the line is read, which
        // lets the last section run to the end of the report.
        for (++i; i < lines.size() && lines[i].rfind("  ", 0) == 0; ++i) {
            section.push_back(lines[i]);
        }
        break;
    }
    // A label that is not in the report gives an empty section, so callers assert the size before
    // they index into it.
    return section;
}

// Puts a detail at the 18-column indent of the ship sections. Callers compare whole lines, so a
// changed indent fails just as a changed value does.
std::string mField(const std::string& text)
{
    return std::string(18, ' ') + text;
}

// Attacker1 alone with one ship: the defenders have nothing in play at the start.
const char* const kLoneAttacker = "limit 30\n"
                                  "answer random 50 50\n"
                                  "team 0 race 0 human\n"
                                  "ship 0 design \"Sabre Destroyer\" name \"Lone\"\n";

}  // namespace

TEST(SortieReport, CampaignVictorySideAndTeamSectionsShowTheSetUpAndTheOutcome)
{
    // One scenario serves this test and the next, each under its own run label. It leaves every
    // defending team without ships, which the side and team sections below must agree on.
    const tPlayed played = mPlay("Sortie01", mScenarioFile(MISSION_SCENARIO_DIR "/attackers-win.scn"), 1,
                                 "report-sections", kSortie01Report);
    ASSERT_EQ(played.fOutcome, tBattle::eOutcome::kEnded);
    // Cuts the report just before the ship section, whose heading is matched together with the
    // rule above it. If the heading is missing, find gives npos, the whole report is kept and the
    // comparison below fails.
    const std::string head = played.fReport.substr(0, played.fReport.find("-------------------------------\n"
                                                                          "           SHIP STATS"));
    // The text is compared byte for byte, uneven spacing included. All three attacking teams show
    // the same bonus of 734, because the award goes to the side and not to the team that scored.
    EXPECT_EQ(head, "***********************************************\n"
                    "*  MISSION STATISTICS for Sortie01  *\n"
                    "***********************************************\n"
                    "\n"
                    "-------------------------------\n"
                    "        CAMPAIGN STATS\n"
                    "-------------------------------\n"
                    "\n"
                    " Mission Date - Day:           45\n"
                    "                Year:          2267\n"
                    "                Campaign Year: 2268\n"
                    "                Campaign Era : Late Era\n"
                    "\n"
                    " Mission Map - Terrain: kTerrainNebula2, kPlanetAnyPlanet, kBaseAnyBase\n"
                    "               Location: 7\n"
                    "               System: 4\n"
                    "\n"
                    " Player Rank - 3\n"
                    "\n"
                    " Difficulty Level - Commodore\n"
                    "\n"
                    "-------------------------------\n"
                    "    VICTORY CONDITION STATS\n"
                    "-------------------------------\n"
                    "\n"
                    "No special victory conditions\n"
                    "\n"
                    "-------------------------------\n"
                    "           SIDE STATS\n"
                    "-------------------------------\n"
                    "\n"
                    " Attacker Side - Teams Left: 3\n"
                    "                  Primary Objective: Complete\n"
                    "                  Secondary Objective: Failed\n"
                    "\n"
                    " Defender Side - Teams Left: 0\n"
                    "                  Primary Objective: Failed\n"
                    "                  Secondary Objective: Failed\n"
                    "\n"
                    "-------------------------------\n"
                    "           TEAM STATS\n"
                    "-------------------------------\n"
                    "\n"
                    " Attacker1 Team - Ships Remaining: 3\n"
                    "                  Bonus Prestige Awarded - 734\n"
                    "                  Medal Awarded: None\n"
                    "\n"
                    " Defender1 Team - Ships Remaining: 0\n"
                    "                  Bonus Prestige Awarded - 0\n"
                    "                  Medal Awarded: None\n"
                    "\n"
                    " Attacker2 Team - Ships Remaining: 2\n"
                    "                  Bonus Prestige Awarded - 734\n"
                    "                  Medal Awarded: None\n"
                    "\n"
                    " Defender2 Team - Ships Remaining: 0\n"
                    "                  Bonus Prestige Awarded - 0\n"
                    "                  Medal Awarded: None\n"
                    "\n"
                    " Attacker3 Team - Ships Remaining: 2\n"
                    "                  Bonus Prestige Awarded - 734\n"
                    "                  Medal Awarded: None\n"
                    "\n"
                    " Defender3 Team - Ships Remaining: 0\n"
                    "                  Bonus Prestige Awarded - 0\n"
                    "                  Medal Awarded: None\n");
    // The closing text is 18 characters long: two line breaks, a space and the 15 characters of
    // the sentence.
    EXPECT_EQ(played.fReport.substr(played.fReport.size() - 18), "\n\n End of results.");

    // Every team is rated from the objectives alone: the attackers 1, the defenders 4.
    for (std::int32_t team = 0; team < 6; ++team) {
        const auto found = played.fOutcomes.find(team);
        // The iterator is dereferenced right after this, so a missing team has to stop the test
        // here.
        ASSERT_NE(found, played.fOutcomes.end()) << "team " << team;
        EXPECT_TRUE(found->second.fHasFinal) << "team " << team;
        EXPECT_EQ(found->second.fFinalLevel, team % 2 == 0 ? 1 : 4) << "team " << team;
    }
}

TEST(SortieReport, ShipSectionsFollowEachShipsFateAndWorth)
{
    const tPlayed played = mPlay("Sortie01", mScenarioFile(MISSION_SCENARIO_DIR "/attackers-win.scn"), 1,
                                 "report-ships", kSortie01Report);
    // One ship for each fate: untouched, destroyed, captured and disengaged. The expected details
    // start at the section's second line, because the first is the label line that mShipSection
    // has already matched.
    struct tCase {
        const char* fLabel;
        std::vector<std::string> fLines;  // lines 2 to 13 of the section
    };
    // Each defender's worth is one below the exact product, since the single-precision result
    // falls just short and the fraction is dropped: 119 for 120, 329 for 330 and 29 for 30.
    // Rounding to nearest in the mission would break all three.
    const tCase cases[] = {
        {"Attacker1Ship1",
         {"Race:  Velmari", "Hull Class: WarDestroyer", "Ship Class: Resolute", "BPV: 120",
          "Originally controlled by: Human", "Internal damage taken: False", "Start Damage: 12.5%",
          "End Damage  : 12.5%", "Bonus Prestige Worth : 0", "Originally owned by: Attacker1 Team",
          "Owned at the end of the mission by: Attacker1 Team", "Ship Status: Ship Created"}},
        // 100 % of 120 in single precision: 119.
        {"Defender1Ship1",
         {"Race:  Trevask", "Hull Class: WarDestroyer", "Ship Class: Vanguard Light Cruiser 1", "BPV: 120",
          "Originally controlled by: AI", "Internal damage taken: False", "Start Damage: 0%",
          "End Damage  : 0%", "Bonus Prestige Worth : 119", "Originally owned by: Defender1 Team",
          "Owned at the end of the mission by: Defender1 Team", "Ship Status: Ship Destroyed"}},
        // Captured: 200 % of 165, and it ends with its captor.
        {"Defender2Ship1",
         {"Race:  Trevask", "Hull Class: NewHeavyCruiser", "Ship Class: Citadel New Heavy Cruiser 5",
          "BPV: 165", "Originally controlled by: AI", "Internal damage taken: False", "Start Damage: 0%",
          "End Damage  : 0%", "Bonus Prestige Worth : 329", "Originally owned by: Defender2 Team",
          "Owned at the end of the mission by: Attacker1 Team", "Ship Status: Ship Captured"}},
        // Disengaged: 25 % of 120.
        {"Defender3Ship1",
         {"Race:  Trevask", "Hull Class: WarDestroyer", "Ship Class: Vanguard Light Cruiser 9", "BPV: 120",
          "Originally controlled by: AI", "Internal damage taken: False", "Start Damage: 0%",
          "End Damage  : 0%", "Bonus Prestige Worth : 29", "Originally owned by: Defender3 Team",
          "Owned at the end of the mission by: Defender3 Team", "Ship Status: Ship Disengaged"}},
    };
    for (const tCase& c : cases) {
        const std::vector<std::string> section = mShipSection(played.fReport, c.fLabel);
        // The twelve details sit at indices 1 to 12, so a section this long makes every access in
        // the loop below valid.
        ASSERT_GT(section.size(), 13u) << c.fLabel;
        for (std::size_t i = 0; i < c.fLines.size(); ++i) {
            // Entry i is compared with section line i + 1, as index 0 holds the label. The message
            // counts lines from 1 and therefore prints i + 2.
            EXPECT_EQ(section[i + 1], mField(c.fLines[i])) << c.fLabel << " line " << i + 2;
        }
    }

    // The captain's rank as the host answered it at the start.
    const std::vector<std::string> lead = mShipSection(played.fReport, "Attacker1Ship1");
    ASSERT_GT(lead.size(), 22u);
    // The indices are fixed offsets into the section: the rank heading at 14 and the captain seven
    // lines below it. The heading's trailing spaces are part of the expected text.
    EXPECT_EQ(lead[14], std::string(20, ' ') + "Officer Ranks:at Start -             ");
    EXPECT_EQ(lead[21], std::string(52, ' ') + "The Captain:            Legendary");

    // The stores Defender1's first ship reported at the start: three transporter bombs at most.
    const std::vector<std::string> mirror = mShipSection(played.fReport, "Defender1Ship1");
    // The bomb count is found in steps: first the "Maximum value" heading, then the first bomb
    // line after it, then the line below that. Starting the second search at the first result
    // keeps it from stopping at a bomb line that comes before the heading.
    const auto maximum = std::find_if(mirror.begin(), mirror.end(), [](const std::string& line) {
        return line.find("Maximum value -") != std::string::npos;
    });
    const auto bombs = std::find_if(maximum, mirror.end(), [](const std::string& line) {
        return line.find("Transporter Bombs -") != std::string::npos;
    });
    // If the first search fails, the second runs over an empty range and also gives the end, so
    // this one check covers both. The second half makes sure there is a line after the bomb line
    // to read.
    ASSERT_TRUE(bombs != mirror.end() && bombs + 1 != mirror.end());
    EXPECT_EQ(*(bombs + 1), std::string(99, ' ') + "Standard type -   3");
}

// What the two deliverables describe to the host: the spec record and its six team specs, the
// location mask of every variant and the catalogue letters of the start positions.
TEST(SortieDescribe, BothDeliverablesDescribeTheCampaignMapPatrol)
{
    // The two missions differ only in these columns; every other expected value below is shared,
    // so a change to one mission's description has to be made in both.
    const struct {
        const char* fName;
        std::uint32_t fMetaMask2;
        std::int32_t fSpecCode;
    } deliverables[] = {{"Sortie01", 2050, 1}, {"Sortie02", 5, 0}};
    // Rows are in team index order, since the loop below uses t for both this table and the spec.
    // The factor range drops by 0.1 with each pair of teams, and Attacker1's side mask 0x60000 is
    // the union of the 0x20000 and 0x40000 the other teams use.
    const struct {
        const char* fName;
        std::int32_t fCount;
        float fExtra;
        std::int32_t fSideMask;
        float fLowFactor, fHighFactor;
    } teams[] = {
        {"Attacker1Team", 2, 0.0f, 0x60000, 0.7f, 1.0f}, {"Defender1Team", 3, 1.0f, 0x20000, 0.7f, 1.0f},
        {"Attacker2Team", 1, 1.0f, 0x40000, 0.6f, 0.9f}, {"Defender2Team", 1, 1.0f, 0x20000, 0.6f, 0.9f},
        {"Attacker3Team", 1, 1.0f, 0x40000, 0.5f, 0.8f}, {"Defender3Team", 1, 1.0f, 0x20000, 0.5f, 0.8f},
    };
    for (const auto& deliverable : deliverables) {
        SCOPED_TRACE(deliverable.fName);
        mEnterScratch(std::string("describe-") + deliverable.fName);
        nHost::tSession session;
        ASSERT_TRUE(session.mLoad(mPluginPath(deliverable.fName))) << session.mError();
        const tMissionSpec* loaded = session.mMissionSpec();
        // The spec is handed out as a pointer and dereferenced on the next line. A failed
        // assertion leaves the whole test, so a fault in Sortie01 also skips the checks of
        // Sortie02.
        ASSERT_NE(loaded, nullptr);
        const tMissionSpec& spec = *loaded;
        EXPECT_EQ(spec.fMissionName.mStr(), deliverable.fName);
        EXPECT_EQ(spec.fBriefing.mStr(), "");
        EXPECT_EQ(spec.fMissionKind, 0);
        EXPECT_EQ(spec.fRaceMask, 0xffff);
        EXPECT_EQ(spec.fRaceMask2, 0xffff);
        EXPECT_EQ(spec.fLocationSpec.fMetaMask1, 0u);
        EXPECT_EQ(spec.fLocationSpec.fMetaMask2, deliverable.fMetaMask2);
        EXPECT_EQ(spec.fLocationSpec.fMetaMask3, 63u);
        EXPECT_EQ(spec.fNumber1, 3);
        EXPECT_EQ(spec.fRange1Low, 0);
        EXPECT_EQ(spec.fRange1High, 0x7fff);
        EXPECT_EQ(spec.fRange2Low, 0);
        EXPECT_EQ(spec.fRange2High, 1000);
        EXPECT_EQ(spec.fNumber2, 3);
        EXPECT_EQ(spec.fSpecFlags, 0x2000);
        EXPECT_EQ(spec.fSpecCode, deliverable.fSpecCode);

        // Guards the indexing of the team specs in the loop that follows.
        ASSERT_EQ(spec.fTeamSpecCount, 6);
        for (std::int32_t t = 0; t < 6; ++t) {
            SCOPED_TRACE("team " + std::to_string(t));
            const tTeamSpec& team = *spec.fTeamSpecs[t];
            EXPECT_EQ(team.fTeamName.mStr(), teams[t].fName);
            EXPECT_EQ(team.fTeamIndex, t);
            EXPECT_EQ(team.fFactor, 1.0f);
            EXPECT_EQ(team.fPlayable, 1);
            EXPECT_EQ(team.fTeamCountValue, teams[t].fCount);
            EXPECT_EQ(team.fTeamExtraValue, teams[t].fExtra);
            EXPECT_EQ(team.fTeamRaceMask, 0xffff);
            EXPECT_EQ(team.fSideMask, teams[t].fSideMask);
            EXPECT_EQ(team.fSpareValue, -1);
            EXPECT_EQ(team.fTitleText.mStr(), "Patrol");
            // The attackers' briefing names the enemy as team 2, the defenders' as team 1.
            const char* enemy = t % 2 == 0 ? "[TEAM2_RACE_PLURAL]" : "[TEAM1_RACE_PLURAL]";
            // There are 18 text slots, but only the first 16 are filled, as many as the race mask
            // 0xffff has bits. The last two must stay empty.
            for (std::int32_t r = 0; r < 18; ++r) {
                const std::string text = team.fTeamRaceTexts[r].mStr();
                if (r < 16) {
                    EXPECT_NE(text.find(enemy), std::string::npos) << "race " << r;
                } else {
                    EXPECT_EQ(text, "") << "race " << r;
                }
            }
            // The count is asserted first because the loop reads exactly three entries.
            ASSERT_EQ(team.fStrength.fShipCount, 3u);
            for (std::size_t k = 0; k < 3; ++k) {
                const tShipStrength& strength = team.fStrength.fShips[k];
                EXPECT_EQ(strength.fLowClass, 3);
                EXPECT_EQ(strength.fHighClass, 12);
                EXPECT_EQ(strength.fLowFactor, teams[t].fLowFactor);
                EXPECT_EQ(strength.fHighFactor, teams[t].fHighFactor);
            }
        }

        ASSERT_EQ(spec.fMapVariants.size(), 27u);
        // Masks and variants are parallel arrays: entry v of one belongs to entry v of the other,
        // so both need the same length and order.
        ASSERT_EQ(spec.fLocationMasks.size(), 27u);
        for (std::size_t v = 0; v < 27; ++v) {
            EXPECT_EQ(spec.fMapVariants[v].fVariantName.mStr().rfind(
                          std::string(deliverable.fName) + " Terrain", 0),
                      0u)
                << "variant " << v;
            // Each variant owns one bit, so a single mask value picks out a single map: variant 0
            // has 1, variant 3 has 8 and variant 26 has 67108864. Inserting a variant in the
            // middle moves the bits of all that follow.
            EXPECT_EQ(spec.fLocationMasks[v].fMask1, 1 << v) << "variant " << v;
            EXPECT_EQ(spec.fLocationMasks[v].fMask2, 4095) << "variant " << v;
            EXPECT_EQ(spec.fLocationMasks[v].fMask3, 31) << "variant " << v;
        }
        const std::pair<char, std::int32_t> letters[] = {{'G', 16}, {'H', 15}, {'I', 15},
                                                         {'J', 14}, {'K', 14}, {'L', 14}};
        for (const auto& letter : letters) {
            const std::int32_t* value = spec.fCatalogue.fCatalogueValues.mFind(letter.first);
            // The lookup gives a pointer, which is null for a letter the catalogue lacks, so it is
            // checked before the value is read.
            ASSERT_NE(value, nullptr) << letter.first;
            EXPECT_EQ(*value, letter.second) << letter.first;
        }
    }
}

// Two players against each other: the defender's losses are human ships, so the attackers gain
// five times their worth and the medal of the worst loss; internal damage found by the ship
// states counts for the ship destroyed after it.
TEST(SortieAwards, HumanLossesPayFiveTimesTheirWorthAndTheLargestMedal)
{
    // The names after "as" are the handles the later lines use. Damage answers start at 0 for all
    // three ships, and guard's rises to 20 just ahead of the hit at 10. Once guard is destroyed
    // and spike has left, the defenders have nothing in play, so the battle is decided well before
    // the limit of 60.
    const tPlayed played =
        mPlay("Sortie01",
              mScenario("limit 60\n"
                        "answer random 50 50\n"
                        "team 0 race 0 human\n"
                        "team 1 race 1 human\n"
                        "ship 0 design \"Sabre Destroyer\" name \"Arrow\" as lead\n"
                        "ship 1 design \"Vanguard Light Cruiser\" name \"Thorn\" as guard\n"
                        "ship 1 design \"Sabre Destroyer\" name \"Spike\" as spike\n"
                        "answer damage lead 0\n"
                        "answer damage guard 0\n"
                        "answer damage spike 0\n"
                        "at 10 answer damage guard 20\n"
                        "at 10 damage guard by lead kind 1\n"
                        "at 20 destroy guard\n"
                        "at 22 disengage spike\n"),
              1, "awards", kSortie01Report);
    ASSERT_EQ(played.fOutcome, tBattle::eOutcome::kEnded);
    // Thorn (120): internal damage 10 %, then destroyed, 119; Spike (95) disengaged, 23.
    const std::vector<std::string> thorn = mShipSection(played.fReport, "Defender1Ship1");
    const std::vector<std::string> spike = mShipSection(played.fReport, "Defender1Ship2");
    ASSERT_GT(thorn.size(), 12u);
    ASSERT_GT(spike.size(), 12u);
    EXPECT_EQ(thorn[6], mField("Internal damage taken: True"));
    // The factor of five applies to the worth after its fraction is dropped: 119 * 5 = 595 for
    // Thorn and 23 * 5 = 115 for Spike. Multiplying 23.75 first would have given 118.
    EXPECT_EQ(thorn[9], mField("Bonus Prestige Worth : 595"));
    EXPECT_EQ(spike[9], mField("Bonus Prestige Worth : 115"));
    // The bonus is the sum of both losses, 595 + 115 = 710, and goes to each attacking team, even
    // to Attacker2 and Attacker3, which have no ships here. Character 8 of the name is the team's
    // digit, and only Attacker1 still has a ship.
    for (const char* attacker : {"Attacker1", "Attacker2", "Attacker3"}) {
        EXPECT_NE(played.fReport.find(std::string(" ") + attacker +
                                      " Team - Ships Remaining: " + (attacker[8] == '1' ? "1" : "0") +
                                      "\n                  Bonus Prestige Awarded - 710\n"
                                      "                  Medal Awarded: kMedalMissionThree\n"),
                  std::string::npos)
            << attacker;
    }
    EXPECT_NE(played.fReport.find(" Defender1 Team - Ships Remaining: 0\n"
                                  "                  Bonus Prestige Awarded - 0\n"
                                  "                  Medal Awarded: None\n"),
              std::string::npos);
    // The winner's result record carries the bonus and the medal.
    EXPECT_EQ(played.fOutcomes.at(0).fBonus, 710);
    // The flag is needed because the value is checked inside a filtered loop: without it, a medal
    // that was never sent would match no entry and the test would pass.
    bool medalSent = false;
    for (const nHost::tEntry* entry : played.mFind(eEntryKind::kCmd, "kCmdGameRequest")) {
        if (entry->fMessage.fA[0] == 4 && entry->fMessage.fTeam == 0) {
            medalSent = true;
            EXPECT_EQ(entry->fMessage.mBFloat(0), 128.0f);
        }
    }
    EXPECT_TRUE(medalSent);
}

TEST(SortieMap, TheReportNamesTheTerrainOfTheVariantPlayed)
{
    struct tCase {
        std::int32_t fRequest;
        const char* fLine;
    };
    // The request is the index of a variant: 1 is the second map and 26 the last. Both -1 and 27
    // lie outside the range and give the first map's terrain here.
    const tCase cases[] = {
        {-1, " Mission Map - Terrain: kTerrainSpace1, kPlanetAnyPlanet, kBaseAnyBase"},
        {1, " Mission Map -  Terrain: kTerrainSpace2, kPlanetAnyPlanet, kBaseAnyBase"},
        {26, " Mission Map - Terrain: kTerrainNone, kPlanetAnyPlanet, kBaseAnyBase"},
        // One past the variants plays the first.
        {27, " Mission Map - Terrain: kTerrainSpace1, kPlanetAnyPlanet, kBaseAnyBase"},
    };
    for (const tCase& c : cases) {
        const tPlayed played = mPlay("Sortie01", mScenario(kLoneAttacker), 1,
                                     "terrain-" + std::to_string(c.fRequest), kSortie01Report, c.fRequest);
        const std::vector<std::string> lines = mLines(played.fReport);
        // Lines are compared whole, so the second space before "Terrain" in the Space2 case is
        // part of what is expected.
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.fLine), lines.end())
            << "map request " << c.fRequest;
    }
}

TEST(SortieBattle, ABattleWithOneSideEmptyAtTheStartEndsFiveSecondsIn)
{
    const tPlayed played =
        mPlay("Sortie02", mScenario(kLoneAttacker), 1, "empty-side", "Sortie02_Mission_Statistics.txt");
    // The scenario's limit is 30, so this outcome shows that the battle was decided by the empty
    // side and did not just run out of time.
    ASSERT_EQ(played.fOutcome, tBattle::eOutcome::kEnded);
    const nHost::tTeamOutcome& outcome = played.fOutcomes.at(0);
    EXPECT_EQ(outcome.fEndReason, 8);
    EXPECT_EQ(outcome.fLevel, 1);
    const auto reported = played.mFind(eEntryKind::kCmd, "kCmdAllReported");
    // The results must be reported exactly once, and the size check also makes front() valid.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_DOUBLE_EQ(reported.front()->fTime, 5.0) << "the results follow the end by 5 s";
    // Sortie02's banner has one space after the opening star where Sortie01's has two, so the two
    // titles are not interchangeable.
    EXPECT_NE(played.fReport.find("* MISSION STATISTICS for Sortie02  *\n"), std::string::npos);
}

TEST(SortieCapture, AnOwnerOutsideTheMissionIsIgnoredAndARecaptureCountsForItsSide)
{
    // The script gives the defenders no ships; 1:1 and 1:2 exist because Defender1 mirrors the two
    // attacking ships. Team 7 is outside the six teams, so that capture must change nothing. Ship
    // 1:2 goes to team 0 and comes back a second later.
    const tPlayed played = mPlay("Sortie01",
                                 mScenario("limit 20\n"
                                           "answer random 50 50 50 50\n"
                                           "team 0 race 0 human\n"
                                           "team 1 race 1 computer\n"
                                           "ship 0 design \"Sabre Destroyer\" name \"One\"\n"
                                           "ship 0 design \"Lance Destroyer\" name \"Two\"\n"
                                           "at 5 capture 1:1 to 7\n"
                                           "at 6 capture 1:2 to 0\n"
                                           "at 7 capture 1:2 to 1\n"),
                                 1, "captures", kSortie01Report);
    EXPECT_EQ(played.fOutcome, tBattle::eOutcome::kTimeLimit) << "both sides keep ships in play";
    const std::vector<std::string> outside = mShipSection(played.fReport, "Defender1Ship1");
    const std::vector<std::string> back = mShipSection(played.fReport, "Defender1Ship2");
    ASSERT_GT(outside.size(), 13u);
    ASSERT_GT(back.size(), 13u);
    EXPECT_EQ(outside[11], mField("Owned at the end of the mission by: Defender1 Team"));
    EXPECT_EQ(outside[12], mField("Ship Status: Ship Created"));
    // A ship taken back by its own team ends as if it had never been captured: owner and status
    // are those of an untouched ship, and it counts among the two remaining.
    EXPECT_EQ(back[11], mField("Owned at the end of the mission by: Defender1 Team"));
    EXPECT_EQ(back[12], mField("Ship Status: Ship Created"));
    EXPECT_NE(played.fReport.find(" Defender1 Team - Ships Remaining: 2\n"), std::string::npos);
}

TEST(SortieLoad, ASecondBattleInTheSameLoadStillEndsAndReports)
{
    mEnterScratch("second-battle");
    nHost::tSession session;
    ASSERT_TRUE(session.mLoad(mPluginPath("Sortie01"))) << session.mError();
    const nHost::tScenario scenario = mScenario(kLoneAttacker);
    {
        // The inner scope ends the first battle object before the same session is set up again by
        // hand.
        tBattle first(session, scenario, 1, std::nullopt);
        ASSERT_EQ(first.mRun(), tBattle::eOutcome::kEnded);
    }

    // The host rebuilds the mission and sets up the next battle in the same load.
    const std::size_t mark = session.mTranscript().mEntries().size();
    ASSERT_TRUE(mSetUpByHand(session, {0}, "Again"));
    // The results follow the end of a battle by 5 seconds, so advancing 6 is enough to see them.
    session.mAdvance(6.0);

    // Comparing the whole list checks two things at once: there is exactly one result, and its
    // reason is the 8 that a side empty at the start gives in a fresh load.
    const std::vector<std::int32_t> reports = mEndReasonsSince(session, mark, 0);
    EXPECT_EQ(reports, std::vector<std::int32_t>{8}) << "the second battle ends with its own result";
    session.mUnload();

    // The report shows the last battle and says which it is: its one ship, whose identifier counts
    // from the start again as in every battle.
    const std::string report = mReadText(kSortie01Report);
    // The heading comes before the banner. A first battle has no such line, and its report starts
    // with the stars at once.
    EXPECT_EQ(report.rfind("Battle 2 of this load\n\n***", 0), 0u);
    // Both battles label their ship Attacker1Ship1, so only the names, Again and Lone, tell which
    // battle a record comes from.
    EXPECT_NE(report.find(" Attacker1Ship1 - Again\n"), std::string::npos);
    EXPECT_EQ(report.find(" Attacker1Ship1 - Lone\n"), std::string::npos);
}

TEST(SortieLoad, ATeamTheHostAddsAgainTakesItsShipsAndStatesOutOfTheRecorder)
{
    // The host fills Defender1's slot a second time after its mirrored ship and its victory
    // condition exist: the old team goes with both, and the deciding loss then neither asks the
    // deleted ship for its damage nor hands a bonus to the deleted state.
    mEnterScratch("team-again");
    nHost::tSession session;
    ASSERT_TRUE(session.mLoad(mPluginPath("Sortie01"))) << session.mError();
    session.mGrantAuthority();
    ASSERT_TRUE(mSetUpByHand(session, {0, 1}, "Lead"));
    session.mStartNow();
    // Identifiers are taken before the team is replaced, since the old copy can no longer be
    // looked up through its team afterwards. Zero means that the team has no ship.
    const std::int32_t lead = mShipOf(session, 0);
    const std::int32_t copy = mShipOf(session, 1);
    ASSERT_NE(lead, 0);
    ASSERT_NE(copy, 0) << "Defender1 mirrors the attacker's ship";
    mAddTeam(session, 1);
    // Taken after the replacement, so damage queries made while the old ship still existed do not
    // count.
    const std::size_t mark = session.mTranscript().mEntries().size();
    // Losing its only ship leaves the attacking side empty and decides the battle. That is the
    // moment at which ships are asked for their damage and bonuses are handed out.
    session.mDestroyShip(lead);
    session.mAdvance(6.0);

    const bool copyQueried = mDamageQueriedSince(session, mark, copy);
    const std::vector<std::int32_t> endReasons = mEndReasonsSince(session, mark, 0);
    EXPECT_FALSE(copyQueried) << "the replaced team's ship is gone";
    EXPECT_EQ(endReasons.size(), 1u) << "the attacker gets its result";

    // A second battle in the same load counts and reports only its own ships.
    EXPECT_EQ(mPlayDefault(session, 2, true), tBattle::eOutcome::kEnded);
    session.mUnload();
    const std::string report = mReadText(kSortie01Report);
    // The absence of the old name alone would also hold for an empty report, so the check after it
    // asks for some ship of Attacker1 as well.
    EXPECT_EQ(report.find(" Attacker1Ship1 - Lead\n"), std::string::npos)
        << "the first battle's records are gone";
    EXPECT_NE(report.find(" Attacker1Ship"), std::string::npos);
}
