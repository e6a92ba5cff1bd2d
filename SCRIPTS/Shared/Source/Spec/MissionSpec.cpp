// The mission-spec record: construction, team specs and destruction.
#include "Spec/MissionSpec.h"

// Both counts start at 0 and every team-spec pointer null. fInterfaceVersion starts at 0, and
// mFill does not touch it.
tMissionSpec::tMissionSpec()
    : fInterfaceVersion(0.0f), fMissionKind(0), fRaceMask(0), fLocationSpec(0, 1, 63), fRaceMask2(0),
      fNumber1(0), fRange1Low(0), fRange1High(0), fRange2Low(0), fRange2High(0), fNumber2(0),
      fLessonNumber(0), fSpecValue(0), fSpecFlags(0), fSpecCode(0), fTeamSpecs{}, fTeamSpecCount(0),
      fActiveTeamCount(0)
{
}

tMissionSpec::~tMissionSpec()
{
    // The second bound keeps the loop inside the array even if the public count was set above 20.
    for (int i = 0; i < fTeamSpecCount && i < kMaxTeamSpecs; ++i) {
        delete fTeamSpecs[i];
        fTeamSpecs[i] = nullptr;
    }
}

void tMissionSpec::mFill(const tMissionSpecValues& values)
{
    if (values.fMissionName) {
        fMissionName = values.fMissionName;
    }
    if (values.fBriefing) {
        fBriefing = values.fBriefing;
    }
    if (values.fExtraText) {
        fExtraText = values.fExtraText;
    }
    // Unlike the texts, these are overwritten on every call: a second mFill naming only fNumber1
    // puts fRaceMask back to 0.
    fMissionKind = values.fMissionKind;
    fRaceMask = values.fRaceMask;
    fLocationSpec.fMetaMask1 = values.fLocationSpec[0];
    fLocationSpec.fMetaMask2 = values.fLocationSpec[1];
    fLocationSpec.fMetaMask3 = values.fLocationSpec[2];
    fRaceMask2 = values.fRaceMask2;
    fNumber1 = values.fNumber1;
    fRange1Low = values.fRange1Low;
    fRange1High = values.fRange1High;
    fRange2Low = values.fRange2Low;
    fRange2High = values.fRange2High;
    fNumber2 = values.fNumber2;
    fLessonNumber = values.fLessonNumber;
    fSpecValue = values.fSpecValue;
    fSpecFlags = values.fSpecFlags;
    fSpecCode = values.fSpecCode;
}

bool tMissionSpec::mAddTeamSpec(const tTeamSpec& spec)
{
    // With 19 specs the new one takes slot 19; with 20 it is refused and both counts stay.
    if (fTeamSpecCount < 0 || fTeamSpecCount >= kMaxTeamSpecs) {
        return false;
    }
    // The record owns this copy until its destructor. Counting follows the allocation, so a
    // throwing `new` leaves the count unchanged.
    fTeamSpecs[fTeamSpecCount] = new tTeamSpec(spec);
    ++fTeamSpecCount;
    if (spec.fTeamCountValue >= 1) {
        ++fActiveTeamCount;
    }
    return true;
}
