// The deliverable's own values, chosen by the data set it links (PICKET_VARIANT).
#include "ThisVariant.h"

#ifndef PICKET_VARIANT
#error "a patrol deliverable links one data set, which selects PICKET_VARIANT"
#endif

const nPicketVariant::tVariant& nPicket::mThisVariant()
{
    return nPicketVariant::kThisVariant;
}
