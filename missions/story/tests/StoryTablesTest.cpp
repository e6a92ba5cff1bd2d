// The tables of the story and bonus missions against their missions' own: team specs, relation
// matrices, map letters, ship-slot tables, level words and result records.
#include "Saga04Data.h"
#include "Saga09Data.h"
#include "StoryDataTables.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using nStory::tStoryTables;

// A team row written out as its mission lists it: name, count, second weight, race mask, flags,
// title ("text N" or the mystery title).
std::string mTeam(const tStoryTables& tables, int t)
{
    // The first weight is not part of this text; mFirstWeights covers it. The index must be below
    // fTeamCount.
    const nStory::tTeamRow& row = tables.fTeams[t];
    std::ostringstream out;
    // The count and the weight go out before std::hex, which then holds for both the race mask and
    // the flags. Saga01's first team becomes "Player Team | 2 | 0 | 0xff00 | 0x60000 | text 2".
    out << row.fName << " | " << row.fCount << " | " << row.fSecondWeight << " | 0x" << std::hex
        << row.fRaceMask << " | 0x" << row.fFlags << std::dec << " | "
        << (row.fTitleText < 0 ? nStory::kMysteryTitle : "text " + std::to_string(row.fTitleText));
    return out.str();
}

// The first weights of the team specs, blank-separated.
std::string mFirstWeights(const tStoryTables& tables)
{
    // One string for all teams keeps the expectation short: Saga06 gives "1 1 1 0 1", where the 0
    // belongs to the fourth team.
    std::ostringstream out;
    for (int t = 0; t < tables.fTeamCount; ++t)
        out << (t ? " " : "") << tables.fTeams[t].fFirstWeight;
    return out.str();
}

std::vector<std::string> mTeams(const tStoryTables& tables)
{
    // The list has as many entries as the table has teams, so comparing it also checks fTeamCount.
    std::vector<std::string> rows;
    for (int t = 0; t < tables.fTeamCount; ++t)
        rows.push_back(mTeam(tables, t));
    return rows;
}

// The matrix as rows of blank-separated codes.
std::vector<std::string> mRelations(const tStoryTables& tables)
{
    // The codes lie in one flat array, row after row. With six teams, row 3 column 0 is element
    // 18. Many matrices differ across the diagonal, so swapping i and j would change the result.
    std::vector<std::string> rows;
    for (int i = 0; i < tables.fTeamCount; ++i) {
        std::string row;
        for (int j = 0; j < tables.fTeamCount; ++j)
            row += std::string(j ? " " : "") + tables.fRelations[i * tables.fTeamCount + j];
        rows.push_back(row);
    }
    return rows;
}

std::string mLetters(const tStoryTables& tables)
{
    // Letters are written in table order, so a test also fails when the rows are right but stand
    // in another order.
    std::string out;
    for (int i = 0; i < tables.fLetterCount; ++i)
        out += std::string(i ? " " : "") + tables.fLetters[i].fLetter + "=" +
               std::to_string(tables.fLetters[i].fValue);
    return out;
}

// A slot row as "first-last: destroyed captured disengaged" ("-" for no text).
std::vector<std::string> mSlots(const tStoryTables& tables)
{
    // Each row names a range with both ends included. Saga01's last row reads "19-24: 46 47 -",
    // which is six slots with no text for the third report.
    std::vector<std::string> rows;
    for (int i = 0; i < tables.fSlotRowCount; ++i) {
        const nStory::tSlotRow& row = tables.fSlots[i];
        std::string text = std::to_string(row.fFirstSlot) + "-" + std::to_string(row.fLastSlot) + ":";
        // Every negative number prints as "-". That it is really kNoText is checked by
        // EveryTableIsWhole.
        for (int report : row.fReport)
            text += " " + (report < 0 ? std::string("-") : std::to_string(report));
        rows.push_back(text);
    }
    return rows;
}

// The ship roles as "remark | hail rows (level>next label reply..last mode) from the start level".
std::vector<std::string> mRoles(const tStoryTables& tables)
{
    // In "22 | 0>1 10 12..14 1 1>-1 11 15..-1 1 from 0" the remark is text 22. The first hail row
    // leads from level 0 to 1 with label 10, replies 12 to 14 and mode 1, and the second starts at
    // level 1. A -1 is written as it stands.
    std::vector<std::string> roles;
    for (int r = 0; r < tables.fShipRoleCount; ++r) {
        const nStory::tShipRole& role = tables.fShipRoles[r];
        std::string text = std::to_string(role.fRemarkText) + " |";
        for (int i = 0; i < role.fHailCount; ++i) {
            const nStory::tHailRow& row = role.fHail[i];
            text += " " + std::to_string(row.fLevel) + ">" + std::to_string(row.fNextLevel) + " " +
                    std::to_string(row.fLabel) + " " + std::to_string(row.fReply) + ".." +
                    std::to_string(row.fLastReply) + " " + std::to_string(row.fMode);
        }
        // The start level is written only for a role that has hail rows, so for a role such as "23
        // |" its value is not compared.
        if (role.fHailCount > 0)
            text += " from " + std::to_string(role.fStartLevel);
        roles.push_back(text);
    }
    return roles;
}

