/*
 * Takes the time from KOVA_CLOCK or else from the system's local time, and reads it anew for each
 * text or hour.
 */
#include "clock.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace kova {

ClockTime clock_now()
{
    ClockTime t{};
    if (const char* fixed = std::getenv("KOVA_CLOCK"); fixed && *fixed) {
        // All six numbers must be read; a date alone gives 3, and the system time is used.
        if (std::sscanf(fixed, "%d-%d-%d %d:%d:%d", &t.year, &t.month, &t.day, &t.hour, &t.minute, &t.second) == 6)
            return t;
    }
    std::time_t now = std::time(nullptr);
    std::tm lt{};
    localtime_r(&now, &lt);
    // The tm structure counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    return {lt.tm_year + 1900, lt.tm_mon + 1, lt.tm_mday, lt.tm_hour, lt.tm_min, lt.tm_sec};
}

std::string date_text()
{
    ClockTime t = clock_now();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%02d", t.year % 100, t.month, t.day);
    return buf;
}

std::string time_text()
{
    ClockTime t = clock_now();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    return buf;
}

int clock_hour() { return clock_now().hour; }

}  // namespace kova
