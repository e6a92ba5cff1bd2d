// The statistics report: its fixed sections for a recorder that saw no battle, the ship section's
// names and numbers, and the column layout of the stores table.
#include "MissionHarness.h"
#include "MissionStatistics.h"
#include "ShipStatistics.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using nMissionTest::mLines;

// Writes to a string stream instead of a file, so a test can compare the text character by
// character.
std::string mReport(const tMissionStatistics& recorder)
{
    std::ostringstream out;
    recorder.mWriteReport(out);
    return out.str();
}

std::string mSection(const tShipStatistics& record)
{
    std::ostringstream out;
    WriteShipStatistics(out, record);
    return out.str();
}

// The custom identifier is a parameter because the ship's label is derived from it and not from
// fOwner: mStart(0) is labelled Attacker1Ship1 although its owner is team 1. The other values are
// picked to print as known names, such as race 2 as Sorelian and hull class 7 as HeavyCruiser.
tShipStatistics::tStartValues mStart(std::int32_t customID)
{
    tShipStatistics::tStartValues start;
    start.fRace = 2;
    start.fHullClass = 7;
    start.fClassName = "CA";
    start.fShipName = "Resolute";
    start.fBPV = 125;
    start.fCustomID = customID;
    start.fOwner = 1;
    start.fStartDamage = 37.5f;
    start.fEndDamage = 100.0f;
    start.fOriginallyHuman = true;
    for (std::int32_t i = 0; i < tShipStatistics::kOfficers; ++i) {
        // Neighbouring officers get different ranks, so a rank printed beside the wrong officer
        // shows. Rank 0 reads "Unknown" and rank 1 "Rookie".
        start.fOfficerRanks[i] = i % 6;
    }
    return start;
}

// Compared as one string, so blanks, empty lines and the missing line end after "End of results."
// all count. The banner is the one from the data set for SORTIE_NUMBER 1, so the test has to be
// built with that set. The teams appear in index order, which alternates attackers and defenders.
// Both objectives read Failed because mSetObjectives has not run, even though no team is left on
// either side.
const char* const kEmptyReport = "***********************************************\n"
                                 "*  MISSION STATISTICS for Sortie01  *\n"
                                 "***********************************************\n"
                                 "\n"
                                 "-------------------------------\n"
                                 "        CAMPAIGN STATS\n"
                                 "-------------------------------\n"
                                 "\n"
                                 " Mission Date - Day:           0\n"
                                 "                Year:          0\n"
                                 "                Campaign Year: 0\n"
                                 "                Campaign Era : Early Era\n"
                                 "\n"
                                 " Mission Map - Terrain: kTerrainSpace1, kPlanetAnyPlanet, kBaseAnyBase\n"
                                 "               Location: -1\n"
                                 "               System: 0\n"
                                 "\n"
                                 " Player Rank - 0\n"
                                 "\n"
                                 " Difficulty Level - Captain\n"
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
                                 " Attacker Side - Teams Left: 0\n"
                                 "                  Primary Objective: Failed\n"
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
                                 " Attacker1 Team - Ships Remaining: 0\n"
                                 "                  Bonus Prestige Awarded - 0\n"
                                 "                  Medal Awarded: None\n"
                                 "\n"
                                 " Defender1 Team - Ships Remaining: 0\n"
                                 "                  Bonus Prestige Awarded - 0\n"
                                 "                  Medal Awarded: None\n"
                                 "\n"
                                 " Attacker2 Team - Ships Remaining: 0\n"
                                 "                  Bonus Prestige Awarded - 0\n"
                                 "                  Medal Awarded: None\n"
                                 "\n"
                                 " Defender2 Team - Ships Remaining: 0\n"
                                 "                  Bonus Prestige Awarded - 0\n"
                                 "                  Medal Awarded: None\n"
                                 "\n"
                                 " Attacker3 Team - Ships Remaining: 0\n"
                                 "                  Bonus Prestige Awarded - 0\n"
                                 "                  Medal Awarded: None\n"
                                 "\n"
                                 " Defender3 Team - Ships Remaining: 0\n"
                                 "                  Bonus Prestige Awarded - 0\n"
                                 "                  Medal Awarded: None\n"
                                 "-------------------------------\n"
                                 "           SHIP STATS\n"
                                 "-------------------------------\n"
                                 "\n"
                                 "\n"
                                 " End of results.";

