// The mission's map-object catalogue: what each map character stands for (a value) and the
// placement label of each digit. The host reads it in place inside the mission-spec record.
#pragma once

#include "HostLayout/HostLayout.h"

#include <cstdint>

class tMapCatalogue {
public:
    // The default catalogue: every character of the fixed character table with its kind as value
    // (start-slot letters from 'G' up with 0), and the labels "PL1" to "PL9" and "PL10" for '0'.
    tMapCatalogue();

    // The label of a character; a character the catalogue lacks is added with an empty label.
    const nHostLayout::tHostString& mLabelOf(char c);

    // fCatalogueValues[c] gives the value of a character, adding it with 0 when missing.
    nHostLayout::tHostMap<char, std::int32_t> fCatalogueValues;
    nHostLayout::tHostMap<char, nHostLayout::tHostString> fCatalogueLabels;
};

#if defined(_WIN32) && !defined(_WIN64)
static_assert(sizeof(tMapCatalogue) == 40, "map catalogue is two ordered maps, 40 bytes");
#endif
