// The arena missions' text tables against the texts they are given: every entry as written, and
// the rules cards and the texts given by their gist, which say what they are about.
#include "ArenaData.h"
#include "DefendChecks.h"
#include "TextChecks.h"

#include <gtest/gtest.h>

#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

using nDefendChecks::kDisengagedCard;
using nDefendChecks::mWakeReports;

// One row per mission. fExpected runs parallel to fTexts: entry i says what text i must be, so a
// text added, dropped or moved in a mission shifts everything after it here as well.
struct tTable {
    const char* fMission;
    // Only the address is stored. The count is read when a test runs, not while kTables is being
    // built.
    const char* const* fTexts;
    const std::int32_t* fCount;
    std::vector<std::string> fExpected;  // "\x01" marks the rules card, mGist a text by its gist
    // The phrases looked for in the text whose expected entry is kCard. They are read only there,
    // so the rows without a rules card leave this empty.
    std::vector<std::string> fCardSays;
};

// Compared as a whole string, unlike the two markers below, which are only the first character of
// an entry that goes on. The marks are control characters, so they can't be mistaken for the start
// of a text written out in full.
const std::string kCard = "\x01";
const char kGist = '\x02';
const char kBegins = '\x03';
// Closes a phrase inside a gist entry. No phrase may contain it, or the phrase would be split in
// two when the entry is read back.
const char kPhraseEnd = '\x1f';

// A text given by its gist: plain text that says each of the phrases.
std::string mGist(const std::vector<std::string>& phrases)
{
    // The phrases are packed into one string so that gists can stand in the same vector as the
    // texts written out in full. mGist({"few", "cost"}) gives the mark, "few", the end sign,
    // "cost", the end sign.
    std::string entry(1, kGist);
    for (const std::string& phrase : phrases) {
        // The end sign follows the last phrase too. The reading loop stops when it finds no
        // further end sign, so a phrase without one would never be checked.
        entry += phrase + kPhraseEnd;
    }
    return entry;
}

// A long text given by its first words: plain text that begins with them.
std::string mBegins(const std::string& words)
{
    // The words are compared character for character, line breaks included, and the text must be
    // longer than they are. A text that equals the words has to be entered as plain text instead.
    return std::string(1, kBegins) + words;
}

// The constants from here to kDisconnect are shared by several missions' rows, so changing one
// changes what all of those rows expect. A mission whose wording differs even slightly spells out
// its own text.
const std::string kSpectate = "Press 'T' to spectate.\n";
// Speaks of sides where kTeamsNote, further down, speaks of teams; otherwise the two are the same.
// Which one a mission uses is part of what is checked.
const std::string kSideNote =
    "A-F: Determine sides.\nA side is considered the victor if all other sides are eliminated.";
const std::string kSideObjective = ">Destroy all enemy ships. Last side standing wins!<";
const std::string kDraw = "Draw.\n\nIt is a tie.";
const std::string kWinner = "Congratulations!\n\nYou are the winner!";
const std::string kLoser = "Defeat!\n\nYou have lost this battle, but perhaps not the war.";
const std::string kDisconnect = "Disconnect.\n\nYou have disconnected early.";

// Builds the 37 expected texts of Arena04: 8 fixed ones, 12 contact reports, 13 other reports and
// 4 endings. The order of the blocks is the order of the mission's table.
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
    // Written out because the endings are irregular: 1st, 2nd and 3rd, then "th" up to the 12th.
    // They become texts 8 to 19.
    const char* const ordinals[12] = {"1st", "2nd", "3rd", "4th",  "5th",  "6th",
                                      "7th", "8th", "9th", "10th", "11th", "12th"};
    for (const char* ordinal : ordinals) {
        texts.push_back(std::string(ordinal) + " object contacted.\n\n");
    }
    // Texts 20 to 32. The ally reports come before the enemy ones, and in both groups the line for
    // the whole side follows the four for a single ship.
    for (const char* text :
         {"All objects contacted...disengage!\n\n", "This object has already been contacted.\n\n",
          "Let's get within 5.0 units of the post.\n\n", "Ally ship neutralized\n", "Ally ship destroyed\n",
          "Ally ship captured\n", "Ally ship disengaged\n", "All ally ships neutralized\n",
          "Enemy ship neutralized\n", "Enemy ship destroyed\n", "Enemy ship captured\n",
          "Enemy ship disengaged\n", "All enemy ships neutralized\n"}) {
        texts.emplace_back(text);
    }
    // The draw comes last, after the disconnect, as in the rows that list these endings directly.
    for (const std::string& text : {kWinner, kLoser, kDisconnect, kDraw}) {
        texts.push_back(text);
    }
    return texts;
}