TEST(StatisticsReport, RecorderThatSawNoBattle)
{
    tMissionStatistics recorder;
    EXPECT_EQ(mReport(recorder), kEmptyReport);
}

TEST(StatisticsReport, TerrainNamesTheVariantPlayed)
{
    struct tCase {
        std::int32_t fVariant;
        const char* fLine;
    };
    // Variant 0 is the kTerrainSpace1 of the empty report, so variant 1 is kTerrainSpace2. Its
    // expected line has two blanks before "Terrain" where the others have one, and the comparison
    // is exact. 26 is the last variant with a name; 27 and -1 fall outside, and their line then
    // ends at "Unknown" without planet or base.
    const tCase cases[] = {
        {1, " Mission Map -  Terrain: kTerrainSpace2, kPlanetAnyPlanet, kBaseAnyBase"},
        {20, " Mission Map - Terrain: kTerrainBlackHole3, kPlanetAnyPlanet, kBaseAnyBase"},
        {26, " Mission Map - Terrain: kTerrainNone, kPlanetAnyPlanet, kBaseAnyBase"},
        {27, " Mission Map - Terrain: Unknown"},
        {-1, " Mission Map - Terrain: Unknown"},
    };
    for (const tCase& c : cases) {
        // A fresh recorder per case keeps one variant from carrying over into the next.
        tMissionStatistics recorder;
        recorder.mSetTerrain(c.fVariant);
        const std::vector<std::string> lines = mLines(mReport(recorder));
        // Asserted because the next line reads index 13, the map line that follows the banner, the
        // campaign heading and the four date lines with their blank lines.
        ASSERT_GT(lines.size(), 13u);
        EXPECT_EQ(lines[13], c.fLine) << "variant " << c.fVariant;
    }
}

TEST(StatisticsReport, ShipSectionHead)
{
    // The record takes a null ship: what the section prints comes from the start values and the
    // setters. Identifier 20 becomes Defender1Ship3, since the defenders start at 18 and 20 - 18 =
    // 2 is the third ship of their first team.
    tShipStatistics record(nullptr, mStart(20));
    record.mSetStatus(tShipStatistics::kCaptured);
    // The end owner is set apart from the starting one so that the two owner lines differ. Team 4
    // is even, hence an attacker, and the third of them after 0 and 2.
    record.mSetEndOwner(4);
    record.mSetInternalDamage(true);
    record.mSetBonusWorth(1185);
    const std::vector<std::string> lines = mLines(mSection(record));
    const std::vector<std::string> head = {
        " Defender1Ship3 - Resolute",
        "                  Race:  Sorelian",
        "                  Hull Class: HeavyCruiser",
        "                  Ship Class: CA",
        "                  BPV: 125",
        "                  Originally controlled by: Human",
        "                  Internal damage taken: True",
        "                  Start Damage: 37.5%",
        "                  End Damage  : 100%",
        "                  Bonus Prestige Worth : 1185",
        "                  Originally owned by: Defender1 Team",
        "                  Owned at the end of the mission by: Attacker3 Team",
        "                  Ship Status: Ship Captured",
        "                  Officer Ranks",
        "                    Officer Ranks:at Start -             ",
        std::string(52, ' ') + "Weapons Officer:        Unknown",
        std::string(52, ' ') + "Engineering Officer:    Rookie",
    };
    // The size is asserted before the loop indexes the lines; later lines of the section are not
    // compared by it.
    ASSERT_GE(lines.size(), head.size());
    for (std::size_t i = 0; i < head.size(); ++i) {
        EXPECT_EQ(lines[i], head[i]) << "line " << i;
    }
    // Stages 2 and 3 were never taken: every officer reads "Unknown".
    EXPECT_EQ(lines[22], std::string(20, ' ') + "Officer Ranks:after Adjustments -    ");
    EXPECT_EQ(lines[23], std::string(52, ' ') + "Weapons Officer:        Unknown");
}

