// The wreck's 22 texts: name, description, briefing, rules, the intros and debriefs of either side,
// the unused hail label and cards, the forfeit and the displayed name.
#include "Interface/MissionData.h"
#include "MissionDataScope.h"

MISSION_DATA_BEGIN

extern const char* const kMissionTexts[] = {
    // 0: mission name
    "Duel05",
    // 1: description
    "The Wreck of the Rex. The Thessk heavy cruiser SQR Rex was sent into neutral space to meet a\n"
    "\"defecting\" Sorelian admiral. It was a trap: surrounded by Sorelian cruisers, the Rex can only\n"
    "hope to survive by a dash to the border.\n"
    "\n"
    "After the board-game scenario \"The Wreck of the Rex\" by Corvin Altheny.",
    // 2: objective and briefing
    ">The trap has been sprung.  Will the Rex escape?<\n"
    "\n"
    "Command has ordered a pre-emptive strike on an enemy task force across the Dormant Zone.\n"
    "Strike hard and fast, and bring your crew home.",
    // 3: team note
    "A-F: Determine sides.\nA team is considered the victor if all other teams are eliminated.",
    // 4: team 0's intro as a Sorelian (race 2)
    "Record of the Sorelian Empire, stardate 8805.7. The Thessk have fallen into the trap once\n"
    "again. Their cruiser will be neutralised.",
    // 5: team 0's intro as a Thessk
    "Commander's log, 8805.7.  It isss a trap!  I wish revenge but to survive we sssshould flee the sssystem at once",
    // 6: not shown by the mission
    "Hail",
    // 7 to 11: debriefs of a Sorelian team 0, levels 0 to 4
    "Astounding Victory\n\nThe Rex is ours, captured whole. The Senate will hear of this.",
    "Victory\n\nThe Rex is destroyed, with few Sorelian losses. Well done.",
    "Draw\n\nThe Rex is destroyed, but at too high a cost in Sorelian ships.",
    "Defeat\n\nSeven to one, and still it was not enough. The Rex got away.",
    "Devastating Defeat\n\nYou bit off more than you could chew, Commander. The Senate is not pleased.",
    // 12 to 16: debriefs of a Thessk team 0, levels 0 to 4
    "Astounding Victory\n\nThe trap hasss turned on the Sorelians. Their flagship isss ours.",
    "Victory\n\nWe essscaped, and ssseveral of their frigates are gone with usss.",
    "Draw\n\nWe essscaped, but we did not make them pay.",
    "Defeat\n\nYou are back alive, but the Sorelians do not fear the Thessk today.",
    "Devastating Defeat\n\nThe Rex isss lost. We mourn our commander.",
    // 17, 18: not shown by the mission
    "Your team has disengaged.\nUse 'T' to view other players...",
    "All your ships have been destroyed!\nUse 'T' to view other players...",
    // 19: debrief of any other level
    "Forfeit\n\n",
    // 20: mission title
    "The Wreck",
    // 21: not shown by the mission
    "Beginning Scan...",
};
extern const std::int32_t kMissionTextCount = 22;

MISSION_DATA_END
