// The split of one data set into two groups by a classifying variable and a
// boundary: the variable's range shown beside its number, a two-valued
// variable cut half-way without a question, otherwise the midpoint offered
// and a boundary typed, and the groups' sizes checked. Samples whose value
// is at most the boundary form group 1, larger ones group 2; a missing
// value belongs to neither. The programs differ in the screen's places,
// colours and texts, and in the smallest group they accept: the settings.
#pragma once

#include <cstdint>

namespace analyses {

// The smallest and largest present value of the classifying variable.
struct SplitRange {
    float minimum = 0;
    float maximum = 0;
    // In single precision, as the boundary is stored.
    float middle() const { return (minimum + maximum) / 2; }
    // A boundary leaves a sample in each group only from the minimum up to,
    // not including, the maximum.
    bool holds(float boundary) const { return minimum <= boundary && boundary < maximum; }
};

// What is blanked after a boundary typed at the cursor.
enum class EntryErase {
    AfterTyped,        // after a typed text: the row below the entry; the cursor at its start
    AfterEither,       // the same after an empty reply too
    AfterEitherUpOne,  // after any reply 78 blanks, then the cursor to the entry's row
};

// How a boundary that leaves a group too small is refused.
enum class SmallGroupRefusal {
    Line,    // the message on the row below in the refusal colour, the cursor two rows up
    Box,     // a message box, the cursor one row up
    Silent,  // the boundary asked again
};

struct GroupSplitSettings {
    // The range "(最小値 m  ～ 最大値 M)" at range_column of the number's
    // row, after range_width blanks there.
    int range_column = 35;
    int range_width = 43;
    const char* range_head = "(最小値";
    const char* range_middle = "  ～ 最大値";
    int range_color = 6;  // -1: the colours are left as they are
    int text_color = 0;   // after the range, an entry in colour and a refusal
    int background = 14;

    // A two-valued variable: fewer samples than this at either value give
    // the restart question.
    int two_value_minimum = 5;
    // The question of the midpoint: head, the midpoint as text, tail.
    const char* proposal_head = "２群の境界値は";
    const char* proposal_tail = " で良いですか ？";
    void (*after_proposal)() = nullptr;  // between the question and its answer

    // The boundary entry: at the cursor the prompt, then a line read after
    // one blank; or, on a row the caller names, the row blanked and a line
    // read with the prompt.
    const char* entry_prompt = "          ２群の境界値(上限値)は ";
    int entry_color = -1;  // the prompt's colour (-1: as it is)
    EntryErase erase = EntryErase::AfterTyped;
    int entry_blank_width = 78;      // on a named row
    bool escape_restarts = true;     // Esc: the restart question
    bool line_after_entry = false;   // an empty line printed after the reply

    // The groups: each at least this many samples (0: no check).
    int group_minimum = 5;
    // A program's own refusal of the sizes, checked first: its message or
    // nullptr.
    const char* (*refusal)(int16_t size1, int16_t size2) = nullptr;
    const char* too_few = "いずれか一方のサンプル数が少なすぎます!!";
    SmallGroupRefusal refusal_shown = SmallGroupRefusal::Line;
    int refusal_color = 2;
    int after_refusal_color = 0;
    // The restart question at this many refusals of the sizes (0: never).
    int refusals_to_restart = 0;
    // A two-valued variable with too few samples at a value: a message box
    // with the counts before the restart question (else the question alone).
    bool two_value_reason = false;
};

// The boundary and the groups' sizes that it gives.
struct GroupSplit {
    float boundary = 0;
    int16_t size1 = 0;
    int16_t size2 = 0;
};

// The present values' range of column[1..samples].
SplitRange split_range(int16_t samples, float* column);

// The range printed at the range column of `row` in the range colour.
void print_split_range(const GroupSplitSettings& settings, int row, const SplitRange& range);

// The range taken, its place on `row` blanked and, when the variable has
// two values or more, the range printed there (true). A variable without
// spread leaves the cursor at column 0 of the row (false): the caller asks
// the variable again.
bool split_range_shown(const GroupSplitSettings& settings, int row, int16_t samples, float* column,
                       SplitRange& range);

// True when the variable holds the minimum and the maximum only; fewer
// than `minimum` samples at either gives the restart question.
bool two_valued(int16_t samples, float* column, const SplitRange& range, int minimum, bool reason = false);

// The boundary: the midpoint of a two-valued variable or the midpoint
// accepted, else typed until it lies within the range and leaves groups
// that the settings accept. entry_row: the row of the entry, or -1 for an
// entry at the cursor.
GroupSplit split_at_boundary(const GroupSplitSettings& settings, int16_t samples, float* column,
                             const SplitRange& range, int entry_row = -1);

}  // namespace analyses