TEST(StatisticsReport, ShipSectionNamesOutsideTheTables)
{
    tShipStatistics::tStartValues start = mStart(40);
    // Each value here lies outside its name table, and the fallbacks differ: an unknown race
    // prints "None", while hull class, owner and status print "Unknown". Identifier 40 is past the
    // last ship slot, 35, so the label becomes NoCustomShipID.
    start.fRace = 30;
    start.fHullClass = 25;
    start.fOwner = 9;
    start.fShipName.clear();
    // Damage is printed with six significant digits, so 12.3456789 comes out as 12.3457, while
    // 37.5 and 100 in the test above keep no trailing zeros.
    start.fStartDamage = 12.3456789f;
    tShipStatistics record(nullptr, start);
    record.mSetStatus(3);
    const std::vector<std::string> lines = mLines(mSection(record));
    EXPECT_EQ(lines[0], " NoCustomShipID - ");
    EXPECT_EQ(lines[1], "                  Race:  None");
    EXPECT_EQ(lines[2], "                  Hull Class: Unknown");
    EXPECT_EQ(lines[7], "                  Start Damage: 12.3457%");
    EXPECT_EQ(lines[10], "                  Originally owned by: Unknown Team");
    EXPECT_EQ(lines[12], "                  Ship Status: Unknown");
}

TEST(StatisticsReport, ShipLabelsByCustomIdentifier)
{
    // Identifiers 0 to 17 are attackers and 18 to 35 defenders, six to a team. For 17, 17 / 6 = 2
    // gives the third team and 17 % 6 = 5 the sixth ship, hence Attacker3Ship6; 35 is the same
    // place after taking off 18. This numbering is not the team index, where the two sides
    // alternate. The cases sit on the edges of the blocks, with 36 and -1 just outside.
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, " Attacker1Ship1 - Resolute"},  {5, " Attacker1Ship6 - Resolute"},
        {6, " Attacker2Ship1 - Resolute"},  {17, " Attacker3Ship6 - Resolute"},
        {18, " Defender1Ship1 - Resolute"}, {35, " Defender3Ship6 - Resolute"},
        {36, " NoCustomShipID - Resolute"}, {-1, " NoCustomShipID - Resolute"},
    };
    for (const auto& c : cases) {
        tShipStatistics record(nullptr, mStart(c.first));
        EXPECT_EQ(mLines(mSection(record))[0], c.second);
    }
}

// Walks the stores table by its columns: the stage label at 20, report kind at 55, item at 77 and
// subtype at 99, each given on the line it starts or kept from the lines before.
struct tStoresCell {
    // The value is kept as text, so an entry that was never set compares as "-1", the way the
    // report prints it.
    std::string fStage, fKind, fItem, fSubtype, fValue;
};

// Turns the printed table back into one cell per subtype line. Stage, kind and item are printed
// only where they change, so the last ones seen are carried down to the lines below. Without the
// "Ship Stores:" heading the search runs to the end and the result is empty.
std::vector<tStoresCell> mStoresCells(const std::string& section)
{
    std::vector<tStoresCell> cells;
    const std::vector<std::string> lines = mLines(section);
    std::size_t at = 0;
    while (at < lines.size() && lines[at] != "                  Ship Stores:") {
        ++at;
    }
    std::string stage, kind, item;
    auto field = [](const std::string& line, std::size_t from, std::size_t width) {
        std::string piece = line.size() > from ? line.substr(from, width) : "";
        // Cuts the padding to the right. For a piece of blanks alone, or an empty one, the search
        // gives npos, and npos + 1 wraps to 0, so the whole piece is erased.
        piece.erase(piece.find_last_not_of(' ') + 1);
        return piece;
    };
    for (++at; at < lines.size(); ++at) {
        const std::string& line = lines[at];
        if (line.find_first_not_of(' ') == std::string::npos) {
            continue;
        }
        // Twenty blanks and the twelve characters of "Ship Stores " make 32, where the stage name
        // begins; it is 23 wide and ends where the kind column starts at 55.
        if (line.compare(0, 32, std::string(20, ' ') + "Ship Stores ") == 0) {
            stage = field(line, 32, 23);
        }
        // These are separate tests rather than a chain of else branches, because one line can open
        // a stage, a kind, an item and a subtype at once. The order from left to right lets the
        // outer labels be updated before the cell is stored.
        if (line.size() > 55 && line[55] != ' ') {
            kind = field(line, 55, 22);
        }
        if (line.size() > 77 && line[77] != ' ') {
            item = field(line, 77, 22);
        }
        if (line.size() > 99 && line[99] != ' ') {
            const std::string subtype = field(line, 99, 18);
            // The value begins at 117, right after the 18 characters of the subtype column. A line
            // with a subtype must reach that far, as substr throws std::out_of_range when its
            // start is past the end.
            cells.push_back({stage, kind, item, subtype, line.substr(117)});
        }
    }
    return cells;
}

