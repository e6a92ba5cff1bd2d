// The text tables of the story and bonus missions: sizes, every text the missions quote, the
// shape of the texts given by role, and the bracketed tokens they hand the host.
#include "StoryDataTables.h"
#include "TextChecks.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace nTextChecks;
using tQuoted = std::vector<std::pair<int, std::string>>;
using tTokens = std::set<std::string>;

// One row per mission for the size and plain-text test. The row only borrows pointers into the
// mission's table and owns nothing.
struct tMissionTexts {
    // Serves twice: as the expected content of text 0 and as the trace label that says which
    // mission a failure belongs to.
    const char* fName;
    const char* const* fTexts;
    // The count the mission data itself declares. The scan over the table runs up to it, so it is
    // compared with the literal count first.
    std::int32_t fCount;
    // Written out by hand on purpose of comparison: adding or removing a text changes fCount but
    // not this number, so the test fails until both agree. Every index quoted in the tests below
    // depends on the same layout.
    std::int32_t fExpectedCount;
};

// Each row is checked by itself, so the order of rows carries no meaning. A mission without a row
// gets no check of its size, its first two texts or its characters, so a new mission needs a row
// here as well as its own quote test.
const tMissionTexts kMissions[] = {
    {"Saga01", nSaga01::kMissionTexts, nSaga01::kMissionTextCount, 53},
    {"Extra01", nExtra01::kMissionTexts, nExtra01::kMissionTextCount, 43},
    {"Saga02", nSaga02::kMissionTexts, nSaga02::kMissionTextCount, 35},
    {"Saga06", nSaga06::kMissionTexts, nSaga06::kMissionTextCount, 40},
    {"Saga03", nSaga03::kMissionTexts, nSaga03::kMissionTextCount, 38},
    {"Saga05", nSaga05::kMissionTexts, nSaga05::kMissionTextCount, 37},
    {"Extra02", nExtra02::kMissionTexts, nExtra02::kMissionTextCount, 48},
    {"Saga04", nSaga04::kMissionTexts, nSaga04::kMissionTextCount, 39},
    {"Saga07", nSaga07::kMissionTexts, nSaga07::kMissionTextCount, 39},
    {"Saga09", nSaga09::kMissionTexts, nSaga09::kMissionTextCount, 52},
    {"Extra03", nExtra03::kMissionTexts, nExtra03::kMissionTextCount, 44},
};

// The five level words and the disconnect word, from the first index on.
tQuoted mLevelWords(int first)
{
    // The order is the contract: position in this array plus the first index gives the text index.
    // With first = 16, "Astounding Victory!\n" is expected at 16, "Draw.\n" at 18 and
    // "Disconnect.\n" at 21. Each ends with a single line break, unlike the reports, which end
    // with two.
    const char* words[] = {"Astounding Victory!\n", "Victory!\n",   "Draw.\n", "Defeat!\n",
                           "Devastating Defeat!\n", "Disconnect.\n"};
    tQuoted quoted;
    // The bound must match the number of words above. A block takes six consecutive indexes, so
    // whatever follows it in a mission's table starts at first + 6.
    for (int i = 0; i < 6; ++i)
        quoted.emplace_back(first + i, words[i]);
    return quoted;
}

// The four reports of a role ("<speaker>: <role> neutralized.\n\n" and so on), from the first
// index on.
tQuoted mReports(int first, const char* speaker, const char* role)
{
    tQuoted quoted;
    // Again the order fixes the index: neutralized at first, destroyed at first + 1, captured at
    // first + 2, disengaged at first + 3. A mission whose texts break this order or wording cannot
    // use the helper and spells its reports out.
    const char* kinds[] = {"neutralized", "destroyed", "captured", "disengaged"};
    // The speaker is turned into a std::string first, because two plain C strings cannot be joined
    // with +. For example, mReports(29, "Security Officer", "Ally ship") expects "Security
    // Officer: Ally ship neutralized.\n\n" at 29 and the disengaged version at 32.
    for (int i = 0; i < 4; ++i)
        quoted.emplace_back(first + i, std::string(speaker) + ": " + role + " " + kinds[i] + ".\n\n");
    return quoted;
}

// Compares each listed text with the table, byte for byte, so double spaces, misspellings and line
// breaks all count. It gets no table size and checks no bounds: each index must lie within the
// mission's count. Indexes that are not listed go unnoticed here, and an index listed twice is
// simply compared twice.
void mExpectQuoted(const char* const* texts, const tQuoted& quoted)
{
    // The comparison goes through std::string, so it is by content and not by pointer. EXPECT_EQ
    // lets the loop go on after a mismatch, so one run reports each wrong text, with its index in
    // the message.
    for (const auto& [index, text] : quoted)
        EXPECT_EQ(texts[index], text) << "text " << index;
}

