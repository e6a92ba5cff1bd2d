// The defending ship's scan state.
#include "DefendShip.h"

#include "Codes/Codes.h"

void tDefendTeamShipInitialState::mOnScan(tShipInfo* ship, std::uint8_t flag)
{
    fScanReported = flag != 0 ? 1 : 0;
    if (ship) {
        ship->mSubscribe(kEvScan);
    }
}