// The result record as "reward R next N award BITS[ at level L or better][ with a bonus][ further F]".
std::string mRecord(const tStoryTables& tables)
{
    // A record that is not written gives "none", whatever its other fields hold.
    const nStory::tResultRecord& record = tables.fRecord;
    if (!record.fWritten)
        return "none";
    std::string text = "reward " + std::to_string(record.fReward) + " next " + record.fNextMission +
                       " award " + std::to_string(record.fAwardBits);
    // The level is left out when no bits are awarded, so "reward 300 next Saga03 award 0" says
    // nothing about fAwardLevel.
    if (record.fAwardBits != 0)
        text += " at level " + std::to_string(record.fAwardLevel) + " or better";
    // The bonus does not depend on the bits, so a set flag would show even in a record that awards
    // nothing.
    if (record.fAwardNeedsBonus)
        text += " with a bonus";
    // The further value appears only when it is not 0, so an expected text without it also states
    // that it is 0.
    if (record.fFurtherValue != 0)
        text += " further " + std::to_string(record.fFurtherValue);
    return text;
}

TEST(StoryTables, Saga01)
{
    // This test reads the record field by field and not through mRecord, because its reward is -1
    // and its next mission is empty.
    const tStoryTables& tables = nSaga01::kStoryTables;
    EXPECT_EQ(tables.fForm, nStory::eSpecForm::kStory);
    EXPECT_EQ(tables.fLocationMask, 1024u);
    EXPECT_EQ(mTeams(tables), (std::vector<std::string>{
                                  "Player Team | 2 | 0 | 0xff00 | 0x60000 | text 2",
                                  "Player NPC Team | 0 | 1 | 0xbf | 0x70000 | Mystery?",
                                  "Enemy Team | 0 | 1 | 0x40 | 0x60000 | Mystery?",
                                  "NPC 1 Team | 0 | 1 | 0x40 | 0x60000 | Mystery?",
                                  "Pirate Team | 0 | 1 | 0xff00 | 0x60000 | Mystery?",
                                  "Defender Team | 0 | 1 | 0x40 | 0x60000 | Mystery?",
                              }));
    EXPECT_EQ(mRelations(tables), (std::vector<std::string>{
                                      "-- AI WD WD AI WD",
                                      "AI -- WD HD AI WD",
                                      "WD WD -- AI WD AI",
                                      "HD HD AI -- HD AI",
                                      "AI AI WD HD -- WD",
                                      "WD WD AI AI AI --",
                                  }));
    // These are the eleven letters 'G' to 'Q' that the map test finds with a partner below. A
    // letter added to the map needs its value here too.
    EXPECT_EQ(mLetters(tables), "G=16 H=15 I=15 J=15 K=14 L=14 M=12 N=14 O=14 P=14 Q=14");
    EXPECT_EQ(mSlots(tables),
              (std::vector<std::string>{"0-2: 52 52 52", "3-5: 30 31 32", "6-11: 34 35 36", "12-17: 38 39 40",
                                        "18-18: 42 43 44", "19-24: 46 47 -"}));
    // The level words take six texts, here 16 to 21, and the remarks of the ship roles follow from
    // 22 on. A text inserted before them shifts all of these numbers together.
    EXPECT_EQ(tables.fLevelWordText, 16);
    // The other Saga tests expect kFromRecordsWithName here.
    EXPECT_EQ(tables.fPlayerShips, nStory::ePlayerShips::kFromRecords);
    EXPECT_TRUE(tables.fRecord.fWritten);
    EXPECT_EQ(tables.fRecord.fReward, -1);
    // The empty name ends the chain that the records form: Saga09 leads to Saga06, then to Saga05,
    // Saga02, Saga03, Saga07 and at last to this mission.
    EXPECT_STREQ(tables.fRecord.fNextMission, "");
    EXPECT_EQ(tables.fRecord.fAwardBits, 256);
    EXPECT_EQ(tables.fRecord.fAwardLevel, 1);
    EXPECT_FALSE(tables.fRecord.fAwardNeedsBonus);
    // No other record tested here carries a further value.
    EXPECT_EQ(tables.fRecord.fFurtherValue, 2);
    // tAllianceShip, tPirateShip, tBase, tNPCShip, tDefenderShip
    EXPECT_EQ(mRoles(tables), (std::vector<std::string>{"22 | 0>1 10 12..14 1 1>-1 11 15..-1 1 from 0",
                                                        "25 | 0>1 10 12..14 1 1>-1 11 15..-1 1 from 0",
                                                        "23 |", "24 |", "26 |"}));
    EXPECT_FALSE(tables.fTeam0MustBePlayerTeam);
    EXPECT_FALSE(tables.fTargetNeedsOwner);
}

