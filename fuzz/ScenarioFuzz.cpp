// Fuzz target: the headless host's scenario parser over a scenario text made from outside bytes.
// Whatever the text, the parser either gives a scenario that keeps its own rules (bounds, teams of
// the ships, labels of the ship references) or one error on a line of the text; the same text
// always gives the same answer.
#include "Scenario.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

namespace {

void check(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

const char* const kFileName = "fuzz.scn";

void checkRef(const nHost::tShipRef& ref, const std::set<std::string>& labels)
{
    using eKind = nHost::tShipRef::eKind;
    switch (ref.fKind) {
    case eKind::kNone: break;
    case eKind::kHostID: check(ref.fHostID >= 1); break;
    case eKind::kLabel: check(labels.count(ref.fLabel) == 1); break;
    case eKind::kTeamOrdinal: check(ref.fTeam >= 0 && ref.fTeam < 20 && ref.fOrdinal >= 1); break;
    }
}

void checkScenario(const nHost::tScenario& scenario)
{
    check(scenario.fFile == kFileName);
    check(scenario.fActions.size() <= nHost::kMaxScenarioActions);
    check(scenario.fShips.size() <= nHost::kMaxScenarioShips);
    check(!scenario.fLimit || (*scenario.fLimit >= 0.0 && *scenario.fLimit <= nHost::kMaxScenarioTime));
    check(!(scenario.fDefaultTeams && (!scenario.fTeams.empty() || !scenario.fShips.empty())));

    std::set<std::int32_t> teams;
    for (const nHost::tScenarioTeam& team : scenario.fTeams) {
        check(team.fIndex >= 0 && team.fIndex < 20);
        check(teams.insert(team.fIndex).second);
        check(team.fRace >= 0 && team.fRace <= 25);
    }
    std::set<std::string> labels;
    for (const nHost::tScenarioShip& ship : scenario.fShips) {
        check(teams.count(ship.fTeam) == 1);
        check(ship.fHullClass >= 0 && ship.fHullClass <= 16 && ship.fValue >= 0);
        if (!ship.fLabel.empty()) {
            check(labels.insert(ship.fLabel).second);
        }
    }
    for (const nHost::tScenarioAction& action : scenario.fActions) {
        check(!action.fTime || (*action.fTime >= 0.0 && *action.fTime <= nHost::kMaxScenarioTime));
        check(action.fLine >= 1);
        checkRef(action.fShip, labels);
        checkRef(action.fOther, labels);
        for (const auto& arg : action.fShipArgs) {
            check(arg.first >= 0 && arg.first < 5);
            checkRef(arg.second, labels);
        }
        check(action.fText.find('\0') == std::string::npos && action.fWide.find('\0') == std::string::npos);
        // Answers tied to their bounds lie within them.
        if (action.fBounds) {
            check(action.fBounds->first <= action.fBounds->second);
            for (std::int32_t answer : action.fNumbers) {
                check(answer >= action.fBounds->first && answer <= action.fBounds->second);
            }
        }
    }
    check(!scenario.fBattles || (*scenario.fBattles >= 1 && *scenario.fBattles <= nHost::kMaxBattles));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;

    nHost::tScenario scenario;
    nHost::tScenarioError error;
    const bool parsed = nHost::mParseScenario(text, kFileName, scenario, error);
    if (parsed) {
        checkScenario(scenario);
    } else {
        // One error, on a line of the text, saying what was expected.
        check(error.fFile == kFileName);
        check(error.fLine >= 1 && error.fLine <= lines);
        check(error.fMessage.rfind("expected ", 0) == 0);
        check(error.mText().rfind(std::string(kFileName) + ":" + std::to_string(error.fLine) + ": expected ",
                                  0) == 0);
    }

    // The same text, the same answer.
    nHost::tScenario again;
    nHost::tScenarioError againError;
    check(nHost::mParseScenario(text, kFileName, again, againError) == parsed);
    check(againError.mText() == error.mText());
    check(again.fActions.size() == scenario.fActions.size() &&
          again.fShips.size() == scenario.fShips.size() && again.fTeams.size() == scenario.fTeams.size());
    return 0;
}
