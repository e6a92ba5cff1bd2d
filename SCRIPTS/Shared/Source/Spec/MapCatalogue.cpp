// The default map-object catalogue and its lookups.
#include "Spec/MapCatalogue.h"

#include "Spec/MapVariant.h"

#include <string>

tMapCatalogue::tMapCatalogue()
{
    // The default values come from the fixed character table, so the two never disagree.
    for (int code = 0; code < 128; ++code) {
        const char c = static_cast<char>(code);
        const tMapVariant::tCharKind kind = tMapVariant::mCharKind(c);
        if (kind.fKind == tMapVariant::kKindUnknown) {
            continue;
        }
        const bool startSlot =
            kind.fKind == tMapVariant::kKindStartSlot || kind.fKind == tMapVariant::kKindPartnerSlot;
        fCatalogueValues[c] = startSlot ? 0 : kind.fKind;
    }
    for (int digit = 1; digit <= 10; ++digit) {
        const char c = static_cast<char>('0' + digit % 10);
        fCatalogueLabels[c] = "PL" + std::to_string(digit);
    }
}

const nHostLayout::tHostString& tMapCatalogue::mLabelOf(char c)
{
    return fCatalogueLabels[c];
}
