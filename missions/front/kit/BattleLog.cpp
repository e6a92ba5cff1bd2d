// The battle log of the configuration kit's missions and the recording of a team's result.
#include "MissionConfig.h"

#include "Codes/Codes.h"
#include "Interface/ScriptInterface.h"
#include "Network/NetMsgClass.h"
#include "Team/TeamInfo.h"
#include "Team/TeamRoster.h"
#include "Victory/VictoryCondition.h"
#include "Victory/VictoryState.h"
#include "platform/CurrentTime.h"
#include "platform/WorkingFile.h"

#include <climits>
#include <cstdio>

namespace {

// Result codes from this one on read as lost, from kKitDraw on as a draw or a disconnect.
constexpr std::int32_t kFirstLostCode = 256;

// Pads to at least two places and never cuts: 7 gives "07", 24 gives "24", 123 stays "123".
// Sixteen characters hold any 32-bit value with its sign.
std::string mTwoDigits(std::int32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d", static_cast<int>(value));
    return text;
}

// The hour as the log writes it: 0 is 12 (an unknown time stays 0).
std::string mClock(const tLogTime& time)
{
    // Hours are not folded to a twelve-hour clock: 00:05 reads "12:05", but 13:05 stays "13:05".
    const std::int32_t hour = time.fKnown && time.fHour == 0 ? 12 : time.fHour;
    return std::to_string(hour) + ":" + mTwoDigits(time.fMinute);
}

// Clamps to the 32-bit range instead of wrapping. The caller adds two 32-bit numbers in 64 bits
// first, so the sum itself cannot overflow before it gets here.
std::int32_t mSaturate(std::int64_t value)
{
    return value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : static_cast<std::int32_t>(value);
}

}  // namespace

tLogTime LogTimeNow()
{
    nPlatform::tLocalTime now{};
    if (!nPlatform::mLocalTime(now)) {
        // Year 2000 makes the header's two-digit year "00", so an unknown time is logged as
        // "0/0/00 at 0:00" rather than with a negative year.
        return {false, 0, 0, 2000, 0, 0};
    }
    // The platform's month counts from 0 and its year from 1900: month 2 and year 124 become 3 and
    // 2024.
    return {true, now.fMonth + 1, now.fDay, now.fYear + 1900, now.fHour, now.fMinute};
}

// The text opens with a line break and ends without one, so whatever is appended next continues
// the same line. With the label "X", 9 March 2024 at 14:05 on the host gives "3/9/24 at 14:05,X:
// (Hosting) ". A null label is written as nothing.
std::string LogHeaderText(const tLogTime& time, const char* label, bool authority)
{
    return "\n" + std::to_string(time.fMonth) + "/" + std::to_string(time.fDay) + "/" +
           mTwoDigits(time.fYear - 2000) + " at " + mClock(time) + "," + (label ? label : "") + ": " +
           (authority ? "(Hosting) " : "(you are client) ");
}

// Ends the line it is appended to, so the result text that follows starts on a line of its own.
std::string LogCompletionText(const tLogTime& time)
{
    return "mission completed at: " + mClock(time) + "\n";
}

// Codes 0 to 7 index the table, and 17 and 23 have their own names. Any other code, negative ones
// included, falls through to "Csn", so a new race needs an entry here or it is logged under that
// name.
const char* RaceAbbreviation(std::int32_t race)
{
    static const char* const kRaces[] = {"Vel", "Trv", "Srl", "Pdn", "Ktr", "Ths", "QSV", "Vld"};
    if (race >= 0 && race < 8) {
        return kRaces[race];
    }
    return race == 17 ? "Mons" : race == 23 ? "Neu" : "Csn";
}

std::string LogResultText(const char* sideLabel, std::int32_t race, std::int32_t points,
                          std::int32_t resultCode, bool human)
{
    // The tests run from the lowest range up: 0, 255 and negative codes read as won, 256 up to
    // just below kKitDraw as lost, and the rest as a draw or disconnect.
    const char* outcome = resultCode < kFirstLostCode ? " drafting player won\n"
                          : resultCode < kKitDraw     ? " drafting player lost\n"
                                                      : " mission was a draw or disconnect\n";
    // For the label "Defender", race 0, 120 points, code 0 and a human team the line is "
    // Defender (Vel, human) 120pp, drafting player won".
    return std::string("   ") + (sideLabel ? sideLabel : "") + " (" + RaceAbbreviation(race) +
           (human ? ", human" : ", ai") + ") " + std::to_string(points) + "pp," + outcome;
}

bool tMissionConfig::mWriteLogHeader(const char* label)
{
    const tLogTime now = LogTimeNow();
    return nPlatform::mAppendWorkingFile(nKitFile::kBattleLog,
                                         LogHeaderText(now, label, gScriptInterface.mHasAuthority()));
}