TEST(StoryTables, Extra01)
{
    const tStoryTables& tables = nExtra01::kStoryTables;
    // This bonus mission uses kBonus, while Extra02 and Extra03 use kBonusByName. The form decides
    // the title of the first team, text 2 here and text 0 there.
    EXPECT_EQ(tables.fForm, nStory::eSpecForm::kBonus);
    EXPECT_EQ(mTeams(tables), (std::vector<std::string>{
                                  "Player Team | 2 | 0 | 0x1 | 0x60000 | text 2",
                                  "Player NPC Team | 0 | 1 | 0x1 | 0x60000 | Mystery?",
                                  "Enemy Team | 0 | 1 | 0x100 | 0x60000 | Mystery?",
                                  "NPC 1 Team | 0 | 1 | 0x1 | 0x60000 | Mystery?",
                                  "Pirate Team | 0 | 1 | 0x100 | 0x60000 | Mystery?",
                              }));
    // This matrix is the same on both sides of the diagonal, so it would not reveal swapped rows
    // and columns; Saga01's would.
    EXPECT_EQ(mRelations(tables), (std::vector<std::string>{
                                      "-- FI WD FI WD",
                                      "FI -- FI FI FI",
                                      "WD FI -- FI WD",
                                      "FI FI FI -- FI",
                                      "WD FI WD FI --",
                                  }));
    EXPECT_EQ(mLetters(tables), "G=16 H=14 I=15 J=8");
    // The slots stop at 8. Slots above the last row belong to no row, which the tables allow.
    EXPECT_EQ(mSlots(tables),
              (std::vector<std::string>{"0-2: 42 42 42", "3-3: 32 33 34", "4-7: 27 28 29", "8-8: 36 37 38"}));
    EXPECT_EQ(tables.fLevelWordText, 12);
    EXPECT_EQ(tables.fPlayerShips, nStory::ePlayerShips::kFromDesignTexts);
    // The three texts are copied into a vector so that their values are compared and not the
    // array's address. They come right after the level words, 12 to 17, and there are as many as
    // player slots 0 to 2.
    EXPECT_EQ(std::vector<int>(tables.fDesignTexts, tables.fDesignTexts + 3), (std::vector<int>{18, 19, 20}));
    // With no record written, its other fields are left unchecked.
    EXPECT_FALSE(tables.fRecord.fWritten);
    // tEnemyShip, tPirateShip, tOlvanPlanet
    EXPECT_EQ(mRoles(tables),
              (std::vector<std::string>{"24 | 0>-1 10 11..-1 1 from 0", "23 | 0>-1 10 11..-1 1 from 0",
                                        "25 | 0>-1 10 11..-1 1 from 0"}));
    // All three bonus missions set both of these flags.
    EXPECT_TRUE(tables.fTeam0MustBePlayerTeam);
    EXPECT_TRUE(tables.fTargetNeedsOwner);
}

TEST(StoryTables, Saga02)
{
    const tStoryTables& tables = nSaga02::kStoryTables;
    EXPECT_EQ(tables.fForm, nStory::eSpecForm::kStory);
    // The mask has a single bit set, bit 3.
    EXPECT_EQ(tables.fLocationMask, 8u);
    EXPECT_EQ(tables.fLocationLast, 63u);
    EXPECT_EQ(mTeams(tables), (std::vector<std::string>{
                                  "Player Team | 2 | 0 | 0xff00 | 0x60000 | text 2",
                                  "Player NPC Team | 0 | 1 | 0xffff | 0x60000 | Mystery?",
                                  "Enemy Team | 0 | 1 | 0x1 | 0x60000 | Mystery?",
                                  "NPC 1 Team | 0 | 1 | 0xffff | 0x60000 | Mystery?",
                                  "Convoy Team | 0 | 1 | 0x1 | 0x60000 | Mystery?",
                                  "Colony Team | 0 | 1 | 0x1 | 0x60000 | Mystery?",
                              }));
    // The two directions of a pair may differ: row 0 has WX for the fifth team, while that team's
    // own row has HI for the first.
    EXPECT_EQ(mRelations(tables), (std::vector<std::string>{
                                      "-- AI WD FI WX FI",
                                      "AI -- WD FI WX FI",
                                      "WD WD -- FI AI AI",
                                      "FI FI FI -- FI FI",
                                      "HI HI AI FI -- AI",
                                      "FI FI AI FI AI --",
                                  }));
    EXPECT_EQ(mLetters(tables), "G=16 H=18 I=14 J=8");
    EXPECT_EQ(mSlots(tables),
              (std::vector<std::string>{"0-2: 34 34 34", "3-4: 20 21 22", "5-8: 24 25 26", "9-9: 28 29 30"}));
    // The level words are texts 10 to 15, so the three remarks below start at 16.
    EXPECT_EQ(tables.fLevelWordText, 10);
    EXPECT_EQ(tables.fPlayerShips, nStory::ePlayerShips::kFromRecordsWithName);
    // With no award bits the text ends at "award 0", and the end also rules out a bonus and a
    // further value.
    EXPECT_EQ(mRecord(tables), "reward 300 next Saga03 award 0");
    // tEnemyShip, tConvoy, tColony
    EXPECT_EQ(mRoles(tables), (std::vector<std::string>{"16 |", "17 |", "18 |"}));
    EXPECT_FALSE(tables.fTeam0MustBePlayerTeam);
    EXPECT_FALSE(tables.fTargetNeedsOwner);
    // Saga07 expects 0 as well, while Saga05 asks for 0x10000.
    EXPECT_EQ(tables.fPlayerShipEvents, 0);
}

