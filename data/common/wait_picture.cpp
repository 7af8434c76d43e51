/*
 * Picks a picture by the hour in the clock text; the tests run from both ends of the day, so hour
 * 15 fails them and gets kovawait.kvb.
 */
#include "wait_picture.h"

#include "clock.h"
#include "files.h"
#include "number_text.h"

namespace kova::data {

std::string wait_picture_by_hour()
{
    for (const char* picture : {"kovawaik.kvb", "kovawaic.kvb", "kovachok.kvb"})
        if (!kova::file_exists(picture)) return "";
    const int hour = kova::to_int16(kova::val(kova::time_text().substr(0, 2)));
    if (hour >= 19) return "kovawaik.kvb";
    if (hour <= 10) return "kovawaic.kvb";
    if (hour <= 14) return "kovachok.kvb";
    return "kovawait.kvb";
}

}  // namespace kova::data
