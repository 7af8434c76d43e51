#include "dot_colour.h"

#include "clock.h"
#include "frame.h"

namespace analyses {

namespace {

const int16_t kDotColours[3] = {0, 3, 5};
const char* const kColourNames[3] = {"黒", "青", "赤"};

}  // namespace

void set_start_colour(DotColour& c)
{
    c.index = static_cast<int16_t>(kova::clock_now().minute % 3);
    c.colour = kDotColours[c.index];
}

void show_colour_name(DotColour& c)
{
    c.colour = kDotColours[c.index];
    frame::main_form().control("BUTTON4").set_caption(kColourNames[c.index]);
}

void next_colour(DotColour& c)
{
    c.index = static_cast<int16_t>(c.index >= 2 ? 0 : c.index + 1);
    show_colour_name(c);
}

}  // namespace analyses