TEST(StoryTables, Saga06)
{
    const tStoryTables& tables = nSaga06::kStoryTables;
    EXPECT_EQ(tables.fForm, nStory::eSpecForm::kStory);
    EXPECT_EQ(tables.fLocationMask, 1024u);
    // The other Saga tests that check this field expect 63, so the value must not be levelled with
    // theirs.
    EXPECT_EQ(tables.fLocationLast, 1984u);
    // The second team has flags 0x10000 where its neighbours have 0x60000, and the fourth has a
    // second weight of 0.
    EXPECT_EQ(mTeams(tables), (std::vector<std::string>{
                                  "Player Team | 2 | 0 | 0xff00 | 0x60000 | text 2",
                                  "Player NPC Team | 0 | 1 | 0xff00 | 0x10000 | Mystery?",
                                  "Enemy Team | 0 | 1 | 0x40 | 0x60000 | Mystery?",
                                  "NPC 1 Team | 0 | 0 | 0xffff | 0x60000 | Mystery?",
                                  "Enemy Base Team | 0 | 1 | 0x40 | 0x60000 | Mystery?",
                              }));
    // The fourth team has 0 here as well as for its second weight, the one team in these tests
    // with both weights 0.
    EXPECT_EQ(mFirstWeights(tables), "1 1 1 0 1");
    EXPECT_EQ(mRelations(tables), (std::vector<std::string>{
                                      "-- AI WD FI WD",
                                      "AI -- WD FI WD",
                                      "WD WD -- FI AI",
                                      "FI FI FI -- FI",
                                      "WD WD AI FI --",
                                  }));
    // Each of the four letters has its partner on this mission's map.
    EXPECT_EQ(mLetters(tables), "G=16 H=15 I=12 J=14");
    EXPECT_EQ(mSlots(tables),
              (std::vector<std::string>{"0-2: 39 39 39", "3-5: 25 26 27", "6-8: 29 30 31", "9-9: 33 34 35"}));
    EXPECT_EQ(tables.fLevelWordText, 15);
    EXPECT_EQ(tables.fPlayerShips, nStory::ePlayerShips::kFromRecordsWithName);
    // The award holds from level 1 on, and the missing "with a bonus" states that none is needed.
    EXPECT_EQ(mRecord(tables), "reward 300 next Saga05 award 128 at level 1 or better");
    // tPlayerNPCShip, tEnemyShip, tEnemyBase
    EXPECT_EQ(mRoles(tables),
              (std::vector<std::string>{"21 | 0>2 10 12..13 1 1>2 11 14..-1 1 from 0", "22 |", "23 |"}));
    EXPECT_FALSE(tables.fTeam0MustBePlayerTeam);
    EXPECT_FALSE(tables.fTargetNeedsOwner);
}

TEST(StoryTables, Saga03)
{
    const tStoryTables& tables = nSaga03::kStoryTables;
    EXPECT_EQ(tables.fForm, nStory::eSpecForm::kStory);
    // A single bit is set here, bit 9.
    EXPECT_EQ(tables.fLocationMask, 512u);
    EXPECT_EQ(tables.fLocationLast, 63u);
    EXPECT_EQ(mTeams(tables), (std::vector<std::string>{
                                  "Player Team | 2 | 0 | 0xff00 | 0x60000 | text 2",
                                  "Player NPC Team | 0 | 1 | 0xffff | 0x60000 | Mystery?",
                                  "Enemy Team | 0 | 1 | 0xff00 | 0x60000 | Mystery?",
                                  "NPC 1 Team | 0 | 1 | 0x80 | 0x60000 | Mystery?",
                                  "NPC 2 Team | 0 | 1 | 0x80 | 0x60000 | Mystery?",
                                  "NPC Base Team | 0 | 1 | 0x80 | 0x60000 | Mystery?",
                              }));
    EXPECT_EQ(mFirstWeights(tables), "1 1 1 1 1 1");
    // The first team has NI for the last three teams, but those teams have FI for it, so the
    // direction of reading matters.
    EXPECT_EQ(mRelations(tables), (std::vector<std::string>{
                                      "-- FI WD NI NI NI",
                                      "FI -- FI FI FI FI",
                                      "HD FI -- FI FI FI",
                                      "FI FI FI -- AI AI",
                                      "FI FI FI AI -- AI",
                                      "FI FI FI AI AI --",
                                  }));
    // The map also carries the letters 'Q' to 'W', which stand there without partners and have no
    // row in this table.
    EXPECT_EQ(mLetters(tables), "G=16 H=14 I=12 J=14 K=14 L=14 M=14 N=14 O=14 P=14");
    // One row covers the twelve slots 4 to 15, so all of them share the same three report texts.
    EXPECT_EQ(mSlots(tables), (std::vector<std::string>{"0-2: 37 37 37", "3-3: 31 32 33", "4-15: 23 24 25",
                                                        "16-16: 27 28 29"}));
    EXPECT_EQ(tables.fLevelWordText, 12);
    EXPECT_EQ(tables.fPlayerShips, nStory::ePlayerShips::kFromRecordsWithName);
    // An award at level 0 still depends on the bonus. This and Saga04 are the two records here
    // that need one.
    EXPECT_EQ(mRecord(tables), "reward 300 next Saga07 award 1024 at level 0 or better with a bonus");
    // tLegendShip, the mining ships, the mining base
    EXPECT_EQ(mRoles(tables), (std::vector<std::string>{"18 | 0>1 10 11..-1 1 from 0", "19 |", "20 |"}));
    EXPECT_FALSE(tables.fTeam0MustBePlayerTeam);
    EXPECT_FALSE(tables.fTargetNeedsOwner);
}

