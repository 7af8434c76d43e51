// kovacalc: the probability calculator. A small menu of five distributions
// and an end item; each screen asks a statistic and its degrees of freedom
// and shows the probability (t, F, normal, correlation, chi-square), or asks
// a probability and shows the critical t or F (the inverse screens, reached
// by a right-button press or a double-click on items 1 and 2).
//
// Flow: calc_start_up runs the menu and the screens in one loop. Each screen
// returns when the user goes back to the menu; a run-time failure inside a
// screen clears it and goes back to the menu as well.
#pragma once

#include <cstdint>
#include <string>

namespace kovacalc {

// The largest number of degrees of freedom accepted: the distribution
// series take about df / 2 steps, and 99999 is what the normal screen uses.
constexpr float kMaxDegrees = 99999;

// The form's buttons as event_code holds them: on the menu BUTTON1 chooses
// the item and BUTTON2/BUTTON3 step down/up; on a question BUTTON1 answers
// "No" and BUTTON2 "Yes".
namespace button {
inline constexpr int16_t kChoose = 1;
inline constexpr int16_t kDown = 2;
inline constexpr int16_t kUp = 3;
inline constexpr int16_t kNo = 1;
inline constexpr int16_t kYes = 2;
}  // namespace button

struct State {
    std::string label;        // package label, caption of the message box
    int16_t item = 6;         // current menu item; 7 inverse F, 8 inverse t
    int16_t run_flag = 0;     // 1 after a right-button press or a double-click
    int16_t event_code = 0;   // 1 to 3 for BUTTON1 to BUTTON3
    bool mouse_fired = false; // a mouse trap ran since the loop last looked
    int16_t mouse_run = 0;    // the run flag that the trap sets
    int mouse_y = 0;          // the position of the press
    std::string typed;        // the text of the screen's first input
    double result = 0;        // the probability as a fraction, or the critical value
};

extern State state;

// Menu.
void calc_start_up();
void show_calc_menu();
// Returns when an item is to run (state.item, state.run_flag).
void calc_menu_loop();
// After a trap: true when the item hit is to run now.
bool pick_item_by_mouse();
void draw_menu_item(int colour);
void run_calc_item();
void calc_error_exit();
void clear_calc_screen();
void hide_calc_buttons();
void show_calc_buttons();
void show_answer_buttons();
// Prints at (column, row) in a text colour on the form's background.
void print_at(int column, int row, const std::string& text, int colour = 0);

// Screens: each returns when the user goes back to the menu.
void t_screen();
void f_screen();
void normal_screen();
void correlation_screen();
void chi_square_screen();
void inverse_screen(bool t_kind);

// The library calls; a negative result is 0.
double t_probability(float t, float df);
double f_probability(float f, float df1, float df2);
double chi_square_probability(float chi, float df);

void clear_input_row();
// The probability line on row r and the repeat question: true for yes.
bool print_probability(int row);
bool ask_repeat();

}  // namespace kovacalc
