// The arena missions' text tables against the texts they are given: every entry as written, and
// the rules cards, which say what each mission is about.
#include "ArenaData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct tTable {
    const char* fMission;
    const char* const* fTexts;
    const std::int32_t* fCount;
    std::vector<std::string> fExpected;  // "\x01" marks the rules card, checked on its own
    std::vector<std::string> fCardSays;
};

const std::string kCard = "\x01";
const std::string kSpectate = "Press 'T' to spectate.\n";
const std::string kSideNote =
    "A-F: Determine sides.\nA side is considered the victor if all other sides are eliminated.";
const std::string kSideObjective = ">Destroy all enemy ships. Last side standing wins!<";
const std::string kDraw = "Draw.\n\nIt is a tie.";
const std::string kWinner = "Congratulations!\n\nYou are the winner!";
const std::string kLoser = "Defeat!\n\nYou have lost this battle, but perhaps not the war.";
const std::string kDisconnect = "Disconnect.\n\nYou have disconnected early.";

std::vector<std::string> mPostsTexts()
{
    std::vector<std::string> texts = {"Communications Breakdown",
                                      kCard,
                                      ">Either destroy all enemy ships or communicate with all objects and "
                                      "leave the system to claim victory.<",
                                      "No letter tags are available for this scenario.",
                                      "",
                                      kSpectate,
                                      "Contact",
                                      ""};
    const char* const ordinals[12] = {"1st", "2nd", "3rd", "4th",  "5th",  "6th",
                                      "7th", "8th", "9th", "10th", "11th", "12th"};
    for (const char* ordinal : ordinals) {
        texts.push_back(std::string(ordinal) + " object contacted.\n\n");
    }
    for (const char* text :
         {"All objects contacted...disengage!\n\n", "This object has already been contacted.\n\n",
          "Let's get within 5.0 units of the post.\n\n", "Ally ship neutralized\n", "Ally ship destroyed\n",
          "Ally ship captured\n", "Ally ship disengaged\n", "All ally ships neutralized\n",
          "Enemy ship neutralized\n", "Enemy ship destroyed\n", "Enemy ship captured\n",
          "Enemy ship disengaged\n", "All enemy ships neutralized\n"}) {
        texts.emplace_back(text);
    }
    for (const std::string& text : {kWinner, kLoser, kDisconnect, kDraw}) {
        texts.push_back(text);
    }
    return texts;
}

const tTable kTables[] = {
    {"Rerun01",
     nRerun01::kMissionTexts,
     &nRerun01::kMissionTextCount,
     {"Rerun01\n\n", "", "", "", "Astounding Victory!", "Victory!", "Draw", "Defeat", "Devastating Defeat",
      "Disconnect."},
     {}},
    {"Duel07",
     nDuel07::kMissionTexts,
     &nDuel07::kMissionTextCount,
     {"Hostile Skirmish", kCard, ">Destroy all enemy ships. Last team standing wins!<",
      "A-F: Determine sides.\nA team is considered the victor if all other teams are eliminated.", "",
      kSpectate, kWinner, kLoser, "Forfeit", kDraw},
     {"6", "3", "Random", "one team is left standing"}},
    {"Arena04",
     nArena04::kMissionTexts,
     &nArena04::kMissionTextCount,
     mPostsTexts(),
     {"3", "fights for himself", "contact every communication post", "disengage"}},
    {"Arena05",
     nArena05::kMissionTexts,
     &nArena05::kMissionTextCount,
     {"Timed Battle", kCard, kSideObjective, kSideNote, "", kSpectate, kWinner, kLoser, kDisconnect, kDraw,
      "The time limit has been reached.", "The game has ended with no winner.",
      "A player has disconnected. The game is a draw."},
     {"time limit", "configuration file", "draw", "3", "Random"}},
    {"Arena07",
     nArena07::kMissionTexts,
     &nArena07::kMissionTextCount,
     {"Battlefest", kCard, kSideObjective, kSideNote, "", kSpectate,
      "Congratulations!\n\nYou are the Battlefest winner!", "Tough match!\n\nYou'll do better next time.",
      kDisconnect, kDraw},
     {"frigate", "destroyer, light cruiser, heavy cruiser, heavy battlecruiser, dreadnought",
      "dreadnought is destroyed is out", "last side standing wins"}},
    {"Arena12",
     nArena12::kMissionTexts,
     &nArena12::kMissionTextCount,
     {"Random Space Battle", kCard, kSideObjective, kSideNote, "", kSpectate, kWinner,
      "Defeat!\n\nYour forces were defeated.", "Forfeit.\n\nYou have disconnected early.", kDraw},
     {"frigate to battleship", "chosen at random", "last team or player left alive wins"}},
    {"Arena01",
     nArena01::kMissionTexts,
     &nArena01::kMissionTextCount,
     {"Team Voidwars v3.0", "Max Custom Ships: 3\nChoose Sides: No\nStart Positions: Fixed\n\n", "", "", "",
      kSpectate, "Winner!\n\nYou have completed the mission.", "Loser!\n\nYou have failed the mission.",
      "Disconnect.\n\n", "Draw.\n\n"},
     {}},
};

// The text read as one line, so that a phrase is found across its line breaks.
std::string mFlat(std::string text)
{
    for (char& c : text) {
        c = c == '\n' ? ' ' : c;
    }
    return text;
}

TEST(ArenaTexts, EveryTableHoldsItsTextsAsWritten)
{
    for (const tTable& table : kTables) {
        SCOPED_TRACE(table.fMission);
        ASSERT_EQ(*table.fCount, static_cast<std::int32_t>(table.fExpected.size()));
        for (std::size_t i = 0; i < table.fExpected.size(); ++i) {
            const std::string text = table.fTexts[i];
            if (table.fExpected[i] == kCard) {
                for (const std::string& phrase : table.fCardSays) {
                    EXPECT_NE(mFlat(text).find(phrase), std::string::npos)
                        << "the rules card says " << phrase;
                }
                for (char c : text) {
                    EXPECT_TRUE(c == '\n' || (c >= 0x20 && c <= 0x7E)) << "the rules card is plain text";
                }
            } else {
                EXPECT_EQ(text, table.fExpected[i]) << "text " << i;
            }
        }
    }
}

}  // namespace