// The lone-ship skirmish: titles, briefings and debriefs by their gist, the level titles and the
// weapons officer's reports as written.
std::vector<std::string> mLoneShipTexts()
{
    // Texts 0 to 24. The two briefings at 4 and 5 are also the ones that the comparison with
    // Arena10 reads by number, so their places matter beyond this list.
    std::vector<std::string> texts = {
        "Overwhelming",
        mGist({"surrounded", "Leave the sector at once", "fighting is your last resort",
               "Only the first ship of each team is used", "Green ship: the player",
               "Red ships: the surrounding enemy positions"}),
        "Overwhelming",
        "Giant Fleet",
        mGist({"1) Leave the system. The odds are too great.",
               "2) Destroy enemy ships only as a last resort.", "[PLAYER_NAME]", "Green ship: your ship",
               "Red ships: the surrounding enemy positions"}),
        mGist({"neutralize the lone [TEAM1_RACE] ship before it escapes", "Green ship: the weak ship",
               "Red ships: the surrounding positions"}),
        "",
        "",
        kSpectate,
        mGist({"escaped the system", "enemy's supply"}),
        mGist({"escaped in time to fight another day"}),
        "",
        mGist({"ship is lost", "dented the enemy's supply"}),
        mGist({"ship is lost against the odds"}),
        mGist({"caught without the loss of a single ship"}),
        mGist({"caught", "cost us ships"}),
        "",
        mGist({"failed", "Every advantage was ours", "we lost no ships"}),
        "This is a huge embarassment to our race.\n\nDismissed!\n\n",
        "Astounding Victory!\n",
        "Victory!\n",
        "Draw.\n",
        "Defeat!\n",
        "Devastating Defeat!\n",
        "Disconnect.\n",
    };
    // Texts 25 to 28, the lone ship's fate; the line for all of its side follows as text 29.
    for (const char* what : {"neutralized", "destroyed", "captured", "disengaged"}) {
        texts.push_back(std::string("Weapons Officer: [TEAM1_RACE] ship ") + what + ".\n\n");
    }
    texts.emplace_back("Weapons Officer: All [TEAM1_RACE_PLURAL] neutralized.\n\n");
    // Texts 30 to 33. The fleet's reports say "has been neutralized" where the lone ship's say
    // just "neutralized", but "has disengaged" without "been", so the whole verb is listed and the
    // loop above can't be shared.
    for (const char* what :
         {"has been neutralized", "has been destroyed", "has been captured", "has disengaged"}) {
        texts.push_back(std::string("Weapons Officer: A \"Super fleet\" ship ") + what + ".\n\n");
    }
    texts.emplace_back("Weapons Officer: The entire \"Super fleet\" has been neutralized!\n\n");
    // Texts 35 to 38, which close the table at 39 entries. Only the last of them ends in two line
    // breaks.
    for (const char* text : {"Primary objective complete\n", "Secondary objective complete\n",
                             "All objectives complete\n", "Mission failed\n\n"}) {
        texts.emplace_back(text);
    }
    return texts;
}

// The starbase battle: the reports of starbase and tug losses for the own team, an ally and an
// enemy, five each.
std::vector<std::string> mStarbaseTexts()
{
    // Texts 0 to 5, ahead of the 30 generated reports. The sides note has its own wording here,
    // "Determines", so kSideNote doesn't fit.
    std::vector<std::string> texts = {"All your starbase...",   kCard, "",
                                      "A-F: Determines sides.", "",    kSpectate};
    const char* const ends[5] = {"neutralized\n", "destroyed\n", "captured\n", "disengaged\n", ""};
    // Two kinds of ship, three owners and five reports give texts 6 to 35: starbases fill 6 to 20,
    // tugs 21 to 35.
    for (const char* ship : {"starbase", "tug boat"}) {
        // "starbases neutralized" or "tug boats neutralized", the tail of the fifth report in a
        // group.
        const std::string plural = std::string(ship) + "s neutralized\n";
        for (const char* whose : {"", "Allied ", "Enemy "}) {
            std::string name = std::string(whose) + ship;
            // Without an owner before it the ship's name opens the sentence, so its first letter
            // is raised: "starbase" becomes "Starbase". With "Allied " or "Enemy " in front, the
            // capital is already there.
            if (*whose == '\0') {
                name[0] = static_cast<char>(name[0] - 'a' + 'A');
            }
            for (int k = 0; k < 4; ++k) {
                texts.push_back(name + " " + ends[k]);
            }
            // The owner comes after "All " in this line and so is in lower case: "All allied
            // starbases neutralized", but "All starbases neutralized" for the own team.
            const std::string all = *whose == '\0'                    ? ""
                                    : std::string(whose) == "Allied " ? "allied "
                                                                      : "enemy ";
            texts.push_back("All " + all + plural);
        }
    }
    // The own tug's reports start at 6 + 15 = 21, and "captured" is the third of them, so 23. The
    // number depends on the six fixed texts and on the loop order above; changing either means
    // working it out again.
    texts[23] = "Tug boat cpatured\n";  // as the mission has it
    // Texts 36 to 41, added after the fixed index above has been used, so they don't affect it.
    for (const char* text :
         {"Mission complete\n", "Mission failed\n", "Winner!", "Loser!", "Disconnect.\n\n", "Draw.\n\n"}) {
        texts.emplace_back(text);
    }
    return texts;
}

