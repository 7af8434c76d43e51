// The clock as the programs read it: the date and time texts of the result
// header and the hour that chooses the wait picture. KOVA_CLOCK
// ("yyyy-mm-dd hh:mm:ss") fixes the time, for tests.
#pragma once

#include <string>

namespace kova {

struct ClockTime {
    int year, month, day, hour, minute, second;
};

ClockTime clock_now();
// "yy/mm/dd": year modulo 100, month and day, two digits each.
std::string date_text();
// "hh:mm:ss", hours 00 to 23.
std::string time_text();
// The hour, 0 to 23.
int clock_hour();

}  // namespace kova
