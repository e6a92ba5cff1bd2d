// What tells the campaign-map patrol's two deliverables apart besides their texts and maps: which
// of the two it is and the name and banner of its statistics report. Each data set defines
// kSortieVariant, chosen by its SORTIE_NUMBER.
#pragma once

#include <cstdint>

struct tSortieVariant {
    std::int32_t fNumber;  // 1 for Sortie01, 2 for Sortie02
    const char* fReportFileName;
    const char* fReportBanner;
};

extern const tSortieVariant kSortieVariant;
