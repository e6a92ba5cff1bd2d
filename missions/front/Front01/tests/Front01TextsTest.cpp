// The planet assault's text table as the mission gives it: 38 texts, the short ones word for word,
// the long ones with their placeholders and their race.
#include "TextChecks.h"

#include "Interface/MissionData.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using nTextChecks::mPlaceholders;

// Texts 2 to 10 and 30 to 37 are missing from the exact table because the two tests below check
// them by phrase. The last loop here still covers them for the general rules.
TEST(Front01Texts, ThirtyEightTextsWithTheShortOnesWordForWord)
{
    // A wrong count ends this test here, so the fixed indices below, up to 29, cannot read past
    // the table.
    ASSERT_EQ(kMissionTextCount, 38);
    // Each row carries its own index, since the list jumps from 1 to 11. Texts 12 to 16 and 17 to
    // 21 are two runs with the same five wordings, so a change to one run leaves the other to be
    // changed as well.
    const struct {
        int fIndex;
        const char* fText;
    } exact[] = {
        {0, "Front01"},
        {1, ">Planet Assault< Assault and secure the Enemy Planet."},
        {11, "All your ships have been destroyed!\nUse 'T' to view other players..."},
        {12, "Astounding Victory\n\n"},
        {13, "Victory\n\n"},
        {14, "Draw\n\n"},
        {15, "Defeat\n\n"},
        {16, "Devastating Defeat\n\n"},
        {17, "Astounding Victory\n\n"},
        {18, "Victory\n\n"},
        {19, "Draw\n\n"},
        {20, "Defeat\n\n"},
        {21, "Devastating Defeat\n\n"},
        {22, "Forfeit\n\n"},
        {23, "Planet Assault"},
        {24, "Beginning Scan..."},
        {25, "You have died."},
        {26, "Your team has disengaged.\nUse 'T' to view other players..."},
        {27, "Planet destroyed.\n\n"},
        {28, "Planet captured.\n\n"},
        {29, "Planet Team has disengaged.\n\n"},
    };
    for (const auto& text : exact) {
        EXPECT_STREQ(kMissionTexts[text.fIndex], text.fText) << "text " << text.fIndex;
    }
    // This runs over the real count, so long texts are included. The std::string makes the
    // comparison with "" one of characters; two bare pointers would be compared by address.
    for (int i = 0; i < kMissionTextCount; ++i) {
        EXPECT_TRUE(nTextChecks::mIsPlainText(kMissionTexts[i])) << "text " << i;
        EXPECT_NE(std::string(kMissionTexts[i]), "") << "text " << i;
        EXPECT_EQ(nTextChecks::mForeignTitle(kMissionTexts[i]), "") << "text " << i;
    }
}

TEST(Front01Texts, BriefingAndOpeningLogsCarryTheirPlaceholdersAndRace)
{
    // Comparing whole sets fails on a missing placeholder and on an extra one, while order and
    // repeats make no difference.
    EXPECT_EQ(mPlaceholders(kMissionTexts[2]),
              (std::set<std::string>{"[PLAYER_RANK]", "[PLAYER_NAME]", "[SYSTEM_NAME]"}));
    // The position in this array is the race number, and the log of race r is text 3 + r: "Thessk"
    // is race 5, so its log is text 8. Reordering the names breaks the pairing.
    const char* const races[8] = {"Velmari", "Trevask", "Sorelian", "Pardan",
                                  "Ketrel",  "Thessk",  "QSV",      "Vuldran"};
    for (int race = 0; race < 8; ++race) {
        const std::string log = kMissionTexts[3 + race];
        EXPECT_EQ(mPlaceholders(log), (std::set<std::string>{"[PLAYER_RANK]", "[PLAYER_NAME]", "[STARDATE]"}))
            << "race " << race;
        // The search is case-sensitive, so the name must be spelled exactly as in the array.
        EXPECT_NE(log.find(races[race]), std::string::npos) << "race " << race;
        EXPECT_NE(log.find("planet"), std::string::npos) << "race " << race;
    }
    // Each log names its race's command or state as the game knows them.
    const char* const says[8] = {"Velmari command has decided",
                                 "Trevask command has ordered the seizure",
                                 "Glory to the Sorelian Empire!",
                                 "The Pardan Empire has marked this planet",
                                 "Ketrel command has approved the assault",
                                 "The Thessk hunger for the enemy world",
                                 "QSV fleet command has assigned us",
                                 "The Vuldrans claim the enemy planet"};
    for (int race = 0; race < 8; ++race) {
        EXPECT_TRUE(nTextChecks::mSays(kMissionTexts[3 + race], says[race])) << "race " << race;
    }
}

TEST(Front01Texts, DialogueTellsItsPartOfTheBattle)
{
    // A null speaker only skips the check of how the text starts; the phrase is still required.
    // Text 31 is thus checked for its phrase alone, text 30 for both.
    const struct {
        int fIndex;
        const char* fSpeaker;  // null: the player
        const char* fPhrase;
    } lines[] = {
        {30, "Communications", "15 minutes"},
        {31, nullptr, "sooner rather than later"},
        {32, "Communications", "Two friendly ships"},
        {33, nullptr, "reinforcements"},
        {34, "Science", "task force"},
        {35, nullptr, "reinforcements"},
        {36, "Science", "5 minutes"},
        {37, nullptr, "replacement mercenary"},
    };
    for (const auto& line : lines) {
        const std::string text = kMissionTexts[line.fIndex];
        if (line.fSpeaker) {
            EXPECT_TRUE(nTextChecks::mStartsWith(text, line.fSpeaker)) << "text " << line.fIndex;
        }
        EXPECT_TRUE(nTextChecks::mSays(text, line.fPhrase)) << "text " << line.fIndex;
    }
}

}  // namespace
