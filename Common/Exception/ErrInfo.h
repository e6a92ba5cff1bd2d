// tErrInfo: the plain error record thrown by value by the message serializer: where (line and
// module) and a formatted message, each cut to fit its array.
#pragma once

#include <cstdint>

struct tErrInfo {
    // fWhere := "Line: %5d, Module: %s\n"; fMessage := format with the further arguments.
    tErrInfo(const char* module, std::int32_t line, const char* format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 4, 5)))
#endif
        ;

    char fWhere[512];
    char fMessage[1024];
};
