// The short table `mission-host play` ends with, for a person to read first: per battle and team,
// human or computer, the end reason, level, value and bonus; then the files the plug-in wrote and
// what went wrong.
#pragma once

#include "Session.h"

#include <cstdint>
#include <string>
#include <vector>

namespace nHost {

struct tBattleSummary {
    std::int32_t fNumber = 1;
    std::string fEndReason;  // why the battle stopped
    double fTime = 0.0;      // virtual seconds when it stopped
    bool fEnded = false;
    struct tTeam {
        std::int32_t fTeam = 0;
        bool fHuman = false;
        tTeamOutcome fOutcome;
    };
    std::vector<tTeam> fTeams;
};

struct tRunSummary {
    std::vector<tBattleSummary> fBattles;
    std::vector<std::pair<std::string, std::uintmax_t>> fFiles;  // name and size in bytes
    std::int32_t fUnusedAnswers = 0;
    std::int32_t fErrors = 0;
};

// The table as lines of text. A team that sent its result message shows that message's end reason
// (hexadecimal), level, level value and bonus ("result"); one that sent only the final message shows
// that message's level, value and bonus ("final"); one that sent neither shows dashes ("none").
std::string mSummaryTable(const tRunSummary& summary);

}  // namespace nHost