TEST(StoryTables, Saga05)
{
    const tStoryTables& tables = nSaga05::kStoryTables;
    EXPECT_EQ(tables.fForm, nStory::eSpecForm::kStory);
    // 4095 is 0xfff, the lowest twelve bits all set, where most of the story missions here have a
    // single bit.
    EXPECT_EQ(tables.fLocationMask, 4095u);
    EXPECT_EQ(tables.fLocationLast, 63u);
    EXPECT_EQ(mTeams(tables), (std::vector<std::string>{
                                  "Player Team | 2 | 0 | 0xff00 | 0x60000 | text 2",
                                  "Player NPC Team | 0 | 1 | 0xffff | 0x60000 | Mystery?",
                                  "Enemy Team | 0 | 1 | 0x20 | 0x60000 | Mystery?",
                                  "NPC 1 Team | 0 | 1 | 0xffff | 0x60000 | Mystery?",
                                  "Royal Team | 0 | 1 | 0x20 | 0x60000 | Mystery?",
                              }));
    // The first team has HD for the third, which has WD in return.
    EXPECT_EQ(mRelations(tables), (std::vector<std::string>{
                                      "-- AI HD AI WX",
                                      "AI -- AI AI AI",
                                      "WD AI -- AI AI",
                                      "AI AI AI -- AI",
                                      "HD AI AI AI --",
                                  }));
    // The map shows a 'J' too, but it has no partner and no row here.
    EXPECT_EQ(mLetters(tables), "G=16 H=14 I=18");
    EXPECT_EQ(mSlots(tables), (std::vector<std::string>{"0-2: 36 36 36", "3-5: 26 27 28", "6-6: 30 31 32"}));
    EXPECT_EQ(tables.fLevelWordText, 14);
    EXPECT_EQ(tables.fPlayerShips, nStory::ePlayerShips::kFromRecordsWithName);
    // This is one bit, bit 16, and is pinned because the tests for Saga02 and Saga07 expect no
    // events at all.
    EXPECT_EQ(tables.fPlayerShipEvents, 0x10000) << "the transfer event";
    EXPECT_EQ(mRecord(tables), "reward 300 next Saga02 award 0");
    // tEnemyShip, tLuxuryLiner
    EXPECT_EQ(mRoles(tables),
              (std::vector<std::string>{"20 |", "21 | 0>-1 11 13..-1 1 1>2 10 12..-1 1 from 0"}));
}

TEST(StoryTables, Extra02)
{
    const tStoryTables& tables = nExtra02::kStoryTables;
    EXPECT_EQ(tables.fForm, nStory::eSpecForm::kBonusByName);
    // The first team takes its title from text 0, as kBonusByName requires; EveryTableIsWhole
    // checks the same rule for all missions.
    EXPECT_EQ(mTeams(tables), (std::vector<std::string>{
                                  "Player Team | 2 | 0 | 0x1 | 0x60000 | text 0",
                                  "Player NPC Team | 0 | 1 | 0x1 | 0x60000 | Mystery?",
                                  "Enemy Team | 0 | 1 | 0x100 | 0x60000 | Mystery?",
                                  "NPC 1 Team | 0 | 1 | 0x1 | 0x60000 | Mystery?",
                              }));
    EXPECT_EQ(mFirstWeights(tables), "1 1 1 1");
    EXPECT_EQ(mRelations(tables), (std::vector<std::string>{
                                      "-- AI HD FI",
                                      "AI -- HD FI",
                                      "HD HD -- FI",
                                      "FI FI FI --",
                                  }));
    // Three letters have the value 0, which is an entry of its own and not the same as a letter
    // left out of the table.
    EXPECT_EQ(mLetters(tables), "G=16 H=0 I=0 J=0 K=8");
    // The player ships have a single slot, 0, so the ranges of this mission start one after
    // another from slot 1.
    EXPECT_EQ(mSlots(tables),
              (std::vector<std::string>{"0-0: 47 47 47", "1-1: 32 33 34", "2-3: 36 37 38", "4-4: 41 42 43"}));
    EXPECT_EQ(tables.fLevelWordText, 18);
    EXPECT_EQ(tables.fPlayerShips, nStory::ePlayerShips::kFromDesignTexts);
    // The array has three places whatever the mission needs. One player slot uses one text, and
    // the other two places must hold kNoText.
    EXPECT_EQ(std::vector<int>(tables.fDesignTexts, tables.fDesignTexts + 3),
              (std::vector<int>{24, nStory::kNoText, nStory::kNoText}));
    // The start levels expected next have no hail row of their own: the first role starts at 1
    // with a row for level 0 only, and the second at 2 with rows for 0 and 1.
    EXPECT_FALSE(tables.fRecord.fWritten);
    // tGangsterShip, tZDBShip (its start level is chosen when it registers), tOlvanPlanet
    EXPECT_EQ(mRoles(tables), (std::vector<std::string>{"29 | 0>1 11 15..-1 1 from 1",
                                                        "30 | 0>1 12 16..-1 1 1>2 13 17..-1 1 from 2",
                                                        "28 | 0>1 10 14..-1 1 from 1"}));
    EXPECT_TRUE(tables.fTeam0MustBePlayerTeam);
    EXPECT_TRUE(tables.fTargetNeedsOwner);
}