// Arena10 keeps the lone-ship skirmish's briefings: the first as it is, the second but for one word.
TEST(ArenaTexts, TheLoneShipBattleKeepsTheSkirmishBriefings)
{
    // The first briefing must match to the last character, line breaks included.
    EXPECT_STREQ(nArena10::kMissionTexts[4], nDuel01::kMissionTexts[4]);
    // The second briefing is split at white space, so a different line break alone doesn't count
    // as a difference.
    std::istringstream battle(nArena10::kMissionTexts[5]);
    std::istringstream skirmish(nDuel01::kMissionTexts[5]);
    std::vector<std::string> battleWords{std::istream_iterator<std::string>(battle), {}};
    std::vector<std::string> skirmishWords{std::istream_iterator<std::string>(skirmish), {}};
    // Stops the test here if the lengths differ, since the loop below uses one index for both
    // lists and would run past the shorter one.
    ASSERT_EQ(battleWords.size(), skirmishWords.size());
    int differ = 0;
    for (std::size_t k = 0; k < battleWords.size(); ++k) {
        // A comparison adds 1 when the words at the same place differ, else 0. Punctuation stays
        // attached to its word, so a changed comma counts as well.
        differ += battleWords[k] != skirmishWords[k];
    }
    // Exactly one: briefings that are fully equal fail here too.
    EXPECT_EQ(differ, 1);
}

// ---- The defend-and-ambush family ---------------------------------------------------------------

const std::string kTeamsNote =
    "A-F: Determine sides.\nA team is considered the victor if all other teams are eliminated.";
const std::string kDestroyedCard = "All your ships have been destroyed!\nUse 'T' to view other players...";
// Ordered from best to worst result, which mWreckTexts relies on when it pairs them with its own
// lists by index. Some missions have these as entire texts, others as the start or a part of a
// longer debrief, hence the line breaks kept at the end.
const std::vector<std::string> kLevelWords = {"Astounding Victory\n\n", "Victory\n\n", "Draw\n\n",
                                              "Defeat\n\n", "Devastating Defeat\n\n"};

// Lets a builder add a braced list or another builder's result in one call. The texts are copied,
// so shared lists such as kLevelWords stay as they are.
void mAppend(std::vector<std::string>& texts, const std::vector<std::string>& more)
{
    texts.insert(texts.end(), more.begin(), more.end());
}

// Expected texts of Duel03: four opening texts, nine logs, the wake reports, the level words and
// five closing entries. The wake reports come from a shared helper, and how many it returns
// decides where the rest lands.
std::vector<std::string> mAmbushTexts()
{
    std::vector<std::string> texts = {
        "Duel03", "Perform a sneak attack on an enemy fleet before they attack you.",
        mGist({"<Destroy as many enemy ships as possible>", "<Disengage>", "Intelligence", "enemy task force",
               "attack", "Cross the border into their space and strike first"}),
        kTeamsNote};
    // Texts 4 to 12: each log names the side it speaks for, but for text 9 (race 7).
    const char* const sides[9] = {"Velmari space", "attack the Trevask",   "Sorelian fleet will raid",
                                  "Pardan Empire", "fall upon the Thessk", nullptr,
                                  "Ketrel space",  "attack on the QSV",    "the cartel"};
    // Entry k stands for text 4 + k, so entry 0 is text 4 and entry 8 is text 12.
    for (int entry = 0; entry < 9; ++entry) {
        std::vector<std::string> phrases = {"[STARDATE]", "staging area"};
        // Only texts 4 and 11 (4 + 0 and 4 + 7) are required to name the player.
        if (entry == 0 || entry == 7) {
            phrases.push_back("[PLAYER_NAME]");
        }
        // The null at entry 5 means that text 9 is checked for the common phrases alone. It must
        // be skipped, since a string can't be made from a null pointer.
        if (sides[entry]) {
            phrases.push_back(sides[entry]);
        }
        texts.push_back(mGist(phrases));
    }
    // Both the detection line and the form of address are passed in as this mission words them.
    mAppend(texts, mWakeReports("We have been detected Captain.  The enemy ships are beginning to power up.",
                                "Captain"));
    mAppend(texts, kLevelWords);
    mAppend(texts,
            {kDisengagedCard, kDestroyedCard, "Forfeit\n\n", "The Surprise Reversed", "Beginning Scan..."});
    return texts;
}

