// The scan report of the foray and convoy states.
#include "ScanReport.h"

#include "Actor/State.h"
#include "Codes/Codes.h"
#include "Ship/ShipInfo.h"

namespace {

constexpr float kScanNoticeDelay = 0.75f;

}  // namespace

bool TakeScanReport(tState& state, tShipInfo* ship, std::uint8_t scanFlag, std::int32_t timerID)
{
    if (ship) {
        ship->mSubscribe(kEvScan);
    }
    state.mRequestTimer(kTimerKindOnce, timerID, kScanNoticeDelay);
    return scanFlag != 0;
}
