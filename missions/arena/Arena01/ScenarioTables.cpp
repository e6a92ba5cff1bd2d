// clang-format off
// The historical co-operative mission's tables, as the scenarios give them.
#include "ScenarioTables.h"

#include "Ship/ShipRequest.h"

namespace nArena01 {

// Constant data that the mission's other code looks up: titles, era windows, fleet parameters,
// props, briefing formats and messages. Titles and radio texts are found by position, scenario
// number less one, while the fleet and prop rows carry their scenario number, as those tables skip
// some scenarios or hold several rows for one. Nothing here changes at run time, so readers rely
// on the row order and the list ends.
const tScenarioTitle kScenarioTitles[kScenarioCount] = {
    {"Random Skirmish", "Random Skirmish"},
    {"Battle of Domsra", "Battle of Dorsma"},
    {"The Undeclared War", "The Undeclared War"},
    {"Here be Dragons", "Here be Dragons"},
    {"Farreach", "Farreach"},
    {"Alone in the Dark", "Alone in the Dark"},
    {"Deadlands", "Deadlands"},
    {"Ulmarrow Bounties", "Ulmarrow Bounties"},
};

const char* const kEraNames[kEraCount] = {"Early", "Middle", "Late", "Advanced"};
const char* const kLevelNames[kLevelCount] = {"Captain", "Commodore", "Admiral"};
const char* const kUnknownName = "Unknown Value";

// The era number is the index here and in kEraNames, so both keep one order. Early and Middle
// overlap: a design of years 2 to 6 fits both. A design of years 5 to 30 fits none, as its first
// year is below 8 and its last is above 10.
const tEraWindow kEraWindows[kEraCount] = {
    {-20, 10, "ERA SELECTED: Early\n"},
    {0, 7, "ERA SELECTED: Middle\n"},
    {8, 36, "ERA SELECTED: Late\n"},
    {37, 99999, "ERA SELECTED: Advanced\n"},
};

// A row's position is also its slot in tFleetRecord::fBudgets, so scenario 3 uses slot 1. Each
// class list needs its -1: unused elements are zero and would otherwise read as class 0, and
// scenario 1's lists fill their arrays to the last element.
const tFleetScenario kFleetScenarios[kFleetScenarioCount] = {
    // scenario, report title, race, candidate class types, big-ship class types, start slot, custom id, flags
    {1, "Random Skirmish\n\n",    kDrawnRace, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 17, -1}, {9, 10, 11, 12, -1}, 6, 1500, kShipFlagsFleet, false},
    {3, "The Undeclared War\n\n", 6,          {4, 5, 7, 8, 10, -1},                      {10, -1},            6, -1,   kShipFlagLead,   false},
    {4, "Here be Dragons\n\n",    17,         {17, -1},                                  {9, 10, -1},         6, 1500, kShipFlagsFleet, false},
    {5, "Farreach\n\n",           1,          {7, 8, 9, -1},                             {9, -1},             6, 1500, kShipFlagsFleet, true},
    {6, "Alone in the Dark\n\n",  7,          {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, -1},     {9, 10, 11, 12, -1}, 8, 1500, kShipFlagsFleet, true},
    {7, "Deadlands\n\n",          2,          {3, 4, 5, -1},                             {6, -1},             6, 1500, kShipFlagsFleet, true},
    {8, "Ulmarrow Bounties\n\n",  7,          {3, 4, 5, 6, -1},                          {6, -1},             8, 1500, kShipFlagsFleet, true},
};

const tProp kRandomSkirmishProps[3] = {
    {1, "PL14", 0, 0, 11, 2200},
    {1, "Q-PL0", 0, 0, 8, 2100},
    {1, "PL14", 0, 0, 11, 2200},
};

const tProp kScenarioProps[kScenarioPropCount] = {
    {2, nullptr, 1, 18, 7, 2000},
    {3, "Q-PL0", 0, 0, 8, 1700},
    {3, "Q-PL10", 0, 0, 16, 1800},
    {3, "Q-PL2", 0, 0, 7, 1900},
    {5, nullptr, 23, 18, 11, 2300},
    {7, nullptr, 2, 18, 15, 2400},
    {7, nullptr, 2, 18, 16, 2500},
};

// Scenarios 1 and 5 have no message, so a reader must test for null. The two literals of scenario
// 4 join into one text; a comma between them would make nine entries, more than the array holds.
const char* const kRadioTexts[kScenarioCount] = {
    nullptr,
    "TATICAL OFFICER: Sir, we have located the Battleship Domrsa.\nShe is alone with out any escorts.",
    "TATICAL OFFICER: Sir, we are the only attack force in this sector.\nOur allies have not come.",
    "SCIENCE OFFICER: Sir, sensors show strange vessels, most of them of no known make.\n"
    "They seem to be organic, and they are guarding the Corsan base.",
    nullptr,
    "TATICAL OFFICER: Sir, The Fenrak are on an intercept course towards the base.",
    "TATICAL OFFICER: Sir, scans have picked up Sorelian Vessels in this sector.",
    "HELM: Sir, the Vuldran are on a direct intercept course.",
};

const char* const kBriefingHeader =
    "Team Voidwars\n"
    "Historical co-operative scenarios for up to six captains\n"
    "Scenario design and scripting by the Team Voidwars authors\n";
const char* const kBriefingMission = "Mission Selected: %s\n";
// The arguments are a floating-point multiplier, then a string: 1.5 and Captain give "Difficulty
// Settings: 1.50 (Captain Level)".
const char* const kBriefingDifficulty = "Difficulty Settings: %1.2f (%s Level)\n";
const char* const kBriefingDifficultyNoRate = "Difficulty Settings: (%s Level)\n";
const char* const kBriefingEra = "Enemy Ship Era: (%s)";

const char* const kEscortCall =
    "CAPTAIN, KSV-1970 FARREACH: Our engines were badly damaged in a planetary strike.\n"
    "Requesting an escort out of the system.";
const char* const kEscortHeadingOut = "HELM:The Farreach is heading out of the system.";

const char* const kEscortDestroyed = "TATICAL: Sir, the Farreach has been destroyed.";
const char* const kBaseDestroyed = "TATICAL: Sir, the base has been destroyed.";
const char* const kEscortEscaped = "TATICAL: Sir, the Farreach has left the system.";
const char* const kTeamCaptured = "no ships in control, team captured";

}  // namespace nArena01