// Expected texts of Duel02, 23 in all: five opening ones, eight more logs, five level words and
// five closing entries.
std::vector<std::string> mLoneDefenderTexts()
{
    std::vector<std::string> texts = {
        "Duel02", mGist({"last battle", "three enemy", "warships"}),
        mGist({"<Destroy as many enemy ships as possible>", "<Disengage>"}), kTeamsNote,
        mGist({"[STARDATE]", "ambushed by three enemy vessels", "only option"})};
    // The first log, text 4, is checked for its story above. These eight, texts 5 to 12, need only
    // carry the star date placeholder and be plain text.
    for (int race = 1; race < 9; ++race) {
        texts.push_back(mGist({"[STARDATE]"}));
    }
    mAppend(texts, kLevelWords);
    mAppend(texts,
            {kDisengagedCard, kDestroyedCard, "Forfeit\n\n", "The Mighty Ardent", "Beginning Scan..."});
    return texts;
}

// Expected texts of Duel06, 17 in all. The debriefs here are longer than the bare level words, so
// kLevelWords isn't appended.
std::vector<std::string> mCarrierEscapeTexts()
{
    std::vector<std::string> texts = {
        "Duel06", mGist({"found your carrier group", "base", "fighters and small ships", "must escape"}),
        mGist({"Escape off the map along the direction arrow to the nearest border",
               "as many of your escorts"}),
        kTeamsNote};
    // Texts 4 to 6. The three logs are held to the same phrases; how they differ from one another
    // is left open.
    for (int k = 0; k < 3; ++k) {
        texts.push_back(mGist({"[STARDATE]", "carrier group", "found", "escape", "escorts"}));
    }
    // The best and the worst debrief are given in full, the three between by their first words.
    // For those three the level word must be followed by more text, or the check fails.
    mAppend(texts,
            {"Astounding Victory\n\nYou managed to escape with all of your escorts intact.  This was a very "
             "impressive accomplishment.\n\nDismised.",
             mBegins("Victory\n\n"), mBegins("Draw\n\n"), mBegins("Defeat\n\n"),
             "Devastating Defeat\n\nThe loss of this entire fleet is a great blow.  They will be remembered.",
             kDisengagedCard, kDestroyedCard, "Forfeit\n\n", "Turkey Shoot", "Beginning Scan..."});
    return texts;
}

// The film-duel skirmishes' shared lines: the general briefing after an objective line.
const std::string kDormantZone = "pre-emptive strike";

// A level word without the line breaks after it.
std::string mWord(const std::string& levelWord)
{
    // Needed because a gist is looked for in text whose line breaks have been turned into blanks:
    // a phrase that still held "\n" would never be found. "Defeat\n\n" gives "Defeat", and a word
    // without a line break comes back whole.
    return levelWord.substr(0, levelWord.find('\n'));
}

// Expected texts of Duel04, 24 in all: 14 opening texts and dialogue lines, five debriefs and five
// closing entries.
std::vector<std::string> mRebelTexts()
{
    std::vector<std::string> texts = {
        "Duel04",
        mGist({"rogue noble house", "civil war", "raiding a rival house", "one of their own", "destroy"}),
        mGist({">Destroy as many enemy ships as possible, then disengage.<", kDormantZone, "Dormant Zone"}),
        kTeamsNote,
        "Mokrel",
        "Verruk",
        "Ghorvan",
        "Marks",
        mGist({"Vorgash", "ship-wide channel", "traitors"}),
        mGist({"squadron", "Druvek of the DXR Relentless", "Vorgash", "Join us",
               "raid on the house of Kuvrath"}),
        "Hail",
        "Taunt",
        mGist({"Vorgash", "illegal raid", "closes the channel"}),
        mGist({"Druvek", "Vorgash", "house of Drenok"})};
    // Texts 14 to 18. The level word is matched with its two line breaks and at the very start of
    // the debrief, which is stricter than looking for it as a phrase.
    for (const std::string& word : kLevelWords) {
        texts.push_back(mBegins(word));
    }
    mAppend(texts,
            {kDisengagedCard, kDestroyedCard, "Forfeit\n\n", "The Green and the Gold", "Beginning Scan..."});
    return texts;
}