TEST(StatisticsReport, StoresTableByColumns)
{
    tShipStatistics record(nullptr, mStart(0));
    // A count of 12: report kind 1, store kind 3, subtype code 0 (standard), at the start.
    record.mSetStoresValue(1, 1, 3, 1, 12);
    const std::vector<tStoresCell> cells = mStoresCells(mSection(record));
    // Three stages of four kinds, seven items and five subtypes make 420 cells, counting those
    // with no value. Asserted, because front and back below need a cell to exist.
    ASSERT_EQ(cells.size(), 3u * 4u * 7u * 5u);
    std::size_t reported = 0;
    for (const tStoresCell& cell : cells) {
        // Looking at all cells and counting those with a value proves both that the 12 landed
        // under the right labels and that it appears nowhere else.
        if (cell.fValue != "-1") {
            ++reported;
            EXPECT_EQ(cell.fStage, "at Start -");
            EXPECT_EQ(cell.fKind, "Current percentage -");
            EXPECT_EQ(cell.fItem, "Marines -");
            EXPECT_EQ(cell.fSubtype, "Standard type -");
            EXPECT_EQ(cell.fValue, "12");
        }
    }
    EXPECT_EQ(reported, 1u);
    EXPECT_EQ(cells.front().fStage, "at Start -");
    EXPECT_EQ(cells.front().fKind, "Current value -");
    EXPECT_EQ(cells.front().fItem, "Type I Drones -");
    // The printed table opens with a real kind and item but with the invalid subtype, so that
    // entry takes up a line under each item.
    EXPECT_EQ(cells.front().fSubtype, "Invalid Subtype -");
    EXPECT_EQ(cells.back().fStage, "at End -");
    EXPECT_EQ(cells.back().fKind, "Maximum percentage -");
    EXPECT_EQ(cells.back().fItem, "Transporter Items -");
    EXPECT_EQ(cells.back().fSubtype, "Fast speed -");
    // The section ends with the last kind's run of blanks and one line end.
    const std::string section = mSection(record);
    // The 57 characters are a line end, 55 blanks and a line end. They are checked on the raw text
    // because the column walk skips blank lines.
    EXPECT_EQ(section.substr(section.size() - 57), "\n" + std::string(55, ' ') + "\n");
}

TEST(ShipStatistics, StoresCodesLandUnderTheirIndexes)
{
    tShipStatistics record(nullptr, mStart(0));
    // Subtype codes 1, 2, 4 and 8 reach big, medium and fast speed; 0 and 16 the standard entry.
    record.mSetStoresValue(2, 2, 0, 2, 7);
    record.mSetStoresValue(2, 9, 9, 1, 5);   // kinds outside the tables: the invalid entries
    record.mSetStoresValue(7, 2, 0, 2, 99);  // a stage outside the table is ignored
    EXPECT_EQ(record.mGetStoresEntry(2, 3, 1, 2), 7);
    EXPECT_EQ(record.mGetStoresValue(2, 2, 0, 2), 7);
    EXPECT_EQ(record.mGetStoresEntry(2, 0, 0, 1), 5);
    // Reading a stage outside the table gives kNoValue, just as writing to it had no effect. The
    // next check shows that the 7 stored for stage 2 did not reach stage 1.
    EXPECT_EQ(record.mGetStoresValue(7, 2, 0, 2), tShipStatistics::kNoValue);
    EXPECT_EQ(record.mGetStoresValue(1, 2, 0, 2), tShipStatistics::kNoValue);
}

}  // namespace
