// The war of the roses' 29 texts: name, description, briefing, rules, the intros of either side,
// the hail label and the twelve taunts, the debriefs, the unused cards and the displayed name.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0: mission name
    "Duel09",
    // 1: description
    "During the QSV war of aggression the Vuldran and the Pardan fought a war of retribution of\n"
    "their own. A long and bloody battle between the Vuldran carrier 'War Song' and a large Pardan\n"
    "pseudo-fighter group shifted the balance of power between them.",
    // 2: objective and briefing
    ">Destroy the enemy task force.<\n"
    "T2 Command has ordered a pre-emptive strike on an enemy task force across the Dormant Zone.\n"
    "Strike hard and fast, and bring your crew home.",
    // 3: team note
    "A-F: Determine sides.\nA team is considered the victor if all other teams are eliminated.",
    // 4, 5: team 0's intro as a Pardan (race 3), and as a Vuldran
    "Commander's journal, Pardan Empire, [STARDATE].  We have found a carrier task force of the hated Vuldran.  It shall be our pleasure this day to show them our might.",
    "Hunt record, [STARDATE].  Today we hunt Pardan pigs.  We are closing in on one of their hated Pseudo Fighter squadrons.",
    // 6: label of hail option 6
    "Hail",
    // 7 to 12: taunts of a Pardan ship
    "Pardan Captain: I shall tear out your throat!",
    "Pardan Captain: Please do not beg captian, it is quite unbecoming.",
    "Pardan Captain: I relish this moment!",
    "Pardan Captain: Tis a pity my cubs cannot dine on your flesh as I shall!",
    "Pardan Captain: Poochie you shall die!",
    "Pardan Captain: Your fighting style, it sickens me!",
    // 13 to 18: taunts of a Vuldran ship
    "Vuldran Captain: I hunt you today!",
    "Vuldran Captain: Every day is a good day for you to die.",
    "Vuldran Captain: I shall kill you with my bare teeth!",
    "Vuldran Captain: Run Coward!",
    "Vuldran Captain: Hi Tolvi!",
    "Vuldran Captain: You are a shame to your kind, even considering that you're a Pardan!",
    // 19 to 23: debriefs, levels 0 to 4
    "Astounding Victory\n\n",
    "Victory\n\n",
    "Draw\n\n",
    "Defeat\n\n",
    "Devastating Defeat\n\n",
    // 24, 25: not shown by the mission
    "Your team has disengaged.\nUse 'T' to view other players...",
    "All your ships have been destroyed!\nUse 'T' to view other players...",
    // 26: debrief of any other level
    "Forfeit\n\n",
    // 27: mission title
    "War of the Roses",
    // 28: not shown by the mission
    "Beginning Scan...",
};
extern const std::int32_t kMissionTextCount = 29;

MISSION_DATA_END
