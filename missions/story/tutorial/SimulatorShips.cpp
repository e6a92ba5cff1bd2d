// The ships' start hooks of the simulator lessons: the pupil's ship is the player's, with the
// simulator's setting and name; a target reports the damage it takes.
#include "SimulatorCourse.h"

#include "Codes/Codes.h"

void tPlayerTeamShip::mOnStart()
{
    mStartSimulatorPupil(*this);
}

void tTargetTeamShip::mOnStart()
{
    mSubscribe(kEvShipDamaged);
}