TEST(StoryTables, Saga04)
{
    const tStoryTables& tables = nSaga04::kStoryTables;
    EXPECT_EQ(tables.fForm, nStory::eSpecForm::kStory);
    EXPECT_EQ(tables.fLocationMask, 256u);
    EXPECT_EQ(tables.fLocationLast, 63u);
    // The last two teams share the race mask 0x20000, a bit above the 0xffff that the second team
    // has.
    EXPECT_EQ(mTeams(tables), (std::vector<std::string>{
                                  "Player Team | 2 | 0 | 0xff00 | 0x60000 | text 2",
                                  "Player NPC Team | 0 | 1 | 0xffff | 0x60000 | Mystery?",
                                  "Enemy Team | 0 | 1 | 0x10 | 0x60000 | Mystery?",
                                  "NPC 1 Team | 0 | 1 | 0x20000 | 0x60000 | Mystery?",
                                  "NPC 2 Team | 0 | 1 | 0x20000 | 0x60000 | Mystery?",
                              }));
    // The second row is FI throughout, yet the first team has AI for the second, so this pair
    // differs by direction too.
    EXPECT_EQ(mRelations(tables), (std::vector<std::string>{
                                      "-- AI WD HD HD",
                                      "FI -- FI FI FI",
                                      "WD FI -- HD HD",
                                      "HD FI HD -- AI",
                                      "HD FI HD AI --",
                                  }));
    // All seven letters of the map have a value, the last four of them 18.
    EXPECT_EQ(mLetters(tables), "G=16 H=14 I=14 J=18 K=18 L=18 M=18");
    // The slot ranges rise, but the text numbers do not: slots 10 to 12 use texts 26 to 28, below
    // those of slots 3 to 8. Slot 9 has a text for the first report only.
    EXPECT_EQ(mSlots(tables),
              (std::vector<std::string>{"0-2: 38 38 38", "3-8: 30 31 32", "9-9: 34 - -", "10-12: 26 27 28"}));
    EXPECT_EQ(tables.fLevelWordText, 16);
    EXPECT_EQ(tables.fPlayerShips, nStory::ePlayerShips::kFromRecordsWithName);
    // This record names Saga11, and no other record tested here leads to Saga04, so the mission
    // stands outside the chain the others form.
    EXPECT_EQ(mRecord(tables), "reward 300 next Saga11 award 512 at level 0 or better with a bonus");
    // tEnemyShip, tGlimmerwing (tMonster's remark is its own, text 24)
    EXPECT_EQ(mRoles(tables),
              (std::vector<std::string>{"22 |", "23 | 0>-1 10 12..14 1 1>2 11 15..-1 1 from 0"}));
    // The remark is held in a constant outside the role table, so mRoles cannot show it and it
    // needs a check of its own. It follows the roles' texts 22 and 23.
    EXPECT_EQ(nSaga04::kMonsterRemarkText, 24);
    // This is the one story mission tested here that sets the flag; the bonus missions set it
    // together with the one below.
    EXPECT_TRUE(tables.fTeam0MustBePlayerTeam);
    EXPECT_FALSE(tables.fTargetNeedsOwner);
}

TEST(StoryTables, Saga07)
{
    // Much of this table equals Saga05's: the location mask, the matrix, the letters and the slot
    // ranges. The report texts are each two higher, 38 for 36 for example, so a row copied between
    // the two would look right and be wrong.
    const tStoryTables& tables = nSaga07::kStoryTables;
    EXPECT_EQ(tables.fForm, nStory::eSpecForm::kStory);
    EXPECT_EQ(tables.fLocationMask, 4095u);
    EXPECT_EQ(tables.fLocationLast, 63u);
    EXPECT_EQ(mTeams(tables), (std::vector<std::string>{
                                  "Player Team | 2 | 0 | 0xff00 | 0x60000 | text 2",
                                  "Player NPC Team | 0 | 1 | 0xffff | 0x60000 | Mystery?",
                                  "Enemy Team | 0 | 1 | 0x20 | 0x60000 | Mystery?",
                                  "NPC 1 Team | 0 | 1 | 0xffff | 0x60000 | Mystery?",
                                  "Slave Team | 0 | 1 | 0x20 | 0x60000 | Mystery?",
                              }));
    EXPECT_EQ(mFirstWeights(tables), "1 1 1 1 1");
    EXPECT_EQ(mRelations(tables), (std::vector<std::string>{
                                      "-- AI HD AI WX",
                                      "AI -- AI AI AI",
                                      "WD AI -- AI AI",
                                      "AI AI AI -- AI",
                                      "HD AI AI AI --",
                                  }));
    // The map holds a 'J' with its partner as well, but the table has no value for it.
    EXPECT_EQ(mLetters(tables), "G=16 H=14 I=18");
    EXPECT_EQ(mSlots(tables), (std::vector<std::string>{"0-2: 38 38 38", "3-5: 28 29 30", "6-6: 32 33 34"}));
    EXPECT_EQ(tables.fLevelWordText, 16);
    EXPECT_EQ(tables.fPlayerShips, nStory::ePlayerShips::kFromRecordsWithName);
    // Level 0 without a bonus is the widest condition among the awards tested here.
    EXPECT_EQ(mRecord(tables), "reward 300 next Saga01 award 2048 at level 0 or better");
    // tEnemyShip, tSlaveShip
    EXPECT_EQ(mRoles(tables), (std::vector<std::string>{"22 | 0>1 12 15..-1 1 from 0",
                                                        "23 | 0>-1 11 14..-1 1 1>2 10 13..-1 1 from 0"}));
    EXPECT_FALSE(tables.fTeam0MustBePlayerTeam);
    EXPECT_FALSE(tables.fTargetNeedsOwner);
    EXPECT_EQ(tables.fPlayerShipEvents, 0);
}