// Walks each whole table, which the quote tests do not: they look only at chosen indexes. Sizes
// and null entries are settled here with fatal assertions, since the later steps read through
// those values.
TEST(StoryTexts, EveryTableHasItsSizeAndOnlyPlainText)
{
    for (const tMissionTexts& mission : kMissions) {
        // The trace lasts until the end of this pass of the loop, so a failure inside names the
        // mission it came from and not an earlier one.
        SCOPED_TRACE(mission.fName);
        // Fatal, because a wrong count would make the scan below meaningless or let it run past
        // the table. It ends the whole test, so missions in later rows are not checked until this
        // one is put right.
        ASSERT_EQ(mission.fCount, mission.fExpectedCount);
        // Texts 0 and 1 follow one pattern in each mission: the mission's own name, then an empty
        // string. The string comparison reports a null pointer as a mismatch, so these two lines
        // can come before the null check in the scan.
        EXPECT_STREQ(mission.fTexts[0], mission.fName);
        EXPECT_STREQ(mission.fTexts[1], "");
        for (int i = 0; i < mission.fCount; ++i) {
            // Must come before the next check, which reads the characters behind the pointer. An
            // empty string is allowed here; a null pointer is not.
            ASSERT_NE(mission.fTexts[i], nullptr) << i;
            EXPECT_TRUE(mIsPlainText(mission.fTexts[i], true)) << i;
        }
    }
}

// The list holds the texts that are fixed word for word. Of the rest, texts 0 and 1 are checked by
// the size test, the briefing at 3 by its own test, 4, 12, 22, 23 and 26 by role, and 4 to 9 as
// debrief paragraphs. Together these reach all 53 texts.
TEST(StoryTexts, Saga01QuotesStandExactlyAsGiven)
{
    const char* const* texts = nSaga01::kMissionTexts;
    tQuoted quoted = {
        {2, "Dead End"},
        {10, "Hail"},
        {11, "Hail"},
        {13, "Allied Officer: We are in the middle of a fight right now!\n\n"},
        {14, "Allied Officer: FIGHT!\n\n"},
        {15, "Communications Officer: [PLAYER_RANK], there is no response.\n\n"},
        {24, "Science Officer: Nothing special here.\n\n"},
        {25, "Science Officer: Those are our fellow pirates.\n\n"},
        {27, "Security Officer: All alliance ships neutralized.\n\n"},
        {28, "Weapons Officer: All pirate ships neutralized.\n\n"},
        {49, "All objectives complete\n"},
        {50, "Primary objective complete\n"},
        {51, "Secondary objective complete\n"},
        {52, "Mission failed\n\n"},
    };
    // The braced list builds temporary vectors that live until the loop ends, so the reference
    // stays valid while their entries are copied. The blocks fill the gaps in the list above:
    // level words at 16 to 21, then five report blocks back to back from 29 to 48, which leads
    // straight to the closing texts at 49 to 52.
    for (const tQuoted& more :
         {mLevelWords(16), mReports(29, "Security Officer", "Ally ship"),
          mReports(33, "Security Officer", "Fellow pirate ship"),
          mReports(37, "Weapons Officer", "QSV fighter ship"),
          mReports(41, "Weapons Officer", "QSV starbase"), mReports(45, "Weapons Officer", "QSV freighter")})
        quoted.insert(quoted.end(), more.begin(), more.end());
    mExpectQuoted(texts, quoted);
}

// Texts 6, 7 and 8 are expected to be empty in this mission. The debrief test leaves out the same
// three indexes, because an empty text cannot end with a blank line; filling one of them means
// changing both places.
TEST(StoryTexts, Extra01QuotesStandExactlyAsGiven)
{
    const char* const* texts = nExtra01::kMissionTexts;
    tQuoted quoted = {
        {2, "Bonus Pirate 3"},
        {6, ""},
        {7, ""},
        {8, ""},
        {10, "Hail"},
        {18, "V-CAI"},
        {19, "V-NCL"},
        {20, "V-DDW"},
        {21, "M-INT"},
        {22, "PL5"},
        {30, "Weapons Officer: All pirate ships neutralized.\n\n"},
        {39, "All objectives complete\n"},
        {40, "Primary objective complete\n"},
        {41, "Secondary objective complete\n"},
        {42, "Mission failed.\n\n"},
    };
    // Level words take 12 to 17 and the first report block 26 to 29. Text 30, the summary for all
    // pirate ships, stands between the blocks and is quoted above, so the next blocks start at 31
    // and 35 and end at 38.
    for (const tQuoted& more : {mLevelWords(12), mReports(26, "Weapons Officer", "Pirate ship"),
                                mReports(31, "Weapons Officer", "Gangster supership"),
                                mReports(35, "Weapons Officer", "Ulvan planet")})
        quoted.insert(quoted.end(), more.begin(), more.end());
    mExpectQuoted(texts, quoted);
}

// Text 9 is quoted whole here, with its inner blank line, and is also listed among the debriefs,
// where only its ending matters.
TEST(StoryTexts, Saga02QuotesStandExactlyAsGiven)
{
    tQuoted quoted = {
        {2, "Man For Hire"},
        {9, "Pathetic.\n\nJust pathetic.\n\n"},
        {31, "All objectives complete\n"},
        {32, "Primary objective complete\n"},
        {33, "Secondary objective complete\n"},
        {34, "Mission failed\n\n"},
    };
    // The level words start at 10, directly after the debriefs, and end at 15. Texts 16 to 18 are
    // checked by role, and the three report blocks run without a gap from 19 to 30, just before
    // the closing texts at 31.
    for (const tQuoted& more :
         {mLevelWords(10), mReports(19, "Weapons Officer", "Escort"),
          mReports(23, "Security Officer", "Freighter"), mReports(27, "Weapons Officer", "Colony")})
        quoted.insert(quoted.end(), more.begin(), more.end());
    mExpectQuoted(nSaga02::kMissionTexts, quoted);
}

