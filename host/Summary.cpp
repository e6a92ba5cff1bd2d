// The end-of-play table.
#include "Summary.h"

#include <cstdio>

namespace nHost {

// Builds the closing report as one string: a block for each battle with a row for each team, then
// the files written, then warning and error lines if there is anything to warn of. Rows go through
// a fixed line buffer whose column widths match the heading, so a change to one format string has
// to be made in the heading and the other rows too. The function reads the summary and writes
// nothing itself.
std::string mSummaryTable(const tRunSummary& summary)
{
    std::string out;
    char line[256];
    for (const tBattleSummary& battle : summary.fBattles) {
        // The stored end reason is shown only for a battle that did not end with its results in.
        std::snprintf(line, sizeof line, "battle %d: %s at %.3f s\n", static_cast<int>(battle.fNumber),
                      battle.fEnded ? "ended, every human team has its result" : battle.fEndReason.c_str(),
                      battle.fTime);
        out += line;
        out += "  team  player    end reason  level   value   bonus  reported\n";
        for (const tBattleSummary::tTeam& team : battle.fTeams) {
            const tTeamOutcome& o = team.fOutcome;
            const char* player = team.fHuman ? "human" : "computer";
            // The result message takes precedence: a team that has both a result and a final
            // message is shown with its result.
            if (o.fHasResult) {
                char reason[16];
                // Turned into text first so that the number can be right-aligned in the same
                // ten-character column as the dash of the other rows: 31 becomes 0x1F.
                std::snprintf(reason, sizeof reason, "0x%X", static_cast<unsigned>(o.fEndReason));
                std::snprintf(line, sizeof line, "  %4d  %-8s  %10s  %5d  %6d  %6d  result\n",
                              static_cast<int>(team.fTeam), player, reason, static_cast<int>(o.fLevel),
                              static_cast<int>(o.fLevelValue), static_cast<int>(o.fBonus));
            } else if (o.fHasFinal) {
                std::snprintf(line, sizeof line, "  %4d  %-8s  %10s  %5d  %6d  %6d  final\n",
                              static_cast<int>(team.fTeam), player, "-", static_cast<int>(o.fFinalLevel),
                              static_cast<int>(o.fFinalValue), static_cast<int>(o.fFinalBonus));
            } else {
                // The number columns become string columns of equal width here, because a dash
                // stands in each of them.
                std::snprintf(line, sizeof line, "  %4d  %-8s  %10s  %5s  %6s  %6s  none\n",
                              static_cast<int>(team.fTeam), player, "-", "-", "-", "-");
            }
            out += line;
        }
    }
    if (summary.fFiles.empty()) {
        out += "files written: none\n";
    } else {
        out += "files written:\n";
        for (const auto& [name, size] : summary.fFiles) {
            out += "  " + name + " (" + std::to_string(size) + " bytes)\n";
        }
    }
    // Zero counts add no line, so a run without such problems ends with the file list.
    if (summary.fUnusedAnswers > 0) {
        out += "warning: " + std::to_string(summary.fUnusedAnswers) +
               " scripted answer(s) never used (the transcript's warning lines name them)\n";
    }
    if (summary.fErrors > 0) {
        out += "error: " + std::to_string(summary.fErrors) +
               " scripted Random answer(s) outside their call's bounds (the transcript's error lines name "
               "them)\n";
    }
    return out;
}

}  // namespace nHost
