// tScriptEvent: one event as actors and state handlers receive it, and tTimerHandle, the record of
// one timer request an actor keeps until its next change of state.
#pragma once

#include <cstdint>
#include <cstring>

class tShipInfo;

struct tScriptEvent {
    float mGetBFloat(int i) const
    {
        float value;
        std::memcpy(&value, &fB[i], sizeof value);
        return value;
    }

    std::int32_t fCode = 0;
    tShipInfo* fShip = nullptr;  // the ship the event concerns, or none
    std::int32_t fA[5] = {};
    std::int32_t fB[5] = {};  // int32 or float bits, as the code says
};

struct tTimerHandle {
    std::int32_t fActorID = -1;
    std::int32_t fStateIndex = -1;
    std::int32_t fTimerID = 0;
};