// The token in text 9 is compared as it stands, in its brackets: the table holds the raw text,
// before anything is put in its place.
TEST(StoryTexts, Saga06QuotesStandExactlyAsGiven)
{
    tQuoted quoted = {
        {2, "To Hell And Back"},
        {9, "You are a disgrace to the [TEAM1_EMPIRE].  Pack your bags!\n\n"},
        {10, "Hail"},
        {11, "Attack Base"},
        {12, "Allied Officer: Howdy!\n\n"},
        {13, "Allied Officer: Once this is job is done, you want to go play some cards?\n\n"},
        {14, "Allied Officer: Orders acknowledged.\n\n"},
        {23, "Science Officer: This is our primary target.  Let's take this base out.\n\n"},
        {32, "Weapons Officer: Base has been neutralized.\n\n"},
        {33, "Weapons Officer: Base destroyed.\n\n"},
        {34, "Weapons Officer: Base captured.\n\n"},
        {35, "Weapons Officer: Base disengaged.\n\n"},
        {36, "All objectives complete\n"},
        {37, "Primary objective complete\n"},
        {38, "Secondary objective complete\n"},
        {39, "Mission failed\n\n"},
    };
    // The role argument may be any words that fit before the outcome: "Ally has been" gives
    // "Security Officer: Ally has been neutralized.\n\n" at 24. The base reports at 32 to 35 are
    // spelled out above because only the first of them says "has been", so no single role fits all
    // four.
    for (const tQuoted& more : {mLevelWords(15), mReports(24, "Security Officer", "Ally has been"),
                                mReports(28, "Weapons Officer", "Enemy has been")})
        quoted.insert(quoted.end(), more.begin(), more.end());
    mExpectQuoted(nSaga06::kMissionTexts, quoted);
}

// Text 10 is the challenge label, quoted exactly; the reply at 11 and the remarks at 18 to 21 are
// checked by role instead.
TEST(StoryTexts, Saga03QuotesStandExactlyAsGiven)
{
    tQuoted quoted = {
        {2, "Living Legend"},
        {10, "Challenge"},
        {34, "All objectives complete\n"},
        {35, "Primary objective complete\n"},
        {36, "Secondary objective complete\n"},
        {37, "Mission failed\n\n"},
    };
    // A bracketed token works as part of a role because the helper only joins strings: 22 is
    // expected to read "Weapons Officer: [TEAM5_RACE] ship neutralized.\n\n", token included. The
    // three blocks cover 22 to 33.
    for (const tQuoted& more :
         {mLevelWords(12), mReports(22, "Weapons Officer", "[TEAM5_RACE] ship"),
          mReports(26, "Weapons Officer", "[TEAM5_RACE] base"), mReports(30, "Weapons Officer", "Legend")})
        quoted.insert(quoted.end(), more.begin(), more.end());
    mExpectQuoted(nSaga03::kMissionTexts, quoted);
}

// Both report groups, 25 to 28 and 29 to 32, are written out one by one. The helper puts a full
// stop after each outcome, but here only text 25 has one, so a generated block would not match.
TEST(StoryTexts, Saga05QuotesStandExactlyAsGiven)
{
    tQuoted quoted = {
        {2, "Hard Road To Travel"},
        {6, "Magnificent!  Perfect execution on the kidnapping of the princess.\n\nDismissed.\n\n"},
        {8, "Your performance was hardly applaudable.\n\nDismissed.\n\n"},
        {10, "Disengage"},
        {11, "Disengage"},
        {20, "Science Officer: Scanners indicate several [TEAM3_RACE_PLURAL] aboard that ship.\n\n"},
        {22, "Security Officer: We have the [TEAM3_RACE] Princess.\n\n"},
        {23, "Security Officer: The [TEAM3_RACE_PLURAL] have regained control of the Princess.\n\n"},
        {24, "Security Officer: The princess was on that ship...she has been destroyed\n\n"},
        {25, "Weapons Officer: [TEAM3_RACE] ship neutralized.\n\n"},
        {26, "Weapons Officer: [TEAM3_RACE] ship destroyed\n\n"},
        {27, "Weapons Officer: [TEAM3_RACE] ship captured\n\n"},
        {28, "Weapons Officer: [TEAM3_RACE] ship disengaged\n\n"},
        {29, "Weapons Officer: Luxury liner neutralized\n\n"},
        {30, "Weapons Officer: Luxury liner destroyed\n\n"},
        {31, "Weapons Officer: Luxury liner captured\n\n"},
        {32, "Weapons Officer: Luxury liner disengaged\n\n"},
        {33, "All objectives complete\n"},
        {34, "Primary objective complete\n"},
        {35, "Secondary objective complete\n"},
        {36, "Mission failed\n\n"},
    };
    // Only the level words, at 14 to 19, come from a helper in this mission, so they are added
    // directly without a loop over several blocks.
    const tQuoted words = mLevelWords(14);
    quoted.insert(quoted.end(), words.begin(), words.end());
    mExpectQuoted(nSaga05::kMissionTexts, quoted);
}