TEST(StoryTables, Saga09)
{
    const tStoryTables& tables = nSaga09::kStoryTables;
    EXPECT_EQ(tables.fForm, nStory::eSpecForm::kStory);
    EXPECT_EQ(tables.fLocationMask, 1u);
    EXPECT_EQ(tables.fLocationLast, 63u);
    // Three of the four teams have flags of their own, 0x10000, 0x70000 and 0x40000, so these rows
    // cannot be filled in from another mission.
    EXPECT_EQ(mTeams(tables), (std::vector<std::string>{
                                  "Player Team | 2 | 0 | 0xff00 | 0x60000 | text 2",
                                  "Player NPC Team | 0 | 1 | 0xff00 | 0x10000 | Mystery?",
                                  "Enemy Team | 0 | 1 | 0xff00 | 0x70000 | Mystery?",
                                  "NPC 1 Team | 0 | 1 | 0xff00 | 0x40000 | Mystery?",
                              }));
    EXPECT_EQ(mFirstWeights(tables), "1 1 1 1");
    // The second and third teams differ by direction, HD one way and WD the other, and so do the
    // first and third.
    EXPECT_EQ(mRelations(tables), (std::vector<std::string>{
                                      "-- AI WD NI",
                                      "AI -- HD NI",
                                      "HD WD -- NI",
                                      "NI NI NI --",
                                  }));
    EXPECT_EQ(mLetters(tables), "G=16 H=14 I=18 J=15 K=15 L=15");
    // The player ships have no report texts at all here, where the other missions repeat one text
    // three times.
    EXPECT_EQ(mSlots(tables),
              (std::vector<std::string>{"0-2: - - -", "3-3: 36 37 38", "4-4: 40 41 42", "5-9: 44 45 -"}));
    // The level words are texts 26 to 31, pushed up by the many replies before them, which run to
    // 25.
    EXPECT_EQ(tables.fLevelWordText, 26);
    EXPECT_EQ(tables.fPlayerShips, nStory::ePlayerShips::kFromRecordsWithName);
    // The roles checked next include one with two hail rows for level 1, labels 11 and 10, so a
    // level does not identify a single row.
    EXPECT_EQ(mRecord(tables), "reward 300 next Saga06 award 64 at level 1 or better");
    // tBait, tRivalPirateShip, tNPCShip
    EXPECT_EQ(mRoles(tables), (std::vector<std::string>{
                                  "32 |", "33 | 0>-1 10 14..17 1 1>0 11 18..19 1 1>-1 10 14..17 1 from 0",
                                  "34 | 0>-1 12 20..23 1 1>2 13 24..25 1 from 0"}));
    // Both options are constants beside the table, so no helper above shows them. The same numbers
    // occur as labels in the hail rows just checked, 11 in the second role and 13 in the third.
    EXPECT_EQ(nSaga09::kNotifyOption, 11);
    EXPECT_EQ(nSaga09::kLastInquireOption, 13);
    EXPECT_FALSE(tables.fTeam0MustBePlayerTeam);
    EXPECT_FALSE(tables.fTargetNeedsOwner);
}

TEST(StoryTables, Extra03)
{
    const tStoryTables& tables = nExtra03::kStoryTables;
    EXPECT_EQ(tables.fForm, nStory::eSpecForm::kBonusByName);
    EXPECT_EQ(mTeams(tables), (std::vector<std::string>{
                                  "Player Team | 2 | 0 | 0x1 | 0x60000 | text 0",
                                  "Player NPC Team | 0 | 1 | 0x1 | 0x60000 | Mystery?",
                                  "Enemy Team | 0 | 1 | 0x100 | 0x60000 | Mystery?",
                                  "NPC 1 Team | 0 | 1 | 0x1 | 0x60000 | Mystery?",
                                  "Guard Team | 0 | 1 | 0x100 | 0x60000 | Mystery?",
                              }));
    EXPECT_EQ(mFirstWeights(tables), "1 1 1 1 1");
    // This matrix reads the same in both directions.
    EXPECT_EQ(mRelations(tables), (std::vector<std::string>{
                                      "-- FI WD FI HD",
                                      "FI -- FI FI FI",
                                      "WD FI -- FI AI",
                                      "FI FI FI -- FI",
                                      "HD FI AI FI --",
                                  }));
    // 'J' has the value 0 and must still be listed, because the expected text names every letter
    // of the table.
    EXPECT_EQ(mLetters(tables), "G=16 H=14 I=14 J=0 K=15");
    EXPECT_EQ(mSlots(tables),
              (std::vector<std::string>{"0-0: 43 43 43", "1-2: 28 29 30", "3-3: 33 34 35", "4-4: 37 38 39"}));
    EXPECT_EQ(tables.fLevelWordText, 16);
    EXPECT_EQ(tables.fPlayerShips, nStory::ePlayerShips::kFromDesignTexts);
    // As in Extra02, the single player slot goes with one design text and two places of kNoText.
    EXPECT_EQ(std::vector<int>(tables.fDesignTexts, tables.fDesignTexts + 3),
              (std::vector<int>{22, nStory::kNoText, nStory::kNoText}));
    EXPECT_FALSE(tables.fRecord.fWritten);
    // tEnemyShip, tSpacedock, tGuardShip
    EXPECT_EQ(mRoles(tables), (std::vector<std::string>{"24 | 0>1 10 13..-1 1 from 0", "25 |",
                                                        "26 | 0>2 11 14..-1 1 1>2 12 15..-1 1 from 0"}));
    // Both flags are set, as in the other bonus missions.
    EXPECT_TRUE(tables.fTeam0MustBePlayerTeam);
    EXPECT_TRUE(tables.fTargetNeedsOwner);
}

