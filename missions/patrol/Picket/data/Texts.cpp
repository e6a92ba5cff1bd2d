// The patrol mission's text table: 212 texts in the same layout in all twelve deliverables. The
// deliverable (PICKET_VARIANT) picks the entries whose wording depends on its setting and teams.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"
#include "PicketVariant.h"

namespace {

using namespace nPicketVariant;

// Taken at compile time from the row that PICKET_VARIANT selects, so the table further down holds
// ready pointers and nothing is chosen at run time. Number 2 gives kEnemySpace, number 8 gives
// kHomeSpace. Without PICKET_VARIANT, kThisVariant isn't declared and this file doesn't compile.
constexpr ePatrolSetting kSetting = kThisVariant.fSetting;
// True for four or six playable teams, which is Picket02, 03, 06, 08, 09 and 11. It picks between
// the singular and plural wording of team 0's briefings and touches no other text.
constexpr bool kSeveralContacts = mHasManyPlayableTeams(kThisVariant);

// Picket07 and Picket10 end every briefing and the short order with one more line break.
#if PICKET_VARIANT == 7 || PICKET_VARIANT == 10
#define PICKET_LOG_END "\n"
#else
// The preprocessor can't read fExtraLineBreak from the variant table, so the choice is made by
// number here and the assertion below ties it to the table.
#define PICKET_LOG_END ""
#endif
// The literal "\n" takes two bytes, its line break and the terminator, so the left side is true
// just where the extra break is in force. Changing the flag of a row without the #if above, or the
// reverse, stops the build. The debrief macros further down repeat the same #if outside this check
// and have to be kept in step by hand.
static_assert((sizeof(PICKET_LOG_END) == 2) == kThisVariant.fExtraLineBreak,
              "the extra line break belongs to the deliverables that are marked for it");

// Picks one of three finished texts during compilation; the arguments stand in the order of
// ePatrolSetting. The result is a pointer and no longer a literal, so nothing can be joined to it
// by writing it alongside. That is why callers put the opening and closing macros together inside
// each argument.
constexpr const char* mBySetting(const char* neutral, const char* enemy, const char* home) {
  // Home space is the fallback of the chain: a setting added to ePatrolSetting would get the home
  // texts until it has a branch of its own.
  return kSetting == kNeutralSpace ? neutral : kSetting == kEnemySpace ? enemy : home;
}

// ---- Briefings: a ship's log of 17 lines --------------------------------------------------

#define PICKET_LOG_HEADING "[PLAYER_RANK]'s Log, Stardate [STARDATE]\n"
// These 12 lines, the heading and a body of four lines make the 17 lines of a log, so a new body
// has to keep to four lines, wrapped by hand. PICKET_LOG_END comes last and therefore lengthens
// each briefing built with this macro. The names in square brackets are ordinary characters here;
// nothing in this file replaces them.
#define PICKET_LOG_CLOSING                                 \
  "[PLAYER_RANK] [PLAYER_NAME] commanding.\n"              \
  "\n"                                                     \
  "Objective: Neutralize all enemy forces \n"              \
  "\n"                                                     \
  "Hold the patrol zone until relieved.\n"                 \
  "\n"                                                     \
  "\n"                                                     \
  "\n"                                                     \
  "\n"                                                     \
  "\n"                                                     \
  "\n"                                                     \
  "End of log entry.\n" PICKET_LOG_END

// Team 0 on patrol in neutral space: one contact, or several when four or six teams play.
constexpr const char* kNeutralPatrolOne =
    PICKET_LOG_HEADING
    "Our patrol has brought us to the [SYSTEM_NAME] system, deep in neutral space.\n"
    "The sector has been quiet for weeks, but long-range sensors have just\n"
    "detected an unidentified warp signature closing on our position.\n"
    "All hands are at yellow alert until we know who they are.\n"
    PICKET_LOG_CLOSING;
// Chosen through kPlayerBriefing in Picket03 and Picket11, where it becomes text 1 and, for race
// 0, text 5.
constexpr const char* kNeutralPatrolSeveral =
    PICKET_LOG_HEADING
    "Our patrol has brought us to the [SYSTEM_NAME] system, deep in neutral space.\n"
    "The sector has been quiet for weeks, but long-range sensors have just\n"
    "detected several unidentified warp signatures closing on our position.\n"
    "All hands are at yellow alert until we know who they are.\n"
    PICKET_LOG_CLOSING;
// The same patrol in other words (team 0's briefings for races 2 to 7 in neutral and home space).
constexpr const char* kNeutralPatrolReworded =
    PICKET_LOG_HEADING
    "We are on patrol in the [SYSTEM_NAME] system, a quiet corner of neutral space.\n"
    "Nothing has stirred here for weeks, but our long-range sensors have now\n"
    "picked up an unidentified warp signature closing on our position.\n"
    "The crew stands at yellow alert until the contact identifies itself.\n"
    PICKET_LOG_CLOSING;
// Race 1's briefing in neutral space, text 6. It has one wording whatever the number of playable
// teams, so kSeveralContacts has no say in it.
constexpr const char* kNeutralPatrolTrevask =
    PICKET_LOG_HEADING
    "Another dull watch in the [SYSTEM_NAME] system, out in neutral space.\n"
    "The Trevask warriors of this crew grow restless without a fight to test\n"
    "their blades. Now long-range sensors show an unidentified warp signature\n"
    "closing on our position. Perhaps the day will bring glory after all.\n"
    PICKET_LOG_CLOSING;

// Team 0 across the border in enemy space.
constexpr const char* kEnemySpaceOne =
    PICKET_LOG_HEADING
    "We have crossed the border into enemy space and entered the [SYSTEM_NAME]\n"
    "system. Every sensor is tuned for trouble, and trouble has found us: an\n"
    "unidentified warp signature is closing on our position at high warp.\n"
    "Expect no quarter this far from home.\n"
    PICKET_LOG_CLOSING;
// Used in Picket02 and Picket06. It reaches more entries than its neutral counterpart, because in
// enemy space race 0 and races 2 to 7 also fall back on kPlayerBriefing: texts 1, 5 and 7 to 12.
// The plural is longer, so the lines are wrapped anew to stay at four.
constexpr const char* kEnemySpaceSeveral =
    PICKET_LOG_HEADING
    "We have crossed the border into enemy space and entered the [SYSTEM_NAME]\n"
    "system. Every sensor is tuned for trouble, and trouble has found us:\n"
    "several unidentified warp signatures are closing on our position at high\n"
    "warp. Expect no quarter this far from home.\n"
    PICKET_LOG_CLOSING;
// Text 6 in the four enemy space deliverables, Picket02, 04, 06 and 12, the one entry of team 0's
// block there that differs from kPlayerBriefing.
constexpr const char* kEnemySpaceTrevask =
    PICKET_LOG_HEADING
    "We have crossed the border into enemy space and entered the [SYSTEM_NAME]\n"
    "system. Our Trevask warriors have waited long for this hunt, and it has\n"
    "found us: an unidentified warp signature is closing on our position at\n"
    "high warp. Expect no quarter this far from home.\n"
    PICKET_LOG_CLOSING;

// Team 0 on the regular sweep of home space.
constexpr const char* kHomePatrolOne =
    PICKET_LOG_HEADING
    "Our patrol takes us through the [SYSTEM_NAME] system on the regular sweep\n"
    "of the border worlds. The watch had been uneventful until a moment ago,\n"
    "when long-range sensors detected an unidentified warp signature closing\n"
    "on our position. All hands are at yellow alert.\n"
    PICKET_LOG_CLOSING;
// Used in Picket08 and Picket09, and there just as text 1, the default for a race outside 0 to 7.
// Races 0 to 7 get other wordings in home space.
constexpr const char* kHomePatrolSeveral =
    PICKET_LOG_HEADING
    "Our patrol takes us through the [SYSTEM_NAME] system on the regular sweep\n"
    "of the border worlds. The watch had been uneventful until a moment ago,\n"
    "when long-range sensors detected several unidentified warp signatures\n"
    "closing on our position. All hands are at yellow alert.\n"
    PICKET_LOG_CLOSING;
// Race 0's text 5 in Picket07 and Picket10, the home space deliverables with two playable teams.
constexpr const char* kHomePatrolVelmariOne =
    PICKET_LOG_HEADING
    "Our patrol takes us through the [SYSTEM_NAME] system, deep in Velmari\n"
    "space. The watch had been uneventful until a moment ago, when long-range\n"
    "sensors detected an unidentified warp signature closing on our position.\n"
    "All hands are at yellow alert.\n"
    PICKET_LOG_CLOSING;
// The plural form of the same briefing, text 5 in Picket08 and Picket09. The last sentence moves
// along with the longer third line, which keeps the body at four lines.
constexpr const char* kHomePatrolVelmariSeveral =
    PICKET_LOG_HEADING
    "Our patrol takes us through the [SYSTEM_NAME] system, deep in Velmari\n"
    "space. The watch had been uneventful until a moment ago, when long-range\n"
    "sensors detected several unidentified warp signatures closing on our\n"
    "position. All hands are at yellow alert.\n"
    PICKET_LOG_CLOSING;
// Text 6 in Picket07 to Picket10, with the same wording for two, four or six playable teams.
constexpr const char* kHomePatrolTrevask =
    PICKET_LOG_HEADING
    "Another dull watch in the [SYSTEM_NAME] system, deep in Trevask space.\n"
    "The Trevask warriors of this crew grow restless guarding their own\n"
    "borders. Now long-range sensors show an unidentified warp signature\n"
    "closing on our position. Perhaps the day will bring glory after all.\n"
    PICKET_LOG_CLOSING;

// Two choices meet here: the number of playable teams picks the wording within each argument, then
// the setting picks the argument. Picket06 is in enemy space with six teams and gets
// kEnemySpaceSeveral; Picket10 is in home space with two and gets kHomePatrolOne. The result is
// text 1, which kDefaultBriefing gives to teams 0 and 2 when their race has no text of its own.
constexpr const char* kPlayerBriefing =
    mBySetting(kSeveralContacts ? kNeutralPatrolSeveral : kNeutralPatrolOne,
               kSeveralContacts ? kEnemySpaceSeveral : kEnemySpaceOne,
               kSeveralContacts ? kHomePatrolSeveral : kHomePatrolOne);
// Race 0 departs from the default in home space alone, where the briefing names its own territory.
// It builds on kPlayerBriefing, which therefore has to be defined first.
constexpr const char* kPlayerBriefingRace0 =
    mBySetting(kPlayerBriefing, kPlayerBriefing,
               kSeveralContacts ? kHomePatrolVelmariSeveral : kHomePatrolVelmariOne);
// Race 1 has its own briefing in each setting, so no default is needed here.
constexpr const char* kPlayerBriefingRace1 =
    mBySetting(kNeutralPatrolTrevask, kEnemySpaceTrevask, kHomePatrolTrevask);
// Shared by races 2 to 7, which fill texts 7 to 12. As the six entries hold the same pointer,
// kBriefingOrder makes no difference to them yet; it would as soon as one of these races got a
// briefing of its own.
constexpr const char* kPlayerBriefingOtherRaces =
    mBySetting(kNeutralPatrolReworded, kPlayerBriefing, kNeutralPatrolReworded);

// The other teams' briefings, the same in every deliverable.
constexpr const char* kAllyBriefing =
    PICKET_LOG_HEADING
    "An allied starship in the [SYSTEM_NAME] system has sent out a call for\n"
    "help. Its captain reports hostile contacts closing on his position and\n"
    "asks every friendly vessel in range to come to his aid. We have\n"
    "answered the hail and are moving in at best speed.\n"
    PICKET_LOG_CLOSING;
// Text 3 and the whole block of team 3. The entry is repeated eight times because mBriefing always
// adds the race's position: for team 3 and race 4 it gives 5 + 24 + 6 = 35.
constexpr const char* kEnemyBriefing =
    PICKET_LOG_HEADING
    "We are operating deep in enemy space, in the [SYSTEM_NAME] system.\n"
    "Long-range sensors have detected a contact approaching on an intercept\n"
    "course. It does not answer our hails, and we must assume it is hostile.\n"
    "Shields are up and weapons are charged.\n"
    PICKET_LOG_CLOSING;
// Serves teams 4 and 5, as text 4 for races without their own texts and as texts 37 to 52 for
// races 0 to 7.
constexpr const char* kEnemyAllyBriefing =
    PICKET_LOG_HEADING
    "A battle is under way in the [SYSTEM_NAME] system. Our allies have\n"
    "engaged hostile forces and are calling for support. We are moving in\n"
    "to help them and will join the fight within minutes.\n"
    "Every weapon is to be ready when we drop out of warp.\n"
    PICKET_LOG_CLOSING;

// ---- Opening lines: two lines, the second in the manner of the team's race ----------------

#define PICKET_OPENING "[PLAYER_RANK] [PLAYER_NAME]: "
// The opening parts are macros because the compiler joins neighbouring literals, which it can't do
// with constexpr pointers. Each first line brings its own line break, so the closing line added
// after it starts a new line.
#define PICKET_CROSSED_NEUTRAL PICKET_OPENING "The enemy has crossed into the neutral space we guard.\n"
// First line of the default opening in both enemy and home space. Team 0's race openings don't use
// it: in home space they name the race's own territory instead.
#define PICKET_CROSSED_ALLIED PICKET_OPENING "The enemy has crossed into allied space.\n"
// First line of team 0's race openings in enemy space.
#define PICKET_DEAD_AHEAD PICKET_OPENING "Contact confirmed. The enemy is dead ahead and closing fast.\n"

// Closing lines by race, in the briefing order.
#define PICKET_CLOSE_VELMARI "All hands to battle stations, and engage at will!\n"
// Position 1 of the briefing order, used by race 1 in all three settings.
#define PICKET_CLOSE_TREVASK "Draw your blades, warriors. Glory waits for no one!\n"
// In enemy space race 2 gets a second line written out in kPlayerOpenings, so this one is heard in
// neutral and home space.
#define PICKET_CLOSE_SORELIAN "The Senate expects nothing less than victory.\n"
// From here on position and race number part ways. This is position 3, which kBriefingOrder gives
// to race 5, so team 0 finds it at 60 + 3 = 63.
#define PICKET_CLOSE_THESSK "Guard the Nest, and let none escape the coils of the Serpent.\n"
// Position 4 belongs to race 7. This line closes the opening in all three settings.
#define PICKET_CLOSE_FENRAK "The pride hunts as one. Show them your claws!\n"
// Position 5 belongs to race 3, which has a different second line in enemy space.
#define PICKET_CLOSE_PARDAN "Run them down as the cheetah runs down its prey.\n"
// Position 6 belongs to race 4, with the same closing line in each setting.
#define PICKET_CLOSE_KETREL "For the King! Let no foe pass unchallenged!\n"
// Position 7, the last of the block, belongs to race 6. Enemy space replaces this line too.
#define PICKET_CLOSE_QSV "Restore the peace, by force if we must.\n"

// Texts 54 to 59, the same line for all six teams. mOpeningLine falls back on them when the race
// is outside 0 to 7, for example 54 + 3 = 57 for team 3.
constexpr const char* kOpeningDefault =
    mBySetting(PICKET_CROSSED_NEUTRAL PICKET_CLOSE_VELMARI, PICKET_CROSSED_ALLIED PICKET_CLOSE_VELMARI,
               PICKET_CROSSED_ALLIED PICKET_CLOSE_VELMARI);

// Team 0's opening line for each race of the briefing order.
constexpr const char* kPlayerOpenings[8] = {
    mBySetting(PICKET_CROSSED_NEUTRAL PICKET_CLOSE_VELMARI, PICKET_DEAD_AHEAD PICKET_CLOSE_VELMARI,
               PICKET_OPENING "The enemy has crossed into Velmari space.\n" PICKET_CLOSE_VELMARI),
    mBySetting(PICKET_CROSSED_NEUTRAL PICKET_CLOSE_TREVASK, PICKET_DEAD_AHEAD PICKET_CLOSE_TREVASK,
               PICKET_OPENING "The enemy has crossed into Trevask space.\n" PICKET_CLOSE_TREVASK),
    mBySetting(PICKET_CROSSED_NEUTRAL PICKET_CLOSE_SORELIAN,
               PICKET_DEAD_AHEAD "Strike now, for the glory of the Senate!\n",
               PICKET_OPENING "The enemy has crossed into Sorelian space.\n" PICKET_CLOSE_SORELIAN),
    mBySetting(PICKET_CROSSED_NEUTRAL PICKET_CLOSE_THESSK,
               PICKET_DEAD_AHEAD "Strike, and let the venom of the Serpent find them!\n",
               PICKET_OPENING "The enemy has crossed into Thessk space.\n" PICKET_CLOSE_THESSK),
    mBySetting(PICKET_CROSSED_NEUTRAL PICKET_CLOSE_FENRAK, PICKET_DEAD_AHEAD PICKET_CLOSE_FENRAK,
               PICKET_OPENING "The enemy has crossed into Fenrak space.\n" PICKET_CLOSE_FENRAK),
    mBySetting(PICKET_CROSSED_NEUTRAL PICKET_CLOSE_PARDAN,
               PICKET_DEAD_AHEAD "Pounce now, before they can turn and run!\n",
               PICKET_OPENING "The enemy has crossed into Pardan space.\n" PICKET_CLOSE_PARDAN),
    mBySetting(PICKET_CROSSED_NEUTRAL PICKET_CLOSE_KETREL, PICKET_DEAD_AHEAD PICKET_CLOSE_KETREL,
               PICKET_OPENING "The enemy has crossed into Ketrel space.\n" PICKET_CLOSE_KETREL),
    mBySetting(PICKET_CROSSED_NEUTRAL PICKET_CLOSE_QSV,
               PICKET_DEAD_AHEAD "Engage, and bring them to justice!\n",
               PICKET_OPENING "The enemy has crossed into QSV space.\n" PICKET_CLOSE_QSV),
};

// Texts 68 to 83, for teams 1 and 2. Neither setting nor race changes it, yet each race needs its
// entry because mOpeningLine adds the position: team 2 and race 7 give 60 + 16 + 4 = 80.
constexpr const char* kAllyOpening =
    PICKET_OPENING "Our allies have intercepted the enemy and are engaging now.\n"
    "We stand ready to help them. Bring us in at full impulse.\n";
// Fills team 3's block, texts 84 to 91, in each deliverable alike.
constexpr const char* kEnemyOpening =
    PICKET_OPENING "A hostile ship approaches on an attack vector.\n"
    "Red alert! All hands to battle stations!\n";
// Fills texts 92 to 107, the blocks of teams 4 and 5.
constexpr const char* kEnemyAllyOpening =
    PICKET_OPENING "Our allies are under attack and need our guns.\n"
    "Helm, plot an intercept course and engage at maximum warp.\n";

// ---- Debrief: outcome headers and race lines ------------------------------------------------

#define PICKET_LEVEL1 "Primary objective complete. The enemy has been driven off, this time.\n"
// Shared first line of the eight race lines of level 3. The literal after it supplies the race's
// own words and the closing blank line, so a new race line has to end with two line breaks as
// well.
#define PICKET_LEVEL3 "You have failed to achieve your primary objective.\n"

#if PICKET_VARIANT == 7 || PICKET_VARIANT == 10
// Picket07 and Picket10 break the line once after this header, the other deliverables twice. The
// headers of levels 1 to 4 are written out in the table and are the same everywhere.
#define PICKET_ASTOUNDING "Astounding Victory!\n"
// Same characters as the header here, but a macro of its own, because in the other deliverables
// the two differ.
#define PICKET_ASTOUNDING_RACE "Astounding Victory!\n"
// The race lines of levels 0, 2 and 4 don't vary by race, so one macro fills eight entries. Levels
// 1 and 3 have a separate text for each race.
#define PICKET_DRAW_RACE "Draw.\n\n"
#define PICKET_DEVASTATING_RACE "Devastating Defeat!\n\n"
#else
// Unlike the race line below, the header ends right after its blank line, without a space.
#define PICKET_ASTOUNDING "Astounding Victory!\n\n"
// The space after the blank line is part of the stored text. Dropping it would change what these
// ten deliverables hold, and the number of entries would not reveal it.
#define PICKET_ASTOUNDING_RACE "Astounding Victory!\n\n "
#define PICKET_DRAW_RACE "Draw.\n\n "
// Fills texts 182 to 189. For level 4 and race 4 the entry is the header's 145 + 36 = 181, plus 1,
// plus position 6 of the outcome order, which makes 188.
#define PICKET_DEVASTATING_RACE "Devastating Defeat!\n\n "
#endif

}  // namespace