// Texts 25 and 26 are expected to be empty, between the filled entries at 24 and 27. They are
// quoted so that text put there by mistake, or a shifted table, shows up.
TEST(StoryTexts, Extra02QuotesStandExactlyAsGiven)
{
    tQuoted quoted = {
        {2, "Bonus Pirate 1"},
        {10, "Hail"},
        {11, "Hail"},
        {12, "Hail"},
        {13, "Offer Help"},
        {24, "V-CAI"},
        {25, ""},
        {26, ""},
        {27, "PL5"},
        {29, "Science Officer: This is the problem we must deal with.\n\n"},
        {30, "Science Officer: Our friends. The ZDB.\n\n"},
        {39, "Weapons Officer: All ZDB ships neutralized.\n\n"},
        {44, "All objectives complete\n"},
        {45, "Primary objective complete\n"},
        {46, "Secondary objective complete\n"},
        {47, "Mission failed.\n\n"},
    };
    // Level words take 18 to 23. Text 39, the summary for all ZDB ships, separates the second
    // report block, 35 to 38, from the third, 40 to 43, which is why the last start is not 39.
    for (const tQuoted& more :
         {mLevelWords(18), mReports(31, "Weapons Officer", "Gangster ship"),
          mReports(35, "Weapons Officer", "ZDB ship"), mReports(40, "Weapons Officer", "Ulvan planet")})
        quoted.insert(quoted.end(), more.begin(), more.end());
    mExpectQuoted(nExtra02::kMissionTexts, quoted);
}

// Texts 26, 27 and 28 are the same sentence three times: the places that hold destroyed, captured
// and disengaged in a usual report block all say destroyed. The helper would expect different
// words at 27 and 28, so the monster's reports are quoted by hand.
TEST(StoryTexts, Saga04QuotesStandExactlyAsGiven)
{
    tQuoted quoted = {
        {2, "Bug Hunt"},
        {7, "It was an OK effort.\n\nDismissed.\n\n"},
        {10, "Brainwash"},
        {11, "Brainwash"},
        {15, "Science Officer: Brainwashing successful.\n\n"},
        {25, "Weapons Officer: Monster neutralized.\n\n"},
        {26, "Weapons Officer: Monster destroyed.\n\n"},
        {27, "Weapons Officer: Monster destroyed.\n\n"},
        {28, "Weapons Officer: Monster destroyed.\n\n"},
        {33, "Science Officer: Glimmerwing brainwashed.\n\n"},
        {34, "Science Officer: Glimmerwing destroyed.\n\n"},
        {35, "All objectives complete\n"},
        {36, "Primary objective complete\n"},
        {37, "Secondary objective complete\n"},
        {38, "Mission failed.\n\n"},
    };
    // Only the ship reports at 29 to 32 have the regular shape. They sit between the monster's
    // four texts and the two Glimmerwing results at 33 and 34, both quoted above.
    for (const tQuoted& more : {mLevelWords(16), mReports(29, "Weapons Officer", "[TEAM3_RACE] ship")})
        quoted.insert(quoted.end(), more.begin(), more.end());
    mExpectQuoted(nSaga04::kMissionTexts, quoted);
}

// Long texts are split into adjacent literals, which the compiler joins with nothing between them.
// The space at a break must therefore stand inside one of the pieces, or two words run together
// and the comparison fails.
TEST(StoryTexts, Saga07QuotesStandExactlyAsGiven)
{
    tQuoted quoted = {
        {2, "Eyes Without A Face"},
        {6,
         "You have done your job and have done it well.  Congrats on capturing the prize.\n\nDismissed.\n\n"},
        {8, "It was almost as if you ran away.  This is a big disappointment.  Those Jade Dancers are "
            "priceless.\n\nDismissed.\n\n"},
        {9, "It is inexcusable that you even think of showing up back here after your actions.  Your image "
            "sickens me!\n\n"},
        {10, "Disengage"},
        {11, "Disengage"},
        {12, "Surrender"},
        {13, "Green Slave Officer: We are disengaging immediately.  Thank you.\n\n"},
        {14, "Enemy Officer: This ship is going nowhere with you.  This prize will make our people very "
             "happy.  Stand down!\n\n"},
        {22, "Science Officer: These ships are equipped with several weapons -- those weapons usually found "
             "in [TEAM3_RACE] escorts\n\n"},
        {24, "Security Officer: [PLAYER_RANK], we have control of the Jade Dancers's ship.  Let's ask it to "
             "leave the system.\n\n"},
        {25, "Security Officer: [PLAYER_RANK], we must get back the Jade Dancers from those "
             "[TEAM2_RACE_PLURAL]!\n\n"},
        {26,
         "Weapons Officer: The Jade Dancers were on that ship...they have been destroyed!  This is bad.\n\n"},
        {35, "All objectives complete\n"},
        {36, "Primary objective complete\n"},
        {37, "Secondary objective complete\n"},
        {38, "Mission failed\n\n"},
    };
    // The level words end at 21 and the two report blocks cover 27 to 34. Text 23 is left to the
    // role test, while 22 and 24 to 26 are quoted above.
    for (const tQuoted& more : {mLevelWords(16), mReports(27, "Weapons Officer", "Enemy ship"),
                                mReports(31, "Weapons Officer", "Slave ship")})
        quoted.insert(quoted.end(), more.begin(), more.end());
    mExpectQuoted(nSaga07::kMissionTexts, quoted);
}

