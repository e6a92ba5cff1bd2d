// The legendary-captain raid's text table against the texts it is given: every entry as written,
// or by the phrases it says, or by its first words for the long debriefs.
#include "DefendChecks.h"
#include "TextChecks.h"

#include "Interface/MissionData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using nTextChecks::mIsPlainText;
using nTextChecks::mSays;
using nTextChecks::mStartsWith;

// One text as given: written out, by its phrases, or by its first words.
struct tText {
    // Compared whole when fPhrases and fBegins are both empty, so mExact("") demands an empty
    // table entry rather than skipping the check.
    std::string fExact;
    std::vector<std::string> fPhrases;
    std::string fBegins;
};

tText mExact(const std::string& text)
{
    return {text, {}, {}};
}

// At least one phrase is needed: with an empty list all three members are empty, and the test
// would take the record as an exact empty text.
tText mSaying(const std::vector<std::string>& phrases)
{
    return {{}, phrases, {}};
}

tText mBeginning(const std::string& words)
{
    return {{}, {}, words};
}

// Position is the index into kMissionTexts, so the order of the pushes is part of what is tested;
// one entry added or dropped shifts every later comparison.
std::vector<tText> mLegendTexts()
{
    std::vector<tText> texts = {
        mExact("Saga03"), mExact(""),
        mSaying({"(1): Neutralize the legendary captain and his fleet", "renegade Corsan captain", "attack",
                 "Strike first", "green", "red"})};
    // The first three entries fill indexes 0 to 2, so a race lands at 3 plus its number: race 1 is
    // text 4, and the entry after the loop is text 11.
    for (int race = 0; race < 8; ++race) {
        std::vector<std::string> phrases = {"[STARDATE]", "[TEAM4_RACE]", "[TEAM4_RACE_PLURAL]"};
        if (race == 1) {
            phrases.push_back("The Trevask will put an end to the legend");
        }
        texts.push_back(mSaying(phrases));
    }
    texts.push_back(mSaying({"[STARDATE]"}));  // the cartel's own entry, not used
    for (const std::string& report : nDefendChecks::mWakeReports(
             "We have been detected [PLAYER_RANK].  Kel'darrow's fleet is beginning to power up.",
             "[PLAYER_RANK]")) {
        texts.push_back(mExact(report));
    }
    for (const tText& text :
         {mBeginning("Astounding Victory\n\n"),
          mExact("Victory\n\nWell done on taking care of Kel'darrow. Not to worry about his fleet. I think "
                 "they got the picture.\n\n"),
          mBeginning("Draw\n\n"),
          mExact("Defeat\n\nYou could not even take care of one of the fleet ships? How can you call "
                 "yourself a pirate?\n\nDismissed!\n\n"),
          mBeginning("Devastating Defeat\n\n"), mExact(nDefendChecks::kDisengagedCard),
          mExact("All your ships have been neutralized!\nUse 'T' to view other players..."),
          mExact("Forfeit\n\n"), mExact("The Legend"), mExact("Beginning Scan...")}) {
        texts.push_back(text);
    }
    return texts;
}

TEST(Saga08Data, TheTextTableHoldsItsTextsAsGiven)
{
    const std::vector<tText> expected = mLegendTexts();
    // A count mismatch stops the test here, because the loop below indexes kMissionTexts by the
    // expected size and could read past the end of a shorter table.
    ASSERT_EQ(kMissionTextCount, static_cast<std::int32_t>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const std::string text = kMissionTexts[i];
        const tText& given = expected[i];
        if (!given.fPhrases.empty()) {
            for (const std::string& phrase : given.fPhrases) {
                EXPECT_TRUE(mSays(text, phrase)) << "text " << i << " says " << phrase;
            }
            EXPECT_TRUE(mIsPlainText(text)) << "text " << i;
        } else if (!given.fBegins.empty()) {
            EXPECT_TRUE(mStartsWith(text, given.fBegins)) << "text " << i;
            // The size must be strictly greater: an entry holding just "Draw" and its two
            // newlines, 6 characters against 6, passes the prefix check but fails here.
            EXPECT_GT(text.size(), given.fBegins.size()) << "text " << i << " goes on";
            EXPECT_TRUE(mIsPlainText(text)) << "text " << i;
        } else {
            EXPECT_EQ(text, given.fExact) << "text " << i;
        }
        // Runs for each entry, whichever branch it took; being an EXPECT, a failure lets the loop
        // go on to the later entries.
        EXPECT_EQ(nTextChecks::mForeignTitle(text), "") << "text " << i;
    }
}

}  // namespace
