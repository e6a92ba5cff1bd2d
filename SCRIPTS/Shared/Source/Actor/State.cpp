// tState: the handlers that need lookups first, and timers asked for through the owner.
#include "Actor/State.h"

#include "Actor/Actor.h"
#include "Actor/ActorRegistry.h"
#include "Codes/Codes.h"
#include "Interface/ScriptInterface.h"
#include "Ship/ShipInfo.h"
#include "Team/TeamRoster.h"

// Turns the identifiers in an event into objects before a state's handler runs. The inline
// tState::mOnEvent sends every code it does not handle itself to mOnEventWithLookups, which
// resolves ships and teams through the roster taken at construction. Timer requests go the other
// way, through the owner that mInit sets.
tState::tState() : fRoster(gScriptInterface.mGetRoster())
{
}

// Passes fIndex along so that tActor::mOnTimerEvent can drop the timer once another state is
// current.
void tState::mRequestTimer(std::int32_t kind, std::int32_t timerID, float seconds)
{
    if (fOwner) {
        fOwner->mRequestTimer(kind, timerID, seconds, fIndex);
    }
}

// Called by tActor::mAddState; an override must call this too, as tChildActorState does.
void tState::mInit(tActor* owner, std::int32_t index)
{
    fOwner = owner;
    fIndex = index;
}

void tState::mOnEventWithLookups(tShipInfo* ship, const tScriptEvent& event)
{
    const std::int32_t* a = event.fA;
    // Handlers must accept null: there may be no roster, or no ship with that identifier.
    auto findShip = [this](std::int32_t hostID) -> tShipInfo* {
        return fRoster ? fRoster->mFindShipByHostID(hostID) : nullptr;
    };
    auto findTeam = [this](std::int32_t index) -> tTeamInfo* {
        return fRoster ? fRoster->mGetTeam(index) : nullptr;
    };

    switch (event.fCode) {
    case kEvShipCaptured:
        // Set before the handler, which therefore runs after the ownership change.
        if (ship) {
            ship->mSetOwnerTeam(a[0]);
        }
        mOnShipCaptured(ship);
        break;
    case kEvHailChosen: mOnHailChosen(ship, a[0], findShip(a[1])); break;
    case kEvShipDamaged: mOnShipDamaged(ship, findShip(a[0]), a[1]); break;
    // The dispatcher has already passed the low byte of a[0] to the ship.
    case kEvScan: mOnScan(ship, ship ? ship->mGetScanFlag() : std::uint8_t{0}); break;
    case kEvCode200: mOnCode200(ship, ship ? ship->mQueryCode20() : 0); break;
    case kEvTractorLocked:
        mOnTractorLocked(ship ? findShip(ship->mQueryCounterpart()) : nullptr, ship);
        break;
    case kEvTractorReleased:
        mOnTractorReleased(ship ? findShip(ship->mQueryCounterpart()) : nullptr, ship);
        break;
    case kEvShipTransfer: mOnShipTransfer(findShip(a[1]), findShip(a[2]), a[0]); break;
    case kEvAuthorityGranted:
        gScriptInterface.mSetAuthority(true);
        mOnAuthorityGranted();
        break;
    case kEvCode200000:
        mOnCode200000a(findTeam(a[0]), a[1], a[2]);
        mOnCode200000b(findTeam(a[0]), a[1], a[3], a[2]);
        break;
    // An actor 3 going from state 0 to state 2 posts {3, 0, 0}, then {3, 2, 1}.
    case kEvStateChanged: {
        tActor* actor = tActorRegistry::mGetActor(a[0]);
        mOnStateChanged(actor, actor ? actor->mGetState(a[1]) : nullptr, a[2]);
        break;
    }
    case kEvCode1000000:
        // The odd kinds carry float bits in fB[0]; values outside 0..3 reach no handler.
        if (a[0] == 0 || a[0] == 2) {
            mOnCode1000000Even(ship, a[0], a[1], a[2]);
        } else if (a[0] == 1 || a[0] == 3) {
            mOnCode1000000Odd(ship, a[0], a[1], event.mGetBFloat(0));
        }
        break;
    case kEvTeamCreated: mOnTeamCreated(findTeam(a[0])); break;
    default: break;
    }
}