// The conversation makes this table longer before the level words, which start only at 26. Text 15
// is not quoted here; the role test checks its speaker and a phrase from it.
TEST(StoryTexts, Saga09QuotesStandExactlyAsGiven)
{
    tQuoted quoted = {
        {2, "To Catch A Thief"},
        {9, "This is an embarassment!  Just leave now.\n\n"},
        {10, "Taunt"},
        {11, "Notify"},
        {12, "Inquire"},
        {13, "Inquire"},
        {14, "Communications Officer: Look, some Trevasks -- over there!\n\n"},
        {16,
         "Communications Officer: They say that if you are an Corsan and not on our side, then you must be "
         "the enemy.\n\n"},
        {17,
         "Communications Officer: Once upon a time, there was a rival pirate cartel -- that was crushed by "
         "us.\n\n"},
        {18, "[PLAYER_RANK] [PLAYER_NAME]: Signal to your friends they really should not have come in this "
             "sector.\n\n"},
        {19, "[PLAYER_RANK] [PLAYER_NAME]: We are here to stay...you are not.\n\n"},
        {20, "Target Commander: We are picking up one lone ship, closer in proximity than your ship to us, "
             "though.\n\n"},
        {21, "Target Commander: Circling around us is a lone ship.  It is likely a Pirate Cartel.\n\n"},
        {22, "Target Commander: Yes, there is another ship close by; however, we are uncertain which "
             "affiliation it is.\n\n"},
        {23, "Target Commander: Of course there is a ship around us.  Why can't your scanners pick up on "
             "it?\n\n"},
        {24, "Target Commander: Please stop bothering us.\n\n"},
        {25, "Target Commander: You are annoying.  I am ending all transmissions with your ship.\n\n"},
        {32,
         "Science Officer: [PLAYER_RANK], that's the trap we have set.  Why did we scan this in the first "
         "place?\n\n"},
        {33, "Science Officer: That's the cocky rival that deserves everything that comes to him.\n\n"},
        {34, "Science Officer: Nothing special here.  Just some innocent bystanders.\n\n"},
        {45, "First Officer: It really is not a good idea [PLAYER_RANK] to capture civilians.\n\n"},
        {46, "Navigation Officer: Civilian disengaged.\n\n"},
        {47, "Navigation Officer: Those civilians are disengaging.  Good job.  Way to keep them clear of the "
             "fight.\n\n"},
        {48, "All objectives complete\n"},
        {49, "Primary objective complete\n"},
        {50, "Secondary objective complete\n"},
        {51, "Mission failed\n\n"},
    };
    for (const tQuoted& more : {mLevelWords(26), mReports(35, "Weapons Officer", "Rival pirate"),
                                mReports(39, "Weapons Officer", "Bait")})
        quoted.insert(quoted.end(), more.begin(), more.end());
    // The role may contain a whole sentence: text 43 is expected to read "Weapons Officer: That
    // was bad.  Civilian ship neutralized.\n\n".
    const tQuoted civilian = mReports(43, "Weapons Officer", "That was bad.  Civilian ship");
    // Takes only the first two reports, neutralized at 43 and destroyed at 44. For civilians, the
    // texts at 45 and 46 come from other speakers with other words and are quoted above; adding
    // the full block would demand two different texts at each of those indexes.
    quoted.insert(quoted.end(), civilian.begin(), civilian.begin() + 2);
    mExpectQuoted(nSaga09::kMissionTexts, quoted);
}

// Text 7 is expected to be empty, and the debrief test skips it for that reason. Text 9 has no
// space or line break before "Dismissed.", and the exact comparison holds it to that.
TEST(StoryTexts, Extra03QuotesStandExactlyAsGiven)
{
    tQuoted quoted = {
        {2, "Bonus Pirate 2"},
        {7, ""},
        {9, "You are an embarassment to the [TEAM1_RACE_EMPIRE]!Dismissed.\n\n"},
        {10, "Hail"},
        {11, "Hail"},
        {12, "Hail"},
        {22, "V-CAI"},
        {23, "W-FRD"},
        {24,
         "Science Officer: These [TEAM3_RACE_PLURAL] seem to be in our way. They are armed. Be careful!\n\n"},
        {25, "Science Officer: It is a [TEAM4_RACE] spacedock. The only one.\n\n"},
        {26, "Science Officer: I wonder why this vessel is guarding the spacedock?\n\n"},
        {31, "Weapons Officer: First [TEAM3_RACE] attack wave neutralized.\n\n"},
        {40, "All objectives complete\n"},
        {41, "Primary objective complete\n"},
        {42, "Secondary objective complete\n"},
        {43, "Mission failed.\n\n"},
    };
    // Text 31, the summary for the first attack wave, follows the block at 27 to 30 and pushes the
    // next ones to 32 and 36. The last block ends at 39, next to the closing texts.
    for (const tQuoted& more : {mLevelWords(16), mReports(27, "Weapons Officer", "[TEAM3_RACE] ship"),
                                mReports(32, "Weapons Officer", "Spacedock"),
                                mReports(36, "Weapons Officer", "[TEAM5_RACE] guard ship")})
        quoted.insert(quoted.end(), more.begin(), more.end());
    mExpectQuoted(nExtra03::kMissionTexts, quoted);
}

