// The inside of the data editing menu: its state while it is open, the
// screen helpers its operations share, and the operations themselves. Each
// operation works on the current variable and returns to the menu's loop,
// which builds the menu screen again with item 5 selected.
#pragma once

#include "edit_menu.h"
#include "option_selector.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace kova::data {

struct EditMenu {
    EditMenuHost* host = nullptr;
    int16_t item = 5;               // the selected item, 1 to 15 (the end is 5)
    std::vector<std::string> item_texts;
    OptionChoice chooser;           // the variable chooser over the names as they were at opening
    std::string value_mask;

    DataSet& data() { return *host->data; }
    int16_t current() const { return host->current_variable; }
    float* column() { return host->data->column(host->current_variable); }
};

// Screen helpers (edit_menu.cpp).
void draw_edit_menu_header(EditMenu& m);
void draw_edit_menu_items(EditMenu& m);
// Rows 13 to 20 blanked (78 blanks each).
void clear_prompt_rows();
// Blanks rows first..last (78 blanks each).
void blank_rows(int first, int last);
// Text at a column and row in a foreground colour, then foreground 0.
void print_in_colour(int column, int row, int colour, const std::string& text);
kova::Answer edit_message(const EditMenu& m, const std::string& text, kova::Icon icon);

// Waits for an answer: a button (the answers of BUTTON1 to BUTTON3 in
// order; "" gives none) or a key listed with its answer; other keys and
// empty reads are dropped.
std::string wait_for_answer(const std::vector<std::string>& buttons,
                            std::initializer_list<std::pair<std::string, std::string>> keys);
// A question on row 20 at column 19 with BUTTON1 to BUTTON3 under these
// captions, answered by wait_for_answer; the buttons hidden and rows 13 to
// 20 blanked afterwards.
std::string ask_on_row_20(const std::string& question, const std::vector<std::string>& captions,
                          const std::vector<std::string>& answers,
                          std::initializer_list<std::pair<std::string, std::string>> keys);
// A variable chosen on row 13 under the prompt (0: none).
int16_t choose_variable(EditMenu& m, const std::string& prompt);
// "加算", "減算", "乗算" or "除算" for op 1 to 4.
const char* operation_word(int16_t op);
// The variable to combine with by op, chosen under its message on row 20
// and its prompt on row 13.
int16_t choose_other_variable(EditMenu& m, int16_t op);

// The operations (edit_variable_operations.cpp, edit_arithmetic.cpp,
// edit_sort.cpp, dummy_variables.cpp).
void copy_variable(EditMenu& m);
void reverse_ranks(EditMenu& m);
void add_or_subtract_variable(EditMenu& m);
// op 1 add, 2 subtract, 3 multiply, 4 divide: the current variable combined
// with variable `other` sample by sample (kovatevi's kage).
void combine_with_variable(EditMenu& m, int16_t op, int16_t other);
void enter_serial_numbers(EditMenu& m);
void sort_data_set(EditMenu& m);
void round_decimals(EditMenu& m);
void multiply_divide_by_variable(EditMenu& m);
void make_dummy_variables(EditMenu& m);
void arithmetic_with_constant(EditMenu& m, int16_t op);

// The computations of two items, without their screens: every sample
// moved by the ranks of variable `key` (ties ordered by variable
// `reference`, or kept in their order when it is 0), and the dummy
// variables of variable `source` for the categories cut(k - 1) < x <=
// cut(k), k = 1..K, appended after the last variable.
void sort_samples(DataSet& d, int16_t key, int16_t reference, bool large_to_small);
void append_dummy_variables(DataSet& d, int16_t source, std::vector<float> cut);

// The name after a reversal: the last "(逆順)" removed, or "(逆順)" appended.
std::string reversed_name(const std::string& name);

}  // namespace kova::data
