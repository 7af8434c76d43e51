#include "sheet_border.h"

#include "forms.h"

namespace kova::data {

namespace {

struct Border {
    bool header;       // the header row (else the sample column)
    int place;         // column of the header row, row of the sample column
    const char* step;  // a step command, or "a", "b", "c": the page-step label
    Move move;
};

const Border kBorders[] = {
    {true, 8, "STEP2", Move::Right},   {true, 2, "STEP2", Move::Left},   {true, 7, "STEP5", Move::Right},
    {true, 6, "c", Move::Right},       {true, 4, "c", Move::Left},       {true, 3, "STEP5", Move::Left},
    {false, 2, "STEP4", Move::Up},     {false, 18, "STEP4", Move::Down}, {false, 3, "STEP10", Move::Up},
    {false, 17, "STEP10", Move::Down}, {false, 4, "a", Move::Up},        {false, 16, "a", Move::Down},
    {false, 5, "b", Move::Up},         {false, 15, "b", Move::Down},
};

const std::string& label_of(const Sheet& s, char which)
{
    return which == 'a' ? s.step_a : which == 'b' ? s.step_b : s.step_c;
}

struct BorderStep {
    std::string step;  // the step command, "STEP" and the count
    Move move;
};

std::optional<BorderStep> border_step(const Sheet& s, int row, int column)
{
    const bool header = row == 0 && column >= 1, sample_column = column == 0 && row >= 1 && row <= 19;
    for (const Border& b : kBorders) {
        if (!(b.header ? header && column == b.place : sample_column && row == b.place)) continue;
        std::string step = b.step;
        if (step.size() == 1) step = label_of(s, step[0]);
        if (step.empty()) return std::nullopt;
        return BorderStep{step, b.move};
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> sheet_left_click(Sheet& s, int x, int y, bool corner_always)
{
    kova::Form& f = kova::form("MAINFORM");
    f.set_pointer(kova::Pointer::Hourglass);
    const int row = y / 18, column = (x + 9) / 64;
    if (std::optional<BorderStep> b = border_step(s, row, column)) {
        draw_current_cell_value(s);
        s.entry_buffer = b->step;
        return std::string(1, static_cast<char>(b->move));
    }
    if (row == 0 && column == 0 && (corner_always || s.data->samples >= 20)) {
        redraw_sheet_home(s);
    } else if (column == 0 && s.data->samples >= 20 && (row == 1 || row == 19)) {
        row == 1 ? jump_to_first_sample(s) : jump_to_last_sample(s);
    } else if (row == 0 && s.data->variables >= 9 && (column == 1 || column == 9)) {
        column == 1 ? jump_to_first_variable(s) : jump_to_last_variable(s);
    } else if (!(row >= 1 && column >= 1 && move_to_cell(s, static_cast<int16_t>(row), static_cast<int16_t>(column)))) {
        f.set_pointer(kova::Pointer::Normal);
    }
    return std::nullopt;
}

}  // namespace kova::data