// Readers find a text by its position alone, through the indexes in PicketTexts.h, so an entry put
// in or taken out shifts everything behind it. A class 3 medal for race 7 is 113 + 4 * 4 + 2 =
// 131, the Steel Claw of the Huntress. The debrief blocks follow the outcome order instead:
// position 3 is race 3 there but race 5 in the medal block. Team 5's banter, 206 to 208, is three
// single spaces that keep 209 and later texts in place.
MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0: mission name
    kThisVariant.fName,
    // 1 to 4: default briefings of team 0 (and 2), team 1, team 3, teams 4 and 5
    kPlayerBriefing, kAllyBriefing, kEnemyBriefing, kEnemyAllyBriefing,
    // 5 to 12: team 0's briefings, briefing order
    kPlayerBriefingRace0, kPlayerBriefingRace1, kPlayerBriefingOtherRaces, kPlayerBriefingOtherRaces,
    kPlayerBriefingOtherRaces, kPlayerBriefingOtherRaces, kPlayerBriefingOtherRaces,
    kPlayerBriefingOtherRaces,
    // 13 to 20: team 1; 21 to 28: team 2
    kAllyBriefing, kAllyBriefing, kAllyBriefing, kAllyBriefing,
    kAllyBriefing, kAllyBriefing, kAllyBriefing, kAllyBriefing,
    kAllyBriefing, kAllyBriefing, kAllyBriefing, kAllyBriefing,
    kAllyBriefing, kAllyBriefing, kAllyBriefing, kAllyBriefing,
    // 29 to 36: team 3
    kEnemyBriefing, kEnemyBriefing, kEnemyBriefing, kEnemyBriefing,
    kEnemyBriefing, kEnemyBriefing, kEnemyBriefing, kEnemyBriefing,
    // 37 to 44: team 4; 45 to 52: team 5
    kEnemyAllyBriefing, kEnemyAllyBriefing, kEnemyAllyBriefing, kEnemyAllyBriefing,
    kEnemyAllyBriefing, kEnemyAllyBriefing, kEnemyAllyBriefing, kEnemyAllyBriefing,
    kEnemyAllyBriefing, kEnemyAllyBriefing, kEnemyAllyBriefing, kEnemyAllyBriefing,
    kEnemyAllyBriefing, kEnemyAllyBriefing, kEnemyAllyBriefing, kEnemyAllyBriefing,
    // 53: the short order
    "Kill everything now!" PICKET_LOG_END,
    // 54 to 59: default opening lines of teams 0 to 5
    kOpeningDefault, kOpeningDefault, kOpeningDefault, kOpeningDefault, kOpeningDefault,
    kOpeningDefault,
    // 60 to 67: team 0's opening lines, briefing order
    kPlayerOpenings[0], kPlayerOpenings[1], kPlayerOpenings[2], kPlayerOpenings[3],
    kPlayerOpenings[4], kPlayerOpenings[5], kPlayerOpenings[6], kPlayerOpenings[7],
    // 68 to 75: team 1; 76 to 83: team 2
    kAllyOpening, kAllyOpening, kAllyOpening, kAllyOpening,
    kAllyOpening, kAllyOpening, kAllyOpening, kAllyOpening,
    kAllyOpening, kAllyOpening, kAllyOpening, kAllyOpening,
    kAllyOpening, kAllyOpening, kAllyOpening, kAllyOpening,
    // 84 to 91: team 3
    kEnemyOpening, kEnemyOpening, kEnemyOpening, kEnemyOpening,
    kEnemyOpening, kEnemyOpening, kEnemyOpening, kEnemyOpening,
    // 92 to 99: team 4; 100 to 107: team 5
    kEnemyAllyOpening, kEnemyAllyOpening, kEnemyAllyOpening, kEnemyAllyOpening,
    kEnemyAllyOpening, kEnemyAllyOpening, kEnemyAllyOpening, kEnemyAllyOpening,
    kEnemyAllyOpening, kEnemyAllyOpening, kEnemyAllyOpening, kEnemyAllyOpening,
    kEnemyAllyOpening, kEnemyAllyOpening, kEnemyAllyOpening, kEnemyAllyOpening,
    // 108: no medal; 109 to 112: generic medal lines, classes 1 to 4
    "You received no medals in this mission.\n\n",
    "You have been awarded a Class 1 medal\n",
    "You have been awarded a Class 2 medal\n",
    "You have been awarded a Class 3 medal\n",
    "You have been awarded a Class 4 medal\n",
    // 113 to 144: race medal lines, briefing order, classes 1 to 4
    "Fleet Command awards you the Palm Leaf of Quendra for your conduct in this battle.\n",
    "Fleet Command awards you the Tarrowite Order of Tactics for your conduct in this battle.\n",
    "Fleet Command awards you the Medal of Honour for your conduct in this battle.\n",
    "Fleet Command awards you the Silver Palm with Cluster for your conduct in this battle.\n",
    "The Trevask honour you with the Dagger of Ustrel. Wear it with pride, warrior.\n",
    "The Trevask honour you with the Sword of Ustrel. Wear it with pride, warrior.\n",
    "The Trevask honour you with the Dra'keth of Ustrel. Wear it with pride, warrior.\n",
    "The Trevask honour you with the Heart of Ustrel. Wear it with pride, warrior.\n",
    "By decree of the Senate you are awarded the Senate's Commendation for Valour.\n",
    "By decree of the Senate you are awarded the Jade Protector of Vaelor.\n",
    "By decree of the Senate you are awarded the Cloak of the Veilward.\n",
    "By decree of the Senate you are awarded the Eagle of the Emperor.\n",
    "The Nest bestows upon you the Sacred Egg of the Serpeant.\n",
    "The Nest bestows upon you the Protector of the Nest.\n",
    "The Nest bestows upon you the Wings of the Wyvern.\n",
    "The Nest bestows upon you the Great Orb of the Dragon.\n",
    "Your hunt has fed the pride. You are given the Ivory Tooth of the Cub Warrior.\n",
    "Your hunt has fed the pride. You are given the Protector of the Pride.\n",
    "Your hunt has fed the pride. You are given the Steel Claw of the Huntress.\n",
    "Your hunt has fed the pride. You are given the Royal Feast of the Matriarch.\n",
    "The Pardan Empire grants you the Pelt of the Cheetah for your courage.\n",
    "The Pardan Empire grants you the Jaw of the Leopard for your courage.\n",
    "The Pardan Empire grants you the Heart of the Tiger for your courage.\n",
    "The Pardan Empire grants you the Golden Eye of the Lion for your courage.\n",
    "By order of the King you are awarded the Platinum Armour of the Chevalier.\n",
    "By order of the King you are awarded the Adamantite Shield of the Paladin.\n",
    "By order of the King you are awarded the Jewelled Sceptre of the Queen.\n",
    "By order of the King you are awarded the Royal Crown of the King.\n",
    "The QSV awards you the Copper Insignia of Justice for keeping the peace.\n",
    "The QSV awards you the Bronze Medallion of Peace for keeping the peace.\n",
    "The QSV awards you the Silver Cross of Pacification for keeping the peace.\n",
    "The QSV awards you the Gold Distinction of Ossarine for keeping the peace.\n",
    // 145 to 153: level 0, header and race lines (outcome order)
    PICKET_ASTOUNDING,
    PICKET_ASTOUNDING_RACE, PICKET_ASTOUNDING_RACE, PICKET_ASTOUNDING_RACE, PICKET_ASTOUNDING_RACE,
    PICKET_ASTOUNDING_RACE, PICKET_ASTOUNDING_RACE, PICKET_ASTOUNDING_RACE, PICKET_ASTOUNDING_RACE,
    // 154 to 162: level 1
    "Victory!\n\n",
    PICKET_LEVEL1 "Well done. Stand ready, for they will be back.\n\n",
    PICKET_LEVEL1 "A fine battle, but the next will bring greater glory!\n\n",
    PICKET_LEVEL1 "The Senate is pleased. Remain vigilant.\n\n",
    PICKET_LEVEL1 "The hunt was good. Sharpen your claws for the next one.\n\n",
    PICKET_LEVEL1 "The Nest is safe for now. Guard it well.\n\n",
    PICKET_LEVEL1 "The pride feasts tonight, but tomorrow we hunt again.\n\n",
    PICKET_LEVEL1 "The realm is grateful. Keep your sword at hand.\n\n",
    PICKET_LEVEL1 "Order is restored. See that it is kept.\n\n",
    // 163 to 171: level 2
    "Draw.\n\n",
    PICKET_DRAW_RACE, PICKET_DRAW_RACE, PICKET_DRAW_RACE, PICKET_DRAW_RACE,
    PICKET_DRAW_RACE, PICKET_DRAW_RACE, PICKET_DRAW_RACE, PICKET_DRAW_RACE,
    // 172 to 180: level 3
    "Defeat!\n\n",
    PICKET_LEVEL3 "Fleet Command expected better of you.\nA board of inquiry will review your decisions.\n\n",
    PICKET_LEVEL3 "You bring shame upon your house.\nThe Trevask will not forget this day.\n\n",
    PICKET_LEVEL3 "The Senate does not forgive failure.\n\n",
    PICKET_LEVEL3 "You ran like a frightened cub.\nThe Pardan Empire is ashamed of you.\n\n",
    PICKET_LEVEL3 "You have left the Nest unguarded.\nThe Thessk are displeased.\n\n",
    PICKET_LEVEL3 "The hunt was lost, and the pride goes hungry.\nThe Matriarch will hear of this.\n\n",
    PICKET_LEVEL3 "You have dishonoured the King.\nYour spurs may yet be taken from you.\n\n",
    PICKET_LEVEL3 "Your failure has endangered the peace.\nThe QSV will review your command.\n\n",
    // 181 to 189: level 4
    "Devastating Defeat!\n\n",
    PICKET_DEVASTATING_RACE, PICKET_DEVASTATING_RACE, PICKET_DEVASTATING_RACE,
    PICKET_DEVASTATING_RACE, PICKET_DEVASTATING_RACE, PICKET_DEVASTATING_RACE,
    PICKET_DEVASTATING_RACE, PICKET_DEVASTATING_RACE,
    // 190: the line of a team that left
    "Disconnect.",
    // 191 to 208: banter, three lines per team
    "Captain: Where are the reinforcements Fleet Command promised us?\n\n",
    "Ensign: They report delays, sir. We are on our own for now.\n\n",
    "Captain: Then we make do with what we have. Steady as she goes.\n\n",
    "Captain: Any sign of the reinforcements?\n\n",
    "Tactical: None yet, sir. Long-range sensors show nothing.\n\n",
    "Captain: They will come. Until then, we hold the line.\n\n",
    "Captain: We were promised support. Where is it?\n\n",
    "Communications: Still no answer from the relief squadron, sir.\n\n",
    "Captain: Keep hailing them. And keep the shields up.\n\n",
    "Captain: Damage report!\n\n",
    "Engineer: Hull breaches on three decks, and the shields are weakening.\n\n",
    "Captain: Patch what you can. We are not finished yet.\n\n",
    "Captain: This battle is not going well.\n\n",
    "First Officer: We are outgunned, sir. Shall I signal a withdrawal?\n\n",
    "Captain: Not yet. Hold your course and keep firing.\n\n",
    " ",
    " ",
    " ",
    // 209, 210: boarding reports
    "Security Officer: Enemy boarding parties are loose on the weapons decks!\n"
    "They have damaged our weapons before we could drive them off.\n\n",
    "Security Officer: Enemy boarding parties have reached engineering!\n"
    "They have damaged the ship's systems before we could drive them off.\n\n",
    // 211: scan notice
    "Beginning scan...\n",
};

// Counts entries, not bytes or distinct texts: a briefing that appears eight times counts eight
// times.
extern const std::int32_t kMissionTextCount = sizeof(kMissionTexts) / sizeof(kMissionTexts[0]);
// The last fixed index, kScanNotice, is 211, hence 212 entries. The check also catches a comma
// forgotten between two literals, which would silently join them into one text and leave 211. It
// can't see entries in the wrong order, so after moving any, compare the numbered comments in the
// table with PicketTexts.h.
static_assert(sizeof(kMissionTexts) / sizeof(kMissionTexts[0]) == 212, "the patrol mission has 212 texts");

// The table and its count lie inside this scope. The building blocks above stay in the unnamed
// namespace, so other files can reach these texts through the table but not by name.
MISSION_DATA_END