// Every story briefing opens with its objectives block and one '<' before the story.
TEST(StoryTexts, StoryBriefingsOpenWithTheirObjectivesBlock)
{
    // Pairs each briefing, text 3 of its mission, with the exact block it must begin with. Saga01
    // has a separate test that also looks at its tokens, and Saga09's briefing is checked through
    // the role table. Each block here must end with '<', since the position check below counts on
    // it.
    const std::pair<const char*, const char*> briefings[] = {
        {nSaga02::kMissionTexts[3],
         ">OBJECTIVES\n(1): Neutralize all enemy escorts\n(2): Capture the convoy freighters\n\n<"},
        {nSaga06::kMissionTexts[3], ">OBJECTIVES\n(1): Neutralize the base station\n"
                                    "(2): Neutralize all enemy ships surrounding the base station\n\n<"},
        {nSaga03::kMissionTexts[3], ">OBJECTIVES\n(1): Neutralize the legendary captain\n"
                                    "(2): Call out the legendary captain as protocol expects\n\n<"},
        {nSaga05::kMissionTexts[3],
         ">OBJECTIVES\n(1): Kidnap the princess\n(2): Neutralize all enemy ships\n\n<"},
        {nSaga04::kMissionTexts[3],
         ">OBJECTIVES\n(1): Brainwash the Glimmerwing\n(2): Neutralize all enemies\n\n<"},
        {nSaga07::kMissionTexts[3],
         ">OBJECTIVES\n(1): Capture the slave ship and escort it out of the system\n"
         "(2): Neutralize all enemy escorts\n\n<"},
    };
    // Both members are C strings, so they are turned into std::string where a size or a search is
    // needed; comparing them directly would compare pointers.
    for (const auto& [text, block] : briefings) {
        const std::string briefing = text;
        EXPECT_TRUE(mStartsWith(briefing, block)) << block;
        // Strictly greater, so a briefing that consists of the block alone fails even though it
        // starts correctly.
        EXPECT_GT(briefing.size(), std::string(block).size()) << "the story follows the block";
        // find returns the first '<', which has to be the last character of the block. The
        // princess mission's block is 71 characters long, so its '<' must be at index 70. A '<'
        // inside the objectives would be found earlier and fail.
        EXPECT_EQ(briefing.find('<'), std::string(block).size() - 1) << block;
    }
}

TEST(StoryTexts, Saga01BriefingOpensWithItsObjectivesBlock)
{
    const std::string briefing = nSaga01::kMissionTexts[3];
    const std::string block = ">OBJECTIVES\n(1): Neutralize the QSV starbase\n"
                              "(2): Neutralize all QSV fighter ships\n\n<";
    EXPECT_TRUE(mStartsWith(briefing, block));
    EXPECT_GT(briefing.size(), block.size()) << "the story follows the block";
    EXPECT_EQ(briefing.find('<'), block.size() - 1) << "one '<', before the story";
    // Compares whole sets: the briefing must carry this token and no other. How often it appears
    // makes no difference to a set.
    EXPECT_EQ(mPlaceholders(briefing), tTokens{"[TEAM2_EMPIRE]"});
}