// Expected texts of Duel05, 22 in all. There are two sets of debriefs, the Sorelian one before the
// Thessk one.
std::vector<std::string> mWreckTexts()
{
    // The phrase " by " keeps a blank on both sides so that it matches only a word of its own, not
    // letters inside another word. A line break next to it counts as a blank.
    std::vector<std::string> texts = {
        "Duel05",
        mGist({"Thessk heavy cruiser SQR Rex", "neutral space", "\"defecting\" Sorelian admiral", "trap",
               "Sorelian cruisers", "dash to the border", "board-game scenario", " by "}),
        mGist({">The trap has been sprung.  Will the Rex escape?<", kDormantZone, "Dormant Zone"}),
        kTeamsNote,
        mGist({"Sorelian", "8805.7", "Thessk", "trap", "neutralised"}),
        "Commander's log, 8805.7.  It isss a trap!  I wish revenge but to survive we sssshould flee the "
        "sssystem "
        "at once",
        "Hail"};
    // One phrase for each level, in the order of kLevelWords, so "few" belongs to Victory and
    // "Seven to one" to Defeat. The list must stay as long as kLevelWords, because the loop below
    // indexes both.
    const std::vector<std::string> sorelian = {"Rex is ours, captured", "few", "too high a cost",
                                               "Seven to one", "bit off more than you could chew"};
    const std::vector<std::string> thessk = {"trap hasss turned on the Sorelians",
                                             "ssseveral of their frigates", "did not make them pay",
                                             "do not fear the Thessk", "mourn"};
    // Texts 7 to 11. "Victory" is also found in "Astounding Victory", and "Defeat" in "Devastating
    // Defeat", so it is the second phrase that ties a debrief to its level.
    for (std::size_t level = 0; level < kLevelWords.size(); ++level) {
        texts.push_back(mGist({mWord(kLevelWords[level]), sorelian[level]}));
    }
    // Texts 12 to 16, the same levels from the other side.
    for (std::size_t level = 0; level < kLevelWords.size(); ++level) {
        texts.push_back(mGist({mWord(kLevelWords[level]), thessk[level]}));
    }
    mAppend(texts, {kDisengagedCard, kDestroyedCard, "Forfeit\n\n", "The Wreck", "Beginning Scan..."});
    return texts;
}

// Expected texts of Duel09, 29 in all: seven opening texts, six taunts for each captain, five
// level words and five closing entries.
std::vector<std::string> mRosesTexts()
{
    std::vector<std::string> texts = {
        "Duel09",
        mGist({"QSV war of aggression", "Vuldran", "Pardan", "war of retribution", "'War Song'",
               "pseudo-fighter group", "balance of power"}),
        mBegins(">Destroy the enemy task force.<\nT2 "),
        kTeamsNote,
        "Commander's journal, Pardan Empire, [STARDATE].  We have found a carrier task force of the hated "
        "Vuldran.  It shall be our pleasure this day to show them our might.",
        "Hunt record, [STARDATE].  Today we hunt Pardan pigs.  We are closing in on one of their hated "
        "Pseudo "
        "Fighter squadrons.",
        "Hail"};
    // Texts 7 to 12. The taunts are compared in full, so they are spelled as the mission spells
    // them; correcting a word here alone makes the test fail.
    for (const char* taunt :
         {"I shall tear out your throat!", "Please do not beg captian, it is quite unbecoming.",
          "I relish this moment!", "Tis a pity my cubs cannot dine on your flesh as I shall!",
          "Poochie you shall die!", "Your fighting style, it sickens me!"}) {
        texts.push_back("Pardan Captain: " + std::string(taunt));
    }
    // Texts 13 to 18, the other captain's, after all six of the first.
    for (const char* taunt : {"I hunt you today!", "Every day is a good day for you to die.",
                              "I shall kill you with my bare teeth!", "Run Coward!", "Hi Tolvi!",
                              "You are a shame to your kind, even considering that you're a Pardan!"}) {
        texts.push_back("Vuldran Captain: " + std::string(taunt));
    }
    mAppend(texts, kLevelWords);
    mAppend(texts, {kDisengagedCard, kDestroyedCard, "Forfeit\n\n", "War of the Roses", "Beginning Scan..."});
    return texts;
}

// The film duel's debriefs of team 0 (the same in the skirmish of the same duel).
std::vector<std::string> mAurelisDebriefs()
{
    // Five debriefs from best to worst, used by both mFilmDuelTexts and mChaseTexts, so an edit
    // here changes what two missions must hold. The outer two are matched in full; the first is
    // only the level word.
    return {"Astounding Victory\n\n",
            mGist({"Victory", "Steadfast", "destroyed", "Aurelis escaped", "Tovar"}),
            mGist({"Draw", "Steadfast", "destroyed", "Aurelis", "lost with her"}),
            mGist({"Defeat", "Aurelis", "missing", "Zorvan", "free"}),
            "Devastating Defeat\n\nZorvan has escaped.  A madman is on the loose with the Seedfire Device."};
}

