// The colour of the value dots of a figure and the colour button of its
// question (BUTTON4, or the key "C"): black, blue and red in turn, the first
// one chosen by the minute of the clock at the program's start.
#pragma once

#include <cstdint>

namespace analyses {

struct DotColour {
    int16_t index = 0;   // 0 黒, 1 青, 2 赤
    int16_t colour = 0;  // the drawing colour: 0, 3 or 5
};

// The index from the clock's minute modulo 3, and its colour.
void set_start_colour(DotColour& c);
// The colour of the index, and its name as BUTTON4's caption.
void show_colour_name(DotColour& c);
// The next index (after 2 the first again), then show_colour_name.
void next_colour(DotColour& c);

}  // namespace analyses