// The texts given by role: who speaks, what they name, and the host tokens they carry.
TEST(StoryTexts, TextsGivenByRoleSayTheirPart)
{
    // A looser check for texts that are not fixed word for word. The wording may change as long as
    // the opening, the exact set of tokens and one telling phrase stay, so an edit to such a text
    // needs a new row value only when it touches one of these.
    struct tRole {
        const char* fMission;
        const char* const* fTexts;
        int fIndex;
        const char* fOpening;  // "": any
        // An empty set is a real demand, not a wildcard as in the two string fields: the text must
        // then carry no token at all. A token added to a text must be added to its row too.
        tTokens fTokens;
        const char* fSays;  // "": nothing in particular
    };
    // Some indexes also appear in the debrief or briefing tests, which look at other features of
    // the same text. Adding a text in the middle of a mission's table shifts the later indexes, so
    // these rows move together with the quote lists.
    const tRole roles[] = {
        {"Saga01", nSaga01::kMissionTexts, 4, "", {"[PLAYER_RANK]", "[STARDATE]"}, "starbase"},
        {"Saga01", nSaga01::kMissionTexts, 12, "Allied Officer: ", {}, "fight"},
        {"Saga01", nSaga01::kMissionTexts, 22, "Science Officer: ", {}, "buddy"},
        {"Saga01", nSaga01::kMissionTexts, 23, "Science Officer: ", {"[TEAM3_RACE_PLURAL]"}, "900"},
        {"Saga01", nSaga01::kMissionTexts, 26, "Science Officer: ", {"[TEAM6_RACE_PLURAL]"}, ""},
        {"Extra01", nExtra01::kMissionTexts, 3, "The Hit\n", {}, "supership"},
        {"Extra01", nExtra01::kMissionTexts, 4, "", {"[PLAYER_RANK]", "[STARDATE]"}, "Corsans"},
        {"Extra01", nExtra01::kMissionTexts, 11, "Communications Officer: ", {"[PLAYER_RANK]"}, "static"},
        {"Extra01", nExtra01::kMissionTexts, 23, "Science Officer: ", {}, "Corsan"},
        {"Extra01", nExtra01::kMissionTexts, 24, "Science Officer: ", {}, "supership"},
        {"Extra01", nExtra01::kMissionTexts, 25, "Science Officer: ", {}, "Ulvia"},
        {"Saga02", nSaga02::kMissionTexts, 3, ">OBJECTIVES", {}, "Trevasks"},
        {"Saga02", nSaga02::kMissionTexts, 4, "", {"[PLAYER_RANK]", "[STARDATE]"}, "convoy"},
        {"Saga02", nSaga02::kMissionTexts, 16, "Science Officer: ", {}, "battle"},
        {"Saga02", nSaga02::kMissionTexts, 17, "Science Officer: ", {}, "supplies"},
        {"Saga02", nSaga02::kMissionTexts, 18, "Science Officer: ", {}, "troops"},
        {"Saga06", nSaga06::kMissionTexts, 3, ">OBJECTIVES", {}, "Blue ships"},
        {"Saga06", nSaga06::kMissionTexts, 4, "", {"[PLAYER_RANK]", "[STARDATE]"}, "base station"},
        {"Saga06", nSaga06::kMissionTexts, 21, "Science Officer: ", {}, "ally"},
        {"Saga06", nSaga06::kMissionTexts, 22, "Science Officer: ", {}, "QSV warship"},
        {"Saga03", nSaga03::kMissionTexts, 3, ">OBJECTIVES", {}, "Red base"},
        {"Saga03", nSaga03::kMissionTexts, 4, "", {"[PLAYER_RANK]", "[STARDATE]"}, "challenge"},
        {"Saga03", nSaga03::kMissionTexts, 11, "Legend: ", {}, "accept"},
        {"Saga03", nSaga03::kMissionTexts, 18, "Science Officer: ", {}, "Legend"},
        {"Saga03", nSaga03::kMissionTexts, 19, "Science Officer: ", {}, "mining"},
        {"Saga03", nSaga03::kMissionTexts, 20, "Science Officer: ", {}, "offline"},
        {"Saga03", nSaga03::kMissionTexts, 21, "First Officer: ", {"[TEAM5_RACE_PLURAL]", "[5]"}, "attack"},
        {"Saga05", nSaga05::kMissionTexts, 3, ">OBJECTIVES", {}, "Gold icon"},
        {"Saga05", nSaga05::kMissionTexts, 4, "", {"[PLAYER_RANK]", "[STARDATE]"}, "princess"},
        {"Saga05", nSaga05::kMissionTexts, 12, "Communications Officer: ", {}, "out of the system"},
        {"Saga05", nSaga05::kMissionTexts, 13, "Security Officer: ", {}, "gain control"},
        {"Saga05", nSaga05::kMissionTexts, 21, "Science Officer: ", {}, "princess"},
        {"Extra02", nExtra02::kMissionTexts, 3, "Another Share Of The Take\n", {}, "Ulvan"},
        {"Extra02", nExtra02::kMissionTexts, 4, "", {"[PLAYER_RANK]", "[STARDATE]"}, "Sigma Ulvia"},
        {"Extra02", nExtra02::kMissionTexts, 14, "Ulvan Government: ", {}, "Gangster: "},
        {"Extra02", nExtra02::kMissionTexts, 15, "ZDB Captain: ", {}, "Give up"},
        {"Extra02", nExtra02::kMissionTexts, 16, "ZDB Captain: ", {}, "not pay"},
        {"Extra02", nExtra02::kMissionTexts, 17, "ZDB Captain: ", {}, "Tavoni and Quorlix"},
        {"Extra02", nExtra02::kMissionTexts, 28, "Science Officer: ", {}, "fossil fuels"},
        {"Saga04", nSaga04::kMissionTexts, 3, ">OBJECTIVES", {}, "red ship icons"},
        {"Saga04", nSaga04::kMissionTexts, 4, "", {"[PLAYER_RANK]", "[STARDATE]"}, "bright, shiny things"},
        {"Saga04", nSaga04::kMissionTexts, 12, "Science Officer: ", {}, "QSV technology"},
        {"Saga04", nSaga04::kMissionTexts, 13, "Science Officer: ", {}, "electrical field"},
        {"Saga04", nSaga04::kMissionTexts, 14, "Science Officer: ", {}, "Ketrels first"},
        {"Saga04", nSaga04::kMissionTexts, 22, "Science Officer: ", {"[TEAM3_RACE_PLURAL]"}, ""},
        {"Saga04", nSaga04::kMissionTexts, 23, "Science Officer: ", {}, "Glimmerwing"},
        {"Saga04", nSaga04::kMissionTexts, 24, "Science Officer: ", {}, "pulsars"},
        {"Saga07", nSaga07::kMissionTexts, 3, ">OBJECTIVES", {}, "slave women"},
        {"Saga07", nSaga07::kMissionTexts, 4, "", {"[PLAYER_RANK]", "[STARDATE]"}, "slave women"},
        {"Saga07", nSaga07::kMissionTexts, 5, "", {}, "escorts"},
        {"Saga07", nSaga07::kMissionTexts, 7, "", {}, "escorts"},
        {"Saga07", nSaga07::kMissionTexts, 15, "Enemy Officer: ", {}, "slaves"},
        {"Saga07", nSaga07::kMissionTexts, 23, "Science Officer: ", {}, "300 slave women"},
        {"Saga09", nSaga09::kMissionTexts, 3, ">OBJECTIVES", {}, "Blue ship: the bait"},
        {"Saga09", nSaga09::kMissionTexts, 4, "", {"[PLAYER_RANK]", "[STARDATE]"}, "freighter full of goods"},
        {"Saga09", nSaga09::kMissionTexts, 5, "", {}, "cronies"},
        {"Saga09", nSaga09::kMissionTexts, 6, "", {}, "rival"},
        {"Saga09", nSaga09::kMissionTexts, 7, "", {}, "spoiled"},
        {"Saga09", nSaga09::kMissionTexts, 8, "", {}, "freighter"},
        {"Saga09", nSaga09::kMissionTexts, 15, "Communications Officer: ", {}, "sad excuses for pirates"},
        {"Extra03", nExtra03::kMissionTexts, 3, "Bonus Pirate 2\n", {}, "intelligence mission"},
        {"Extra03", nExtra03::kMissionTexts, 4, "", {"[PLAYER_RANK]", "[STARDATE]"}, "Sigma Ulvia"},
        {"Extra03", nExtra03::kMissionTexts, 5, "", {}, "disturbances"},
        {"Extra03", nExtra03::kMissionTexts, 6, "", {}, "other pirates"},
        {"Extra03", nExtra03::kMissionTexts, 8, "", {}, "intelligence mission"},
        {"Extra03",
         nExtra03::kMissionTexts,
         13,
         "Corsan Captain: ",
         {"[PLAYER_RANK]", "[PLAYER_NAME]"},
         "business"},
        {"Extra03", nExtra03::kMissionTexts, 14, "Guard Captain: ", {}, "my life"},
        {"Extra03", nExtra03::kMissionTexts, 15, "Guard Captain: ", {}, "take over the planet"},
    };
    for (const tRole& role : roles) {
        // All rows share the checks below, so the trace supplies mission and index, for example
        // "Saga03 text 21".
        SCOPED_TRACE(std::string(role.fMission) + " text " + std::to_string(role.fIndex));
        // Building a string from a null pointer is not allowed, so this relies on the entry being
        // filled; the size test is the one that reports null entries.
        const std::string text = role.fTexts[role.fIndex];
        EXPECT_TRUE(mStartsWith(text, role.fOpening));
        EXPECT_EQ(mPlaceholders(text), role.fTokens);
        EXPECT_TRUE(mSays(text, role.fSays));
        // One line break is enough here, so titles and briefings can share the check with spoken
        // lines. The stricter demand for a blank line at the end belongs to the debrief test.
        EXPECT_TRUE(mEndsWith(text, "\n"));
    }
}