// Expected texts of Arena08, 39 in all. After the four opening texts come 12 names, eight lines of
// dialogue and buttons, two sets of five debriefs and the five closing entries.
std::vector<std::string> mFilmDuelTexts()
{
    std::vector<std::string> texts = {
        "Arena08",
        mGist({"last battle between Zorvan and Dastrel", "Aurelis", "Steadfast", "heavy damage",
               "Korvella nebula"}),
        mGist({">Defeat the enemy in the Korvella nebula.<", kDormantZone, "Dormant Zone"}), kTeamsNote};
    // Texts 4 to 15. "Rudek" stands twice on purpose, as texts 10 and 11: dropping one would shift
    // the rest of the list and break the count.
    mAppend(texts, {"Dobrin", "Teshal", "Tovar", "Fergal", "Zawadi", "Holbeck", "Rudek", "Rudek", "Varnier",
                    "Mireth", "Fizzle", "Benedek"});
    mAppend(texts, {mGist({"Dastrel", "Zorvan", "consistent"}), mGist({"Zorvan", "Full power", "Curse you"}),
                    "Engage Seedfire", "Taunt",
                    mGist({"Rudek", "dying", "Seedfire Device", "comm panel", "Zorvan", "revenge"}),
                    mGist({"Zorvan", "not give up the fight"}),
                    mGist({"Tovar", "strange energy build-up", "Steadfast", "Dr. Ilsabet", "Seedfire wave",
                           "300,000 km"}),
                    "Dastrel: NF \nZorvan: NF"});
    // Texts 24 to 28, then the other side's five debriefs as 29 to 33, which are worded
    // differently and so listed on their own.
    mAppend(texts, mAurelisDebriefs());
    mAppend(
        texts,
        {"You have exacted your revenge on Admiral Dastrel and have escaped with the Seedfire device.  "
         "Excellent",
         "You have been destroyed.  However, you managed to defeat your enemy Admiral Dastrel.  Very good.",
         "Draw", "Defeat", mGist({"Barris Dastrel", "robbed Zorvan", "future", "life", "failed"}),
         kDisengagedCard, kDestroyedCard, "Forfeit\n\n", "The Korvella Ambush", "Beginning Scan..."});
    return texts;
}

// Expected texts of Duel08, 26 in all: 16 opening texts and dialogue lines, the five shared
// debriefs and five closing entries. The empty string at 10 holds a place in the mission's table
// and must stay.
std::vector<std::string> mChaseTexts()
{
    std::vector<std::string> texts = {
        "Duel08",
        mGist({"Zorvan", "crippled your ship", "stolen the Seedfire device", "must not escape",
               "Korvella nebula", "fighting chance", "destroy him"}),
        "Prevent Zorvan from escaping the area.",
        kTeamsNote,
        "Dobrin",
        "Teshal",
        "Tovar",
        "Fergal",
        "Zawadi",
        mGist({"Tovar", "entered the nebula", "enemy is slowing down"}),
        "",
        "Surrender",
        "Taunt",
        mGist({"Dastrel", "beam over", "spare my crew", "Zorvan", "out of the nebula", "Agreed"}),
        mGist({"Dastrel", "Zorvan", "rematch", "Teshal", "Steadfast is closing at full impulse"}),
        mGist({"Tovar", "energy build-up", "Dr. Ilsabet", "Seedfire wave", "300,000 km"})};
    // Texts 16 to 20, here without the second set that Arena08 has.
    mAppend(texts, mAurelisDebriefs());
    mAppend(texts, {kDisengagedCard, kDestroyedCard, "Forfeit\n\n", "Korvella Ambush", "Beginning Scan..."});
    return texts;
}

// Expected texts of Arena03, 23 in all. The opening has three texts, without the note on teams
// that the other defend-and-ambush missions carry as text 3.
std::vector<std::string> mIntruderTexts()
{
    std::vector<std::string> texts = {"The Intruder",
                                      mGist({"large alien ship", "populated planet", "unlikely allies"}),
                                      mGist({"Destroy the alien craft before it destroys the planet",
                                             "large alien ship", "populated planet"})};
    // Texts 3 to 10, one log for each of eight races, all held to the same phrases.
    for (int race = 0; race < 8; ++race) {
        texts.push_back(mGist({"[STARDATE]", "dangerous creature", "destroy it"}));
    }
    mAppend(texts, kLevelWords);
    mAppend(texts, {kDisengagedCard, kDestroyedCard, "Forfeit\n\n", "Monster", "Beginning Scan...", "Monster",
                    "Science Officer: The surface of the planet has been completely destroyed."});
    return texts;
}

