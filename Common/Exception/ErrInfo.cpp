// tErrInfo: formatting of the location and message texts.
#include "Exception/ErrInfo.h"

#include <cstdarg>
#include <cstdio>

// Both texts are formatted with a size limit, so long ones are cut but still terminated; a null
// module prints as nothing, and a null format leaves the message empty.
tErrInfo::tErrInfo(const char* module, std::int32_t line, const char* format, ...)
{
    std::snprintf(fWhere, sizeof fWhere, "Line: %5d, Module: %s\n", static_cast<int>(line),
                  module ? module : "");
    fMessage[0] = '\0';
    if (format) {
        va_list arguments;
        va_start(arguments, format);
        std::vsnprintf(fMessage, sizeof fMessage, format, arguments);
        va_end(arguments);
    }
}