// What every table must hold for the template to read it safely: a name per team, n x n codes of
// two letters the relation table knows, slots inside 0 to 24 that no two rows share, report texts
// inside the text table, and the level words where the table says.
TEST(StoryTables, EveryTableIsWhole)
{
    // The table is held by reference, so the checks run on the mission's own object, which exists
    // for the whole program. The text count travels with the texts because the pointer alone does
    // not tell their number.
    struct tMission {
        const char* fName;
        const tStoryTables& fTables;
        const char* const* fTexts;
        std::int32_t fTextCount;
    };
    // A mission is checked only if it is listed here, so a new one needs a row as well as its own
    // test.
    const tMission missions[] = {
        {"Saga01", nSaga01::kStoryTables, nSaga01::kMissionTexts, nSaga01::kMissionTextCount},
        {"Extra01", nExtra01::kStoryTables, nExtra01::kMissionTexts, nExtra01::kMissionTextCount},
        {"Saga02", nSaga02::kStoryTables, nSaga02::kMissionTexts, nSaga02::kMissionTextCount},
        {"Saga06", nSaga06::kStoryTables, nSaga06::kMissionTexts, nSaga06::kMissionTextCount},
        {"Saga03", nSaga03::kStoryTables, nSaga03::kMissionTexts, nSaga03::kMissionTextCount},
        {"Saga05", nSaga05::kStoryTables, nSaga05::kMissionTexts, nSaga05::kMissionTextCount},
        {"Extra02", nExtra02::kStoryTables, nExtra02::kMissionTexts, nExtra02::kMissionTextCount},
        {"Saga04", nSaga04::kStoryTables, nSaga04::kMissionTexts, nSaga04::kMissionTextCount},
        {"Saga07", nSaga07::kStoryTables, nSaga07::kMissionTexts, nSaga07::kMissionTextCount},
        {"Saga09", nSaga09::kStoryTables, nSaga09::kMissionTexts, nSaga09::kMissionTextCount},
        {"Extra03", nExtra03::kStoryTables, nExtra03::kMissionTexts, nExtra03::kMissionTextCount},
    };
    for (const tMission& mission : missions) {
        SCOPED_TRACE(mission.fName);
        const tStoryTables& tables = mission.fTables;
        // These two limits come before the loops that use the count. As an ASSERT leaves the whole
        // test, the missions after a failing one are not checked in that run.
        ASSERT_GT(tables.fTeamCount, 0);
        ASSERT_LE(tables.fTeamCount, nStory::kMaxTeams);
        // One index walks the flat matrix: k / n is the row and k % n the column. With six teams,
        // k = 7 is row 1, column 1, on the diagonal.
        for (int k = 0; k < tables.fTeamCount * tables.fTeamCount; ++k) {
            const std::string code = tables.fRelations[k];
            // Both letters are read below, so the length must be right first.
            ASSERT_EQ(code.size(), 2u) << k;
            EXPECT_NE(std::string("-AFNHWP").find(code[0]), std::string::npos) << code;
            EXPECT_NE(std::string("-ICXD").find(code[1]), std::string::npos) << code;
            // The two sides must agree, so "--" is required on the diagonal and refused everywhere
            // else.
            EXPECT_EQ(code == "--", k / tables.fTeamCount == k % tables.fTeamCount) << k;
        }
        // One entry per slot holds the index of the row that claimed it, and -1 means that no row
        // has.
        std::vector<int> owner(nStory::kLastSlot + 1, -1);
        for (int i = 0; i < tables.fSlotRowCount; ++i) {
            const nStory::tSlotRow& row = tables.fSlots[i];
            // The three range checks come before the loop because the slots index the owner list,
            // which ends at kLastSlot.
            ASSERT_LE(row.fFirstSlot, row.fLastSlot);
            ASSERT_GE(row.fFirstSlot, nStory::kFirstSlot);
            ASSERT_LE(row.fLastSlot, nStory::kLastSlot);
            for (int slot = row.fFirstSlot; slot <= row.fLastSlot; ++slot) {
                // Only a second claim is an error. A slot that still holds -1 at the end is
                // accepted, as in Extra01, whose rows stop at slot 8.
                EXPECT_EQ(owner[slot], -1) << "slot " << slot << " in two rows";
                owner[slot] = i;
            }
            for (int report : row.fReport)
                EXPECT_TRUE(report == nStory::kNoText || (report >= 0 && report < mission.fTextCount))
                    << report;
        }
        // The first row has to be the player ships', starting at slot 0; the order of the rows
        // after it is not checked here.
        EXPECT_EQ(tables.fSlots[0].fFirstSlot, 0) << "the player ships come first";
        EXPECT_EQ(tables.fSlots[0].fGroup, nStory::kPlayerShipGroup);
        // Six level words must fit in the text table before two of them are read. For Saga01 they
        // are texts 16 to 21, so the table needs at least 22 texts.
        ASSERT_LE(tables.fLevelWordText + 5, mission.fTextCount - 1);
        // Testing the first and the sixth word pins the start of the block and its length, so an
        // index that is off by one fails on both.
        EXPECT_STREQ(mission.fTexts[tables.fLevelWordText], "Astounding Victory!\n");
        EXPECT_STREQ(mission.fTexts[tables.fLevelWordText + 5], "Disconnect.\n");
        // The player team is titled as the spec record names the mission.
        const int title = tables.fForm == nStory::eSpecForm::kBonusByName ? 0 : 2;
        // Extra02 and Extra03 have the form kBonusByName and so title 0; Extra01 is a bonus
        // mission too, but its form is kBonus and its title stays 2.
        EXPECT_EQ(tables.fTeams[0].fTitleText, title);
    }
}

}  // namespace
