// The description of one team inside the mission-spec record.
#include "Spec/TeamSpec.h"

#include <utility>

// Fills one team record from plain arguments, the default constructor by passing neutral values to
// the full one. Destruction by the host enters through mDestroy, which leaves the work and the
// optional freeing to the shared helper.
tTeamSpec::tTeamSpec()
    : tTeamSpec(nullptr, 0, 0.0f, false, 0, 0.0f, tStrength(), 0, 0, -1, 0, nullptr, nullptr, 0)
{
}

// The race mask comes before the side mask here, but after it among the fields; both are plain
// integers, so the compiler does not notice swapped arguments.
tTeamSpec::tTeamSpec(const char* name, std::int32_t teamIndex, float factor, bool playable,
                     std::int32_t countValue, float extraValue, tStrength strength, std::int32_t teamRaceMask,
                     std::int32_t sideMask, std::int32_t classKey, std::int32_t spareValue,
                     const char* titleText, const std::string* raceTexts, std::uint8_t spare)
    : fTeamName(name), fTeamIndex(teamIndex), fFactor(factor), fTeamCountValue(countValue),
      fTeamExtraValue(extraValue), fPlayable(playable ? 1 : 0), fSpare(spare), fStrength(std::move(strength)),
      fSideMask(sideMask), fTeamRaceMask(teamRaceMask), fTitleText(titleText), fClassKey(classKey),
      fSpareValue(spareValue)
{
    if (raceTexts) {
        for (int race = 0; race < kRaceTextCount; ++race) {
            fTeamRaceTexts[race] = raceTexts[race];
        }
    }
}

tTeamSpec::~tTeamSpec() = default;

void* tTeamSpec::mDestroy(std::uint32_t flags) noexcept
{
    return nHostLayout::mDestroyObject(this, flags);
}