// Debriefs, remarks and the ship's log are shown as they stand: each a whole paragraph.
TEST(StoryTexts, DebriefsAreParagraphsWhereTheMissionHasThem)
{
    // Most missions list the full range 4 to 9. Extra01 leaves out 6 to 8 and Extra03 leaves out
    // 7, the indexes their quote tests expect to be empty. Indexes are listed one by one so that
    // such gaps can be expressed.
    const std::pair<const char* const*, std::vector<int>> debriefs[] = {
        {nSaga01::kMissionTexts, {4, 5, 6, 7, 8, 9}},  {nExtra01::kMissionTexts, {4, 5, 9}},
        {nSaga02::kMissionTexts, {4, 5, 6, 7, 8, 9}},  {nSaga06::kMissionTexts, {4, 5, 6, 7, 8, 9}},
        {nSaga03::kMissionTexts, {4, 5, 6, 7, 8, 9}},  {nSaga05::kMissionTexts, {4, 5, 6, 7, 8, 9}},
        {nExtra02::kMissionTexts, {4, 5, 6, 7, 8, 9}}, {nSaga04::kMissionTexts, {4, 5, 6, 7, 8, 9}},
        {nSaga07::kMissionTexts, {4, 5, 6, 7, 8, 9}},  {nSaga09::kMissionTexts, {4, 5, 6, 7, 8, 9}},
        {nExtra03::kMissionTexts, {4, 5, 6, 8, 9}},
    };
    for (const auto& [texts, indexes] : debriefs) {
        for (int index : indexes) {
            const std::string text = texts[index];
            // The message prints the index and the whole text, but not the mission, so the text
            // itself has to show which table failed.
            EXPECT_TRUE(mEndsWith(text, "\n\n")) << index << ": " << text;
        }
    }
    // Text 9 of these two missions is neither quoted exactly nor listed by role. Without these two
    // lines only its ending would be checked, and any other paragraph could take its place
    // unnoticed.
    EXPECT_TRUE(mSays(nSaga01::kMissionTexts[9], "Pitiful"));
    EXPECT_TRUE(mSays(nExtra01::kMissionTexts[9], "dismissed"));
}

}  // namespace