// Both tests walk these rows. The builders called here read string constants of this file, which
// are set up in the order they are written, so the table has to stay below all of them; moved up,
// it would read strings not yet made. A new mission needs a row here to be covered by either test.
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
    {"Duel01", nDuel01::kMissionTexts, &nDuel01::kMissionTextCount, mLoneShipTexts(), {}},
    {"Arena10",
     nArena10::kMissionTexts,
     &nArena10::kMissionTextCount,
     {"Huge Fleet", kCard, "Overwhelm", "Huge Fleet",
      mGist({"Leave the system", "only as a last resort", "Green ship", "Red ships"}),
      mGist({"neutralize the lone [TEAM1_RACE] ship before it escapes", "Green ship: the weak ship",
             "Red ships: the surrounding positions"}),
      mGist({"A: The first player from the top of the list acts as the single ship", "B: A fleet ship",
             "The single ship wins if it disengages", "otherwise the remaining fleet ships win"}),
      "", kSpectate, "Congratulations!\n\nYou are the Super Fleet winner!",
      "Tough match!\n\nYou'll do better next time.", kDisconnect, kDraw},
     {"Custom Ships: 1", "Computer Teams: Yes", "Sides: Yes", "Start Positions: Fixed", "five against one",
      "extra victory condition for the single ship"}},
    {"Arena09",
     nArena09::kMissionTexts,
     &nArena09::kMissionTextCount,
     {"Monster", kCard, "",
      mGist({"A, B, C", "weak, average or strong monster", "All players fight together against the monster"}),
      "", kSpectate, "Simulation generating monster...\n", "Winner!", "Loser!", "Disconnect.\n\n",
      "Draw.\n\n"},
     {"Custom Ships: 3", "Computer Teams: Yes", "Sides: No", "Start Positions: Fixed",
      "simulation to wipe out a space monster"}},
    {"Arena13",
     nArena13::kMissionTexts,
     &nArena13::kMissionTextCount,
     {"Monster Brawl", kCard, "",
      mGist({"A: Rockgrazer", "B: Hollow Snare", "C: Hullgorger", "D: Glimmerwing", "E: Voidconch"}), "",
      kSpectate, "Winner!", "Loser!", "Disconnect.\n\n", "Draw.\n\n"},
     {"Custom Ships: No", "Computer Teams: Yes", "Sides: No", "Start Positions: Fixed",
      "role of a space monster", "everyone for themselves"}},
    {"Arena11",
     nArena11::kMissionTexts,
     &nArena11::kMissionTextCount,
     mStarbaseTexts(),
     {"Custom Ships: 1", "Computer Teams: Yes", "Sides: Yes", "Start Positions: Random",
      "destroy all the others before you are sucked into a black hole", "\"tug boat\"",
      "pull your starbase away from the black holes"}},
    {"Duel03", nDuel03::kMissionTexts, &nDuel03::kMissionTextCount, mAmbushTexts(), {}},
    {"Duel02", nDuel02::kMissionTexts, &nDuel02::kMissionTextCount, mLoneDefenderTexts(), {}},
    {"Duel06", nDuel06::kMissionTexts, &nDuel06::kMissionTextCount, mCarrierEscapeTexts(), {}},
    {"Arena03", nArena03::kMissionTexts, &nArena03::kMissionTextCount, mIntruderTexts(), {}},
    {"Duel04", nDuel04::kMissionTexts, &nDuel04::kMissionTextCount, mRebelTexts(), {}},
    {"Duel05", nDuel05::kMissionTexts, &nDuel05::kMissionTextCount, mWreckTexts(), {}},
    {"Duel09", nDuel09::kMissionTexts, &nDuel09::kMissionTextCount, mRosesTexts(), {}},
    {"Arena08", nArena08::kMissionTexts, &nArena08::kMissionTextCount, mFilmDuelTexts(), {}},
    {"Duel08", nDuel08::kMissionTexts, &nDuel08::kMissionTextCount, mChaseTexts(), {}},
    {"Arena06",
     nArena06::kMissionTexts,
     &nArena06::kMissionTextCount,
     {"Base Assault", kCard, "",
      "A: Attackers\nB: Defenders\nThe Starbase assumes the race of the Defender at the top of the list "
      "above.",
      "", "Congratulations!\n", "The base has been destroyed.\n", "Attacking ship has been destroyed.\n",
      "Attacking ship has been neutralized.\n", "Attacking ship has disengaged.\n",
      "Defending ship has been destroyed.\n", "Defending ship has been neutralized.\n",
      "Defending ship has disengaged.\n", kSpectate, "Congratulations!\n\nYou are the Base Assault winner!",
      "Tough match!\n\nYou'll do better next time.", kDisconnect, kDraw},
     {"Custom Ships: 3", "Computer Teams: Yes", "Sides: Yes", "Start Positions: Fixed",
      "destroy the starbase", "neutralize every attack on the starbase",
      "all attackers are neutralized or the starbase is destroyed"}},
    {"Arena14",
     nArena14::kMissionTexts,
     &nArena14::kMissionTextCount,
     {"Team Assault", kCard, ">Destroy the opponent's Starbase before they destroy your Starbase.<",
      "A: Side 1\nB: Side 2\nEach Starbase assumes the race of the team allied with each Starbase at the top "
      "of "
      "the list above.",
      "", kSpectate, "Congratulations!\n\nYou are the Team Assault winner!",
      "Tough match!\n\nYou'll do better next time.", kDisconnect, kDraw},
     {"Custom Ships: 3", "Computer Teams: No", "Sides: Yes", "Start Positions: Fixed",
      "destroy each other's starbase", "The first side to do so wins",
      "replaced when destroyed or disengaged"}},
    {"Arena02",
     nArena02::kMissionTexts,
     &nArena02::kMissionTextCount,
     {"Hockey", kCard, ">Be the first to score 3 goals against your opponents.<",
      "A: Green Team\nB: Red Team\nEach Starbase assumes the race of the player on each side at the top of "
      "the list above.",
      "Face-off!", "Goal!\n", "Green Team: %i   Red Team: %i\n", "Congratulations!\n", "Defeat!\n", kSpectate,
      "Congratulations!\n\nYou are the Hockey winner!", "Tough match!\n\nYou'll do better next time.",
      kDisconnect, kDraw},
     {"Custom Ships: 1", "Computer Teams: Yes", "Sides: Yes", "Start Positions: Fixed",
      "tows the puck into the opponent's starbase", "first side to score 3 goals wins"}},
};

