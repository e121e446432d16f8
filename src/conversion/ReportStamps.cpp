/*
 * Formats a time as local date text, or date and time text, through strftime, with one helper
 * shared by both stamps.
 */
#include "conversion/ReportStamps.h"

namespace brindlecast
{
namespace
{
    std::string LocalTimeText(std::time_t time, const char* format)
    {
        std::tm local {};
        localtime_r(&time, &local);
        char text[128];
        const std::size_t length = std::strftime(text, sizeof text, format, &local);
        // strftime gives 0 when the text does not fit in 128 bytes, and that yields an empty
        // stamp.
        return std::string(text, length);
    }
} // namespace

std::string DateStampAt(std::time_t time)
{
    return LocalTimeText(time, "%x");
}

std::string DateTimeStampAt(std::time_t time)
{
    return LocalTimeText(time, "%x %X");
}

} // namespace brindlecast
