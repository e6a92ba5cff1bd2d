// The fixture every test of the sample mission plug-in shares: a session with the plug-in loaded,
// set-up records, a started two-team battle, and readers of the transcript.
#pragma once

#include "Session.h"

#include "Codes/Codes.h"
#include "Spec/MissionSpec.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

// The plug-in's file name, from the command line.
extern std::string gPluginPath;

namespace nSampleTest {

using nHost::eEntryKind;
using nHost::mMakeEvent;
using nHost::mMakeShipEvent;

constexpr std::int32_t kStride = 107374182;
constexpr std::int32_t kTraceTeam = 99;

// The sample mission's modes, chosen by the set-up record's year field.
constexpr std::int32_t kModeNormal = 0;
constexpr std::int32_t kModeFillTables = 4;
constexpr std::int32_t kModeGroups = 5;
constexpr std::int32_t kModeVictory = 6;

// The sample mission's commands (kEvCode8000 with a0).
constexpr std::int32_t kNamedRequest = 1;
constexpr std::int32_t kGroupRequest = 2;
constexpr std::int32_t kUnlistedRequest = 3;
constexpr std::int32_t kTraceCounts = 4;
constexpr std::int32_t kShipCommands = 5;
constexpr std::int32_t kSetResult = 6;
constexpr std::int32_t kLoadRelations = 7;
constexpr std::int32_t kSetRelation = 8;
constexpr std::int32_t kAddHailEntry = 9;
constexpr std::int32_t kSetHailLevel = 10;
constexpr std::int32_t kTraceHailLevel = 11;
constexpr std::int32_t kPlayerTexts = 12;
constexpr std::int32_t kMoves = 13;
constexpr std::int32_t kTracePlayerShip = 14;

class SampleMission : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(fSession.mLoad(gPluginPath)) << fSession.mError(); }

    // A set-up record with empty candidate lists and the given request.
    static tMissionSetup mSetupRecord(std::int32_t request = -1, std::int32_t mode = 0,
                                      std::int32_t sampleMode = 0)
    {
        tMissionSetup setup;
        setup.fRaceCandidates1[0] = kTeamRace;
        setup.fRaceCandidates2[0] = kTeamRace;
        setup.fChoiceCandidates[0] = kChoiceListEnd;
        setup.fMapRequest = request;
        setup.fMode = mode;
        setup.fSetupYear = sampleMode;
        setup.fRace1 = setup.fRace2 = setup.fChoice = -77;
        return setup;
    }

    // Teams 0 and 1 (and `teams` - 2 more, without ships) with two ships each, confirmed and
    // started; human are the teams of the mask (team 0 alone unless told otherwise); on the
    // authoritative side unless told otherwise (the host then starts with operation 3 itself).
    void mStartBattle(std::int32_t sampleMode = kModeNormal, std::int32_t teams = 2, bool authority = true,
                      std::int32_t humanMask = 1)
    {
        tMissionSpec* spec = fSession.mMissionSpec();
        ASSERT_NE(spec, nullptr);
        fTeamClass = spec->fTeamSpecs[0]->fClassKey;
        tMissionSetup setup = mSetupRecord(-1, 0, sampleMode);
        setup.fAuthority = authority ? 1 : 0;
        fSession.mSetup(setup);
        for (std::int32_t team = 0; team < teams; ++team) {
            tTeamRecord record;
            record.fTeamIndex = team;
            record.fRace = team;
            record.fHuman = (humanMask >> team & 1) != 0;
            record.fClassID = fTeamClass;
            record.fSide = team;
            fSession.mAddTeam(record);
        }
        std::set<std::int32_t> before;
        for (const auto& item : fSession.mShips().mAll()) {
            before.insert(item.first);
        }
        fSession.mPrepareStart();
        fSession.mConfirmCreatedShips();
        if (!authority) {
            fSession.mStartNow();
        }
        for (std::int32_t team = 0; team < 2; ++team) {
            std::size_t k = 0;
            for (std::int32_t id : fSession.mShips().mOfTeam(team)) {
                if (!before.count(id) && k < 2) {
                    fHost[team][k++] = id;
                }
            }
        }
        fMark = fSession.mTranscript().mEntries().size();
    }

    // Texts of the trace (team 99) recorded since the mark.
    std::vector<std::string> mTraces(std::size_t from) const
    {
        std::vector<std::string> traces;
        const auto& entries = fSession.mTranscript().mEntries();
        for (std::size_t i = from; i < entries.size(); ++i) {
            if (entries[i].fKind == eEntryKind::kText && entries[i].mNumber("team") == kTraceTeam) {
                traces.push_back(entries[i].mText("text"));
            }
        }
        return traces;
    }
    std::vector<std::string> mNewTraces() const { return mTraces(fMark); }

    std::vector<nHost::tMessageFields> mCommands(std::int32_t code, std::size_t from) const
    {
        std::vector<nHost::tMessageFields> found;
        const auto& entries = fSession.mTranscript().mEntries();
        for (std::size_t i = from; i < entries.size(); ++i) {
            if (entries[i].fKind == eEntryKind::kCmd && entries[i].fMessage.fCode == code) {
                found.push_back(entries[i].fMessage);
            }
        }
        return found;
    }

    // The entries of one kind since a mark.
    std::vector<const nHost::tEntry*> mEntries(eEntryKind kind, std::size_t from) const
    {
        std::vector<const nHost::tEntry*> found;
        const auto& entries = fSession.mTranscript().mEntries();
        for (std::size_t i = from; i < entries.size(); ++i) {
            if (entries[i].fKind == kind) {
                found.push_back(&entries[i]);
            }
        }
        return found;
    }

    // A sample command: kEvCode8000 with a0..a4 and b0..b4.
    std::int32_t mCommand(std::vector<std::int32_t> a, std::vector<std::int32_t> b = {})
    {
        tShipSystemsInfo event = mMakeEvent(kEvCode8000);
        for (std::size_t i = 0; i < a.size() && i < 5; ++i) {
            event.fA[i] = a[i];
        }
        for (std::size_t i = 0; i < b.size() && i < 5; ++i) {
            event.fB[i] = b[i];
        }
        return fSession.mSendEvent(event);
    }

    // The host reports that a team's player left the game.
    std::int32_t mTeamLeaves(std::int32_t team)
    {
        tShipSystemsInfo left = mMakeEvent(kEvTeamLeft);
        left.fA[1] = team;
        return fSession.mSendEvent(left);
    }

    // Texts shown to the players since a mark (not the trace): "team 'text' parameter ship".
    std::vector<std::string> mShown(std::size_t from) const
    {
        std::vector<std::string> shown;
        for (const nHost::tEntry* entry : mEntries(eEntryKind::kText, from)) {
            if (entry->mNumber("team") != kTraceTeam) {
                shown.push_back(std::to_string(entry->mNumber("team")) + " '" + entry->mText("text") + "' " +
                                std::to_string(entry->mNumber("param")) + " " +
                                std::to_string(entry->mNumber("ship")));
            }
        }
        return shown;
    }

    std::size_t mNow() const { return fSession.mTranscript().mEntries().size(); }

    nHost::tSession fSession;
    std::int32_t fTeamClass = -1;
    std::int32_t fHost[2][2] = {};
    std::size_t fMark = 0;
};

inline bool mContains(const std::vector<std::string>& traces, const std::string& text)
{
    for (const std::string& trace : traces) {
        if (trace == text) {
            return true;
        }
    }
    return false;
}

}  // namespace nSampleTest