// The text read as one line, so that a phrase is found across its line breaks.
std::string mFlat(std::string text)
{
    // One blank for one line break, so the length stays the same. Two line breaks in a row become
    // two blanks, and a phrase that spans them has to be written with both.
    for (char& c : text) {
        c = c == '\n' ? ' ' : c;
    }
    return text;
}

// Checks every text of a mission in one of four ways, chosen by the expected entry: the rules
// card, a gist, the first words, or the full text. Phrases are matched with upper and lower case
// as written, and their order within the text isn't checked.
TEST(ArenaTexts, EveryTableHoldsItsTextsAsWritten)
{
    for (const tTable& table : kTables) {
        // Adds the mission's name to a failure; the messages below give only the text's number or
        // the phrase.
        SCOPED_TRACE(table.fMission);
        // A wrong count ends the whole test, not just this row, because the loop below would
        // otherwise read past the end of the shorter list. The missions after it aren't checked
        // until the count is right.
        ASSERT_EQ(*table.fCount, static_cast<std::int32_t>(table.fExpected.size()));
        for (std::size_t i = 0; i < table.fExpected.size(); ++i) {
            // An entry must point to a string even where the expected text is empty, since a null
            // pointer can't be turned into one.
            const std::string text = table.fTexts[i];
            if (table.fExpected[i] == kCard) {
                // A missing phrase is reported and the loop goes on, so one run shows all the
                // phrases a card lacks.
                for (const std::string& phrase : table.fCardSays) {
                    EXPECT_NE(mFlat(text).find(phrase), std::string::npos)
                        << "the rules card says " << phrase;
                }
                // Only line breaks and the characters from blank to '~' pass. Tabs, carriage
                // returns and bytes above 0x7E fail, whether char is signed or not.
                for (char c : text) {
                    EXPECT_TRUE(c == '\n' || (c >= 0x20 && c <= 0x7E)) << "the rules card is plain text";
                }
            } else if (!table.fExpected[i].empty() && table.fExpected[i][0] == kGist) {
                const std::string& gist = table.fExpected[i];
                // Starts at 1 to step over the mark. For the mark followed by "few", the end sign,
                // "cost" and the end sign, the first end sign is at 4, giving characters 1 to 3;
                // the next phrase starts at 5 and ends at 10; from 11 no end sign is found and the
                // loop stops.
                for (std::size_t at = 1, end; (end = gist.find(kPhraseEnd, at)) != std::string::npos;
                     at = end + 1) {
                    EXPECT_NE(mFlat(text).find(gist.substr(at, end - at)), std::string::npos)
                        << "text " << i << " says " << gist.substr(at, end - at);
                }
                for (char c : text) {
                    EXPECT_TRUE(c == '\n' || (c >= 0x20 && c <= 0x7E)) << "text " << i << " is plain text";
                }
            } else if (!table.fExpected[i].empty() && table.fExpected[i][0] == kBegins) {
                // What follows the mark is the expected start of the text.
                const std::string words = table.fExpected[i].substr(1);
                // Compared with the text as it is, not flattened, so line breaks must match. A
                // text shorter than the words fails here without reading past its end.
                EXPECT_EQ(text.substr(0, words.size()), words) << "text " << i;
                EXPECT_GT(text.size(), words.size()) << "text " << i << " goes on";
                for (char c : text) {
                    EXPECT_TRUE(c == '\n' || (c >= 0x20 && c <= 0x7E)) << "text " << i << " is plain text";
                }
            } else {
                // Entries without a mark end up here, the empty ones too: an expected "" means the
                // mission's text must be empty.
                EXPECT_EQ(text, table.fExpected[i]) << "text " << i;
            }
        }
    }
}

// Looks at the texts in full, including those the test above knows only by a few phrases and whose
// other words it leaves open.
TEST(ArenaTexts, NoTextTitlesAPowerTheGameDoesNotHave)
{
    for (const tTable& table : kTables) {
        SCOPED_TRACE(table.fMission);
        // Runs by the mission's own count rather than by fExpected, so no text is left out even
        // when the two differ.
        for (std::int32_t i = 0; i < *table.fCount; ++i) {
            // The result is compared with an empty string, so when a text fails, the message shows
            // what the helper returned for it.
            EXPECT_EQ(nTextChecks::mForeignTitle(table.fTexts[i]), "") << "text " << i;
        }
    }
}

}  // namespace