bool tMissionConfig::mWriteLogResult(std::int32_t team, std::int32_t race, std::int32_t points,
                                     std::int32_t resultCode, bool human)
{
    // An index outside the label table, negative or too large, takes the table's last label
    // instead of reading past its end.
    const std::int32_t label =
        team >= 0 && team < tKitProfile::kSideLabels ? team : tKitProfile::kSideLabels - 1;
    std::string text;
    // The first result written puts the completion line before its own; later results add just
    // their own line.
    if (!fCompletionLogged) {
        text = LogCompletionText(LogTimeNow());
    }
    text += LogResultText(fProfile.fSideLabels[label], race, points, resultCode, human);
    // The completion line and the result line go in one write, so the completion is marked only
    // once it stands in the log.
    if (!nPlatform::mAppendWorkingFile(nKitFile::kBattleLog, text)) {
        // The append to the log has just failed, so the message goes through mEcho.
        // fCompletionLogged stays false, and the next result tries the completion line again.
        mEcho("ERROR: unable to open BattleLog.txt during results logging");
        return false;
    }
    fCompletionLogged = true;
    return true;
}

// Stores a team's result, rates it through the team's victory condition, then writes the log line
// and sends the messages if the team is not yet marked as reported. Without a roster or a team at
// this index it does nothing.
void tMissionConfig::mRecordTeamResult(std::int32_t index, std::int32_t resultCode)
{
    // Replaced before anything is stored, so the team, the log and the messages all carry the draw
    // code.
    if (fProfile.fRecordsDraws) {
        resultCode = kKitDraw;
    }
    tTeamRoster* roster = gScriptInterface.mGetRoster();
    tTeamInfo* team = roster ? roster->mGetTeam(index) : nullptr;
    if (!team) {
        return;
    }
    const bool authority = gScriptInterface.mHasAuthority();
    team->mStoreResult(resultCode);
    if (tVictoryCondition* victory = team->mGetVictory()) {
        // The level comes from the victory condition, not from resultCode; the two are stored and
        // sent as separate values. This step and mOnFinalReport run on each call, even for a team
        // already reported.
        const std::int32_t level = victory->mGetResult(index);
        team->mSetLevel(level);
        team->mOnFinalReport(victory);
        // Keeps a second call from logging and sending the same result again.
        if (!team->mIsReported()) {
            const std::int32_t levelValue = victory->mGetLevelValue(level);
            const std::int32_t bonus = victory->mGetBonus();
            if (team->mIsHuman()) {
                // The log shows level value and bonus as one sum, while the message below carries
                // them apart. The return value is not used, so a failed log write does not hold
                // back the messages.
                mWriteLogResult(index, team->mGetRace(),
                                mSaturate(static_cast<std::int64_t>(levelValue) + bonus), resultCode, true);
                tShipSystemsInfo result(kCmdTeamText);
                result.fTeam = index;
                result.fA[0] = kTeamTextResult;
                result.fA[1] = resultCode;
                result.fA[2] = level;
                result.fA[3] = levelValue;
                result.fA[4] = bonus;
                roster->mClearTeamText(index);
                team->mOnDebrief(level);
                gScriptInterface.mSendMsg(result);
                if (authority) {
                    team->mMarkReported();
                }
            }
            const tTeamResult& record = *team->mGetResultRecord();
            // Sent for human and computer teams alike. The level value, reward, medals and extra
            // award come from the team's stored record, and float slot 3 tells the receiver
            // whether the sender has authority.
            tShipSystemsInfo finalMessage(kCmdGameRequest);
            finalMessage.fTeam = index;
            finalMessage.fA[0] = kGameRequestFinalResult;
            finalMessage.fA[1] = level;
            finalMessage.fA[2] = record.fLevelValue;
            finalMessage.fA[3] = bonus;
            finalMessage.fA[4] = record.fReward;
            finalMessage.mSetBFloat(0, static_cast<float>(record.fMedals));
            finalMessage.mSetBFloat(1, static_cast<float>(record.fExtraAward));
            finalMessage.mSetBFloat(2, 0.0f);
            finalMessage.mSetBFloat(3, authority ? 1.0f : 0.0f);
            // The pointer refers to the string inside the record, so the record's string must stay
            // unchanged until mSendMsg has returned.
            finalMessage.fNarrowText = record.fNextMission.empty() ? nullptr : record.fNextMission.c_str();
            gScriptInterface.mSendMsg(finalMessage);
        }
        // Called whenever the team has a victory condition, also when the reported mark skipped
        // the messages.
        roster->mAllReported();
    }
    // Also marks computer teams and teams without a victory condition, which the human branch
    // above does not reach.
    if (authority) {
        team->mMarkReported();
    }
}

void tMissionConfig::mEnterVictoryState(tVictoryState& state, const tTeamInfo& team, bool humanOpponent)
{
    constexpr std::int32_t kRaceBonus = 25;
    // The settings of this battle, before the bonuses are taken from them.
    mReadConfigOnce();
    // A race code that is not a multiple of 4 gets the bonus twice: race 4 ends with 25 on all
    // levels, race 5 with 50.
    if ((team.mGetRace() & 3) != 0) {
        state.mAddToAllLevels(kRaceBonus);
    }
    state.mAddToAllLevels(kRaceBonus);
    // mCheckIntegrity sets this flag. The draw is recorded as soon as the team enters its victory
    // state, before any player-against-player bonus is added.
    if (fConfigFailed) {
        mRecordTeamResult(team.mGetIndex(), kKitDraw);
    }
    // Needs a human on both sides. The bonuses come from the configuration, which is why
    // mReadConfigOnce has to run first.
    if (team.mIsHuman() && humanOpponent) {
        for (std::int32_t level = 0; level < kPvPLevels; ++level) {
            state.mAddLevelValue(level, mGetPvPBonus(level));
        }
    }
}
