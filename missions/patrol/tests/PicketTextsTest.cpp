// The patrol mission's text table in all twelve deliverables: its size, the quoted texts, the
// placeholders, the shape of the briefings and opening lines, and which entries differ where.
#include "PatrolDataTables.h"
#include "PicketVariant.h"
#include "TextChecks.h"

#include <gtest/gtest.h>

namespace {

using namespace nTextChecks;
using nPicketVariant::kVariants;

// Checks the twelve text tables entry by entry, reaching each through a variant number 0 to 11
// that also picks its row in kVariants. Rules that depend on setting or number of teams are tested
// in all twelve tables; debriefs, medal lines, banter and boarding reports are read in table 0
// alone. The last test then carries those results over by comparing the other tables with table 0.
// A text that changes therefore has to change in step across the tables, or its entry number has
// to join the listed exceptions.
const char* const* const kTables[12] = {
    nPicket01_XR::kMissionTexts, nPicket02_XR::kMissionTexts, nPicket03_XR::kMissionTexts,
    nPicket04_XR::kMissionTexts, nPicket05_XR::kMissionTexts, nPicket06_XR::kMissionTexts,
    nPicket07_XR::kMissionTexts, nPicket08_XR::kMissionTexts, nPicket09_XR::kMissionTexts,
    nPicket10_XR::kMissionTexts, nPicket11_XR::kMissionTexts, nPicket12_XR::kMissionTexts,
};
// Same order as kTables, so one variant number picks a table and its count. The count has to be
// checked before a table is walked, since the pointers in kTables carry no length.
const std::int32_t* const kCounts[12] = {
    &nPicket01_XR::kMissionTextCount, &nPicket02_XR::kMissionTextCount, &nPicket03_XR::kMissionTextCount,
    &nPicket04_XR::kMissionTextCount, &nPicket05_XR::kMissionTextCount, &nPicket06_XR::kMissionTextCount,
    &nPicket07_XR::kMissionTextCount, &nPicket08_XR::kMissionTextCount, &nPicket09_XR::kMissionTextCount,
    &nPicket10_XR::kMissionTextCount, &nPicket11_XR::kMissionTextCount, &nPicket12_XR::kMissionTextCount,
};

// Races in the briefing order, and each one's four medals.
const char* const kBriefingOrder[8] = {"Velmari", "Trevask", "Sorelian", "Thessk",
                                       "Fenrak",  "Pardan",  "Ketrel",   "QSV"};
// Rows follow kBriefingOrder, columns the medal classes 1 to 4. Row b, column c belongs to entry
// 113 + 4 * b + c: the Steel Claw of the Huntress, row 4 and column 2, is looked for in entry 131.
const char* const kMedals[8][4] = {
    {"Palm Leaf of Quendra", "Tarrowite Order of Tactics", "Medal of Honour", "Silver Palm with Cluster"},
    {"Dagger of Ustrel", "Sword of Ustrel", "Dra'keth of Ustrel", "Heart of Ustrel"},
    {"Senate's Commendation for Valour", "Jade Protector of Vaelor", "Cloak of the Veilward",
     "Eagle of the Emperor"},
    {"Sacred Egg of the Serpeant", "Protector of the Nest", "Wings of the Wyvern", "Great Orb of the Dragon"},
    {"Ivory Tooth of the Cub Warrior", "Protector of the Pride", "Steel Claw of the Huntress",
     "Royal Feast of the Matriarch"},
    {"Pelt of the Cheetah", "Jaw of the Leopard", "Heart of the Tiger", "Golden Eye of the Lion"},
    {"Platinum Armour of the Chevalier", "Adamantite Shield of the Paladin", "Jewelled Sceptre of the Queen",
     "Royal Crown of the King"},
    {"Copper Insignia of Justice", "Bronze Medallion of Peace", "Silver Cross of Pacification",
     "Gold Distinction of Ossarine"},
};

// Neither phrase contains the other, so finding one of them tells a single contact from several.
const std::string kOne = "an unidentified warp signature";
const std::string kSeveral = "several unidentified warp signatures";

// Returns a std::string, so the tests compare characters and not the addresses of the literals.
std::string mText(int variant, int index)
{
    return kTables[variant][index];
}

bool mExtra(int variant)
{
    return kVariants[variant].fExtraLineBreak;
}

// Entry 1 to 53 without the one more line break of Picket07 and Picket10.
std::string mPlain(int variant, int index)
{
    std::string text = mText(variant, index);
    // Entry 53 is the last with the additional break; from 54 on the text comes back untouched, so
    // callers may pass later entries too.
    if (mExtra(variant) && index >= 1 && index <= 53) {
        // An EXPECT, because the ASSERT macros return without a value and cannot stand in a
        // function that returns a string.
        EXPECT_TRUE(mEndsWith(text, "\n")) << "entry " << index;
        text.pop_back();
    }
    return text;
}

bool mDiffersBySetting(int index)
{
    return index <= 1 || (index >= 5 && index <= 12) || (index >= 54 && index <= 67);
}

TEST(PicketTexts, EveryDeliverableHas212PlainTextsNamedAfterIt)
{
    for (int v = 0; v < 12; ++v) {
        SCOPED_TRACE(kVariants[v].fName);
        // Has to stop the test on a mismatch: the loop below and the other tests index up to 211
        // on the strength of this count.
        ASSERT_EQ(*kCounts[v], 212);
        EXPECT_EQ(mText(v, 0), kVariants[v].fName);
        for (int i = 0; i < 212; ++i) {
            // Checked before mText turns the pointer into a string, which must not be done with
            // null.
            ASSERT_NE(kTables[v][i], nullptr) << "entry " << i;
            EXPECT_FALSE(mText(v, i).empty()) << "entry " << i;
            EXPECT_TRUE(mIsPlainText(mText(v, i))) << "entry " << i;
            EXPECT_EQ(mForeignTitle(mText(v, i)), "") << "entry " << i;
        }
    }
}

TEST(PicketTexts, PlaceholdersStandOnlyInBriefingsAndOpeningLines)
{
    const std::set<std::string> all = {"[PLAYER_NAME]", "[PLAYER_RANK]", "[STARDATE]", "[SYSTEM_NAME]"};
    const std::set<std::string> rankAndName = {"[PLAYER_NAME]", "[PLAYER_RANK]"};
    for (int v = 0; v < 12; ++v) {
        SCOPED_TRACE(kVariants[v].fName);
        for (int i = 0; i < 212; ++i) {
            const std::string text = mText(v, i);
            // The sets are compared for equality, so a missing placeholder fails as well as an
            // additional one. Entry 53, between the two ranges, falls to the last branch and may
            // hold no bracket at all.
            if (i >= 1 && i <= 52)
                EXPECT_EQ(mPlaceholders(text), all) << "entry " << i;
            else if (i >= 54 && i <= 107)
                EXPECT_EQ(mPlaceholders(text), rankAndName) << "entry " << i;
            else
                EXPECT_EQ(text.find('['), std::string::npos) << "entry " << i;
        }
    }
}

TEST(PicketTexts, BriefingsAreShipLogsOfSeventeenLines)
{
    for (int v = 0; v < 12; ++v) {
        SCOPED_TRACE(kVariants[v].fName);
        for (int i = 1; i <= 52; ++i) {
            SCOPED_TRACE("entry " + std::to_string(i));
            // Without the additional break, one set of length limits and one line count fit all
            // twelve deliverables.
            const std::string text = mPlain(v, i);
            EXPECT_GE(text.size(), 385u);
            EXPECT_LE(text.size(), 489u);
            EXPECT_TRUE(mEndsWith(text, "\n"));
            const std::vector<std::string> lines = mLines(text);
            // Stops the test on a wrong count, since the lines are indexed below, up to commanding
            // + 2, which is 8 at most.
            ASSERT_EQ(lines.size(), 17u);
            EXPECT_EQ(lines[0], "[PLAYER_RANK]'s Log, Stardate [STARDATE]");
            // Four or five lines of situation, naming the system, then the signature and objective.
            std::size_t commanding = 0;
            for (std::size_t k : {5u, 6u})
                if (lines[k] == "[PLAYER_RANK] [PLAYER_NAME] commanding.")
                    commanding = k;
            ASSERT_NE(commanding, 0u);
            std::string situation;
            // The lines are joined so that the system's name may stand in whichever of them the
            // wording puts it.
            for (std::size_t k = 1; k < commanding; ++k)
                situation += lines[k];
            EXPECT_NE(situation.find("[SYSTEM_NAME]"), std::string::npos);
            EXPECT_EQ(lines[commanding + 1], "");
            // The blank at the end of the objective line is part of the text and of the
            // comparison.
            EXPECT_EQ(lines[commanding + 2], "Objective: Neutralize all enemy forces ");
        }
        // The player's own briefing has a tighter lower limit than the 385 characters that hold
        // for the others.
        const std::size_t briefing = mPlain(v, 1).size();
        EXPECT_GE(briefing, 430u) << "the player's briefing runs to about 460 characters";
        EXPECT_LE(briefing, 489u);
    }
}

TEST(PicketTexts, TeamBriefingsRepeatTheirDefaults)
{
    for (int v = 0; v < 12; ++v) {
        SCOPED_TRACE(kVariants[v].fName);
        // Entries 2, 3 and 4 are the defaults: 2 is repeated sixteen times in 13 to 28, 3 eight
        // times in 29 to 36, and 4 sixteen times in 37 to 52. The raw texts can be compared, as
        // both sides lie in the range that shares the additional break.
        for (int i = 13; i <= 28; ++i)
            EXPECT_EQ(mText(v, i), mText(v, 2)) << "entry " << i;
        for (int i = 29; i <= 36; ++i)
            EXPECT_EQ(mText(v, i), mText(v, 3)) << "entry " << i;
        for (int i = 37; i <= 52; ++i)
            EXPECT_EQ(mText(v, i), mText(v, 4)) << "entry " << i;
        // Entry 7 is in turn the default for 8 to 12, so tests of entry 7 hold for those five as
        // well.
        for (int i = 8; i <= 12; ++i)
            EXPECT_EQ(mText(v, i), mText(v, 7)) << "entry " << i;
        // In home space entry 5 names Velmari space while entry 1 names none, so the two have to
        // differ; in the other settings they are one text.
        const bool home = kVariants[v].fSetting == nPicketVariant::kHomeSpace;
        if (home)
            EXPECT_NE(mText(v, 5), mText(v, 1));
        else
            EXPECT_EQ(mText(v, 5), mText(v, 1));
        EXPECT_NE(mText(v, 6), mText(v, 1));
        EXPECT_TRUE(mSays(mText(v, 6), "Trevask warriors"));
    }
}

TEST(PicketTexts, PlayerBriefingsFollowSettingAndNumberOfContacts)
{
    for (int v = 0; v < 12; ++v) {
        SCOPED_TRACE(kVariants[v].fName);
        const nPicketVariant::ePatrolSetting setting = kVariants[v].fSetting;
        const bool several = nPicketVariant::mHasManyPlayableTeams(kVariants[v]);
        // Both choices are named strings, so the reference binds to one of them and no copy is
        // made.
        const std::string& contact = several ? kSeveral : kOne;
        EXPECT_TRUE(mSays(mText(v, 1), contact));
        EXPECT_TRUE(mSays(mText(v, 5), contact));
        EXPECT_TRUE(mSays(mText(v, 6), kOne)) << "entry 6 reads as with two teams";
        // Entry 7 follows the number of teams in enemy space alone, where it is the same text as
        // entry 1. A neutral or home deliverable with many playable teams has several signatures
        // in entry 1 but still one in entry 7.
        const std::string& otherRaces = setting == nPicketVariant::kEnemySpace ? contact : kOne;
        EXPECT_TRUE(mSays(mText(v, 7), otherRaces));
        switch (setting) {
        case nPicketVariant::kNeutralSpace:
            EXPECT_TRUE(mSays(mText(v, 1), "neutral space"));
            EXPECT_TRUE(mSays(mText(v, 6), "neutral space"));
            break;
        case nPicketVariant::kEnemySpace:
            EXPECT_TRUE(mSays(mText(v, 1), "enemy space"));
            EXPECT_EQ(mText(v, 7), mText(v, 1));
            break;
        case nPicketVariant::kHomeSpace:
            EXPECT_FALSE(mSays(mText(v, 1), "space")) << "no space is named";
            EXPECT_TRUE(mSays(mText(v, 5), "Velmari space"));
            EXPECT_TRUE(mSays(mText(v, 6), "Trevask space"));
            break;
        }
        if (setting != nPicketVariant::kEnemySpace) {
            // Stripped on both sides, because a deliverable with the additional break would
            // otherwise differ from the first by that one character.
            EXPECT_EQ(mPlain(v, 7), mPlain(0, 7)) << "the first deliverable's wording";
            EXPECT_NE(mPlain(0, 7), mPlain(0, 1));
        }
    }
}

TEST(PicketTexts, OpeningLinesAreTwoLinesToTheirTeams)
{
    const std::string prefix = "[PLAYER_RANK] [PLAYER_NAME]: ";
    for (int v = 0; v < 12; ++v) {
        SCOPED_TRACE(kVariants[v].fName);
        for (int i = 54; i <= 107; ++i) {
            const std::string text = mText(v, i);
            EXPECT_TRUE(mStartsWith(text, prefix)) << "entry " << i;
            EXPECT_EQ(mLines(text).size(), 2u) << "entry " << i;
            EXPECT_GE(text.size(), 99u) << "entry " << i;
            EXPECT_LE(text.size(), 169u) << "entry " << i;
        }
        for (int i = 55; i <= 59; ++i)
            EXPECT_EQ(mText(v, i), mText(v, 54)) << "entry " << i;
        // Each team from 1 to 5 owns a block of eight entries starting at 60 + 8 * team: team 1
        // has 68 to 75, team 5 has 100 to 107. Within a block the eight texts are equal, so one
        // entry stands for the whole block in the comparisons below.
        for (int team = 1; team <= 5; ++team)
            for (int i = 60 + 8 * team; i < 68 + 8 * team; ++i)
                EXPECT_EQ(mText(v, i), mText(v, 60 + 8 * team)) << "entry " << i;
        EXPECT_EQ(mText(v, 68), mText(v, 76)) << "both allies hear the same";
        EXPECT_EQ(mText(v, 92), mText(v, 100)) << "both enemy allies hear the same";
        // The default line closes with team 0's race-0 line.
        EXPECT_EQ(mLines(mText(v, 54))[1], mLines(mText(0, 60))[1]);
    }
}

TEST(PicketTexts, PlayerOpeningLinesFollowTheSetting)
{
    for (int v = 0; v < 12; ++v) {
        SCOPED_TRACE(kVariants[v].fName);
        int sameClosings = 0;
        for (int b = 0; b < 8; ++b) {
            SCOPED_TRACE(kBriefingOrder[b]);
            // Team 0's lines follow kBriefingOrder, so 60 + b is the line for race b; the Ketrel,
            // b = 6, have entry 66.
            const std::vector<std::string> lines = mLines(mText(v, 60 + b));
            const std::vector<std::string> first = mLines(mText(0, 60 + b));
            switch (kVariants[v].fSetting) {
            case nPicketVariant::kNeutralSpace:
                EXPECT_EQ(mText(v, 60 + b), mText(0, 60 + b));
                EXPECT_NE(lines[0].find("neutral space"), std::string::npos);
                break;
            case nPicketVariant::kEnemySpace:
                EXPECT_NE(lines[0].find("dead ahead"), std::string::npos);
                // Adds 1 for a match and 0 otherwise. The total is judged after the loop, where 1
                // to 7 matches pass: neither a full copy of the first deliverable's closings nor a
                // wholly new set.
                sameClosings += lines[1] == first[1];
                break;
            case nPicketVariant::kHomeSpace:
                // The race's own name is expected before the word, so entry 60 has to say Velmari
                // space and entry 61 Trevask space.
                EXPECT_NE(lines[0].find(std::string(kBriefingOrder[b]) + " space"), std::string::npos);
                EXPECT_EQ(lines[1], first[1]);
                break;
            }
        }
        if (kVariants[v].fSetting == nPicketVariant::kEnemySpace) {
            EXPECT_GT(sameClosings, 0) << "some calls to attack are the first deliverable's";
            EXPECT_LT(sameClosings, 8) << "others are new";
        }
        // The default line says allied space in both the enemy and the home setting, unlike team
        // 0's lines, which tell the two apart.
        const std::string crossed =
            kVariants[v].fSetting == nPicketVariant::kNeutralSpace ? "neutral space" : "allied space";
        EXPECT_NE(mText(v, 54).find(crossed), std::string::npos);
    }
    // Every other race needs a call of its own, different from the Velmari one that the default
    // line borrows.
    for (int b = 1; b < 8; ++b)
        EXPECT_NE(mLines(mText(0, 60 + b))[1], mLines(mText(0, 60))[1]);
    EXPECT_TRUE(mStartsWith(mLines(mText(0, 66))[1], "For the King!")) << "the Ketrel call";
}

TEST(PicketTexts, QuotedTextsStandExactlyAsGiven)
{
    for (int v = 0; v < 12; ++v) {
        SCOPED_TRACE(kVariants[v].fName);
        const bool extra = mExtra(v);
        EXPECT_EQ(mText(v, 53), extra ? "Kill everything now!\n" : "Kill everything now!");
        EXPECT_EQ(mText(v, 108), "You received no medals in this mission.\n\n");
        // Classes count from 1, so the general award lines fill entries 109 to 112.
        for (int c = 1; c <= 4; ++c)
            EXPECT_EQ(mText(v, 108 + c), "You have been awarded a Class " + std::to_string(c) + " medal\n");
        // The result texts step by nine: a level's header is entry 145 + 9 * level, followed by
        // eight race lines. Level 2 has its header at 163 and its race lines at 164 to 171.
        EXPECT_EQ(mText(v, 145), extra ? "Astounding Victory!\n" : "Astounding Victory!\n\n");
        EXPECT_EQ(mText(v, 154), "Victory!\n\n");
        EXPECT_EQ(mText(v, 163), "Draw.\n\n");
        EXPECT_EQ(mText(v, 172), "Defeat!\n\n");
        EXPECT_EQ(mText(v, 181), "Devastating Defeat!\n\n");
        for (int r = 0; r < 8; ++r) {
            // Outside the two deliverables with the additional break, these race lines end in a
            // blank after the breaks, which the headers do not have. An editor that trims strings
            // would break them.
            EXPECT_EQ(mText(v, 146 + r), extra ? "Astounding Victory!\n" : "Astounding Victory!\n\n ");
            EXPECT_EQ(mText(v, 164 + r), extra ? "Draw.\n\n" : "Draw.\n\n ");
            EXPECT_EQ(mText(v, 182 + r), extra ? "Devastating Defeat!\n\n" : "Devastating Defeat!\n\n ");
        }
        EXPECT_EQ(mText(v, 190), "Disconnect.");
        EXPECT_EQ(mText(v, 211), "Beginning scan...\n");
        // A single blank rather than an empty string, since the first test accepts no empty entry.
        for (int i = 206; i <= 208; ++i)
            EXPECT_EQ(mText(v, i), " ") << "entry " << i;
    }
}

TEST(PicketTexts, DebriefLinesHaveTheirFixedOpeningAndShape)
{
    const std::string driven = "Primary objective complete. The enemy has been driven off, this time.\n";
    const std::string failed = "You have failed to achieve your primary objective.\n";
    // The reproach of each race, in the outcome order, names the race, its command or a body or
    // ruler its medals name.
    const char* const reproaches[8] = {"Fleet Command expected better", "The Trevask will not forget",
                                       "The Senate does not forgive",   "The Pardan Empire is ashamed",
                                       "The Thessk are displeased",     "The Matriarch will hear",
                                       "You have dishonoured the King", "The QSV will review"};
    // Here r counts races in the outcome order, which is not kBriefingOrder: index 3 is the Pardan
    // here but the Thessk there. Table 0 is enough, as the last test holds these entries equal in
    // the other eleven.
    for (int r = 0; r < 8; ++r) {
        EXPECT_TRUE(mSays(mText(0, 173 + r), reproaches[r])) << "entry " << 173 + r;
        const std::string won = mText(0, 155 + r);
        ASSERT_TRUE(mStartsWith(won, driven)) << "entry " << 155 + r;
        ASSERT_TRUE(mEndsWith(won, "\n\n")) << "entry " << 155 + r;
        // Cuts off the fixed opening and the two closing breaks, leaving the rallying text; the
        // assertions above make sure that both parts are there to cut.
        const std::string rally = won.substr(driven.size(), won.size() - driven.size() - 2);
        EXPECT_FALSE(rally.empty()) << "entry " << 155 + r;
        EXPECT_EQ(rally.find('\n'), std::string::npos) << "one rallying line, entry " << 155 + r;
        const std::string lost = mText(0, 173 + r);
        ASSERT_TRUE(mStartsWith(lost, failed)) << "entry " << 173 + r;
        ASSERT_TRUE(mEndsWith(lost, "\n\n")) << "entry " << 173 + r;
        // One of the two closing breaks is dropped, so that the blank line they form is not
        // counted as part of the reproach.
        const std::size_t reproach =
            mLines(lost.substr(failed.size(), lost.size() - failed.size() - 1)).size();
        EXPECT_GE(reproach, 1u) << "entry " << 173 + r;
        EXPECT_LE(reproach, 3u) << "entry " << 173 + r;
    }
}

TEST(PicketTexts, RaceMedalLinesAwardTheirRacesMedals)
{
    // Who awards each race's medals: a command, the race, or a body or ruler its medals name.
    const char* const awarders[8] = {"Fleet Command awards you",    "The Trevask honour you",
                                     "By decree of the Senate",     "The Nest bestows upon you",
                                     "Your hunt has fed the pride", "The Pardan Empire grants you",
                                     "By order of the King",        "The QSV awards you"};
    for (int b = 0; b < 8; ++b) {
        for (int c = 0; c < 4; ++c) {
            // Medal lines use the briefing order, four per race. The last, b = 7 and c = 3, is
            // entry 144, directly before the first result header.
            const std::string text = mText(0, 113 + 4 * b + c);
            EXPECT_NE(text.find(kMedals[b][c]), std::string::npos) << kBriefingOrder[b] << " class " << c + 1;
            EXPECT_TRUE(mStartsWith(text, awarders[b])) << kBriefingOrder[b] << " class " << c + 1;
            EXPECT_TRUE(mEndsWith(text, "\n"));
            // The closing break ends the line and does not count as a second one.
            EXPECT_EQ(mLines(text).size(), 1u);
        }
    }
}

TEST(PicketTexts, BanterAndBoardingReportsEndAsShown)
{
    for (int i = 191; i <= 205; ++i) {
        const std::string text = mText(0, i);
        EXPECT_TRUE(mEndsWith(text, "\n\n") || mEndsWith(text, " ")) << "entry " << i;
        // Longer than either ending by itself, so an entry made of just the breaks or a blank
        // fails.
        EXPECT_GT(text.size(), 3u) << "entry " << i;
    }
    for (int i : {209, 210}) {
        const std::string text = mText(0, i);
        ASSERT_TRUE(mEndsWith(text, "\n\n")) << "entry " << i;
        // Removes one closing break, as otherwise the blank line would be counted as a third line.
        const std::vector<std::string> lines = mLines(text.substr(0, text.size() - 1));
        ASSERT_EQ(lines.size(), 2u) << "entry " << i;
        EXPECT_TRUE(mStartsWith(lines[0], "Security")) << "entry " << i;
    }
    // The two reports share their shape, so a word from each makes sure that they are not swapped.
    EXPECT_NE(mText(0, 209).find("weapons"), std::string::npos);
    EXPECT_NE(mText(0, 210).find("systems"), std::string::npos);
}

TEST(PicketTexts, DeliverablesDifferOnlyInTheListedEntries)
{
    // Level-0 headers and the race lines of levels 0, 2 and 4 have their own form in Picket07 and
    // Picket10 (checked above); everything else outside the setting's entries is the first's.
    auto formatted = [](int i) {
        // The headers 163 and 181 are left out on purpose: they read the same in all twelve
        // deliverables and stay under comparison.
        return (i >= 145 && i <= 153) || (i >= 164 && i <= 171) || (i >= 182 && i <= 189);
    };
    for (int v = 1; v < 12; ++v) {
        SCOPED_TRACE(kVariants[v].fName);
        for (int i = 1; i < 212; ++i) {
            // The format exception applies to the deliverables with the additional break alone;
            // the others have to match table 0 in these entries too. Entry 0, the name, is passed
            // over by starting at 1.
            if (mDiffersBySetting(i) || (mExtra(v) && formatted(i)))
                continue;
            EXPECT_EQ(mPlain(v, i), mPlain(0, i)) << "entry " << i;
        }
    }
    // Deliverables of one setting and the same number of playable teams per side read alike.
    const std::pair<int, int> twins[] = {{1, 5}, {3, 11}, {2, 6}, {4, 12}, {8, 9}, {7, 10}};
    // The pairs use deliverable numbers from 1, hence the - 1: {1, 5} compares tables 0 and 4.
    // Each deliverable stands in exactly one pair. The raw texts are compared, so both of a pair
    // must agree on the additional break.
    for (const auto& [a, b] : twins) {
        for (int i = 1; i < 212; ++i)
            EXPECT_EQ(mText(a - 1, i), mText(b - 1, i))
                << kVariants[a - 1].fName << " and " << kVariants[b - 1].fName << ", entry " << i;
    }
    // Entry 6 reads as in the two-team deliverables of the setting.
    EXPECT_EQ(mText(2, 6), mText(0, 6));
    EXPECT_EQ(mText(1, 6), mText(3, 6));
    // Picket07, table 6, has the additional break and Picket08 has not, so this pair is compared
    // without it.
    EXPECT_EQ(mPlain(7, 6), mPlain(6, 6));
}

}  // namespace
