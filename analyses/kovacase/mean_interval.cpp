// The confidence interval and reference range of the mean (item 7): the
// arithmetic mean of one variable with its 90/95/99% intervals and ranges,
// the same through common logarithms for the geometric mean when the values
// share one sign, and the recommendation between the two means.
#include "kovacase.h"

#include "cross_products.h"
#include "dialogs.h"
#include "forms.h"
#include "frame.h"
#include "kova_dll.h"
#include "mask.h"
#include "method.h"
#include "number_text.h"
#include "report.h"
#include "statistic_mask.h"

#include <cmath>
#include <string>
#include <vector>

namespace kovacase {

namespace {

kova::Form& form() { return frame::main_form(); }
std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

constexpr int kBackground = 14;

void set_colour(int fg) { form().color(fg, kBackground); }

std::string bounds_text(const char* mask, double lower, double upper) { return kova::format_statistic(mask, {lower, upper}); }

// level holds the 90, 95 and 99% results in that order, so level[1] is the 95% pair. The screen
// shows only that one; the result text takes its lines from interval_lines.
void print_screen_block(const char* name, const Description& d)
{
    form().print_line(blanks(10) + centre_line(name, d));
    form().print_line(blanks(12) + "(平均値の95%信頼区間 *  " +
                      bounds_text("  ########.### ～########.###)", d.level[1].mean_lower, d.level[1].mean_upper));
    form().print_line(blanks(12) + "(データの95%参照範囲 ** " +
                      bounds_text("  ########.### ～########.###)", d.level[1].range_lower, d.level[1].range_upper));
}

// Declared ahead because the refusal and the closing question below both lead back to it.
[[noreturn]] void choose_mean_variable();

// Fewer than two known values, or all equal: the box, which says which,
// and the choice again.
[[noreturn]] void refuse_variable(float n)
{
    kova::message_box(n < 2 ? "データが２個未満のため計算できません（サンプル数" + kova::print_form(n) + "）"
                            : std::string("データが全て同じ値のため計算できません"),
                      kova::Buttons::Ok, kova::Icon::None, frame::state.program_label);
    frame::transfer(choose_mean_variable);
}

// Computes the arithmetic description first and the geometric one only if the signs allow it,
// writes both to the screen and to r, then picks the mean to recommend. r is appended in one piece
// at the end, so a refused variable leaves nothing in the result text.
[[noreturn]] void describe_variable(int16_t v)
{
    kova::data::DataSet& data = st.control_group;
    float* column = data.column(v);
    double mean = 0, sd = 0;
    float minimum = 0, maximum = 0, n = 0;
    kova_dll::mean(data.samples, column, mean, sd, minimum, maximum, n);
    // sd * sd * (n - 1) restores the sum of squares about the mean: sd = 2 with n = 5 gives 16.
    // Testing n first keeps a single value away from the spread test and the t quantiles.
    if (n < 2 || kova::no_spread(sd * sd * (n - 1), n, mean)) refuse_variable(n);
    double t[3];
    t_quantiles(n, t);
    const Description a = arithmetic_description(mean, sd, n, t);

    set_colour(0);
    form().print_line();
    form().print_line(kova::format_using("        サンプル数      ######", n) + "   (最小" + value_text(minimum) +
                      "～ 最大" + value_text(maximum) + ")");
    print_screen_block("算術平均値", a);
    std::vector<std::string> r = {"◇解析変数 - " + st.group_variable_names[v - 1],
                                  blanks(6) + "サンプル数＝" + kova::print_form(n) + " (最小" + value_text(minimum) +
                                      "～ 最大" + value_text(maximum) + ")",
                                  blanks(6) + centre_line("算術平均値", a)};
    for (const std::string& l : interval_lines(a)) r.push_back(l);

    Description g;
    // Zero counts against both signs: a range of 0 to 5 gives false, because 0 has no logarithm. A
    // range of -5 to -1 passes, and maximum < 0 tells geometric_description that the values are
    // negative.
    bool geometric = minimum > 0 || maximum < 0;
    if (geometric && !geometric_description(data.samples, column, maximum < 0, t, g)) {
        // Cleared so that neither the geometric block nor the recommendation below uses a g that
        // was not completed.
        geometric = false;
        form().print_line(blanks(10) + "幾何平均値  計算できません");
        r.push_back(blanks(6) + "幾何平均値  計算できません");
        r.push_back("");
    }
    if (geometric) {
        print_screen_block("幾何平均値", g);
        form().print_line();
        r.push_back(blanks(6) + centre_line("幾何平均値", g));
        for (const std::string& l : interval_lines(g)) r.push_back(l);
    }
    // Tests the range again instead of using !geometric, since geometric is also false after a
    // failed calculation, which has already written its own line.
    const bool mixed_signs = maximum >= 0 && minimum <= 0;
    if (mixed_signs) {
        r.push_back(blanks(9) + "※ データ内に正負の数値が含まれるため幾何平均値は算出されません");
        r.push_back("");
    }

    draw_picture_frame();
    // The geometric mean of positive values is suggested when the arithmetic
    // 99% range reaches below 0, or when the logarithms look more normal.
    bool suggest_geometric = geometric && minimum > 0;
    // The logarithm test runs only if the 99% range stays at or above 0. A range of -3 to 23 keeps
    // the geometric suggestion at once; 2 to 18 leaves it to the test.
    if (suggest_geometric && a.level[2].range_lower >= 0)
        suggest_geometric = logarithms_more_normal(data.samples, column);
    // The centre handed over must belong to the mean named by the first argument.
    draw_mean_picture(suggest_geometric, static_cast<float>(suggest_geometric ? g.centre : mean));
    if (suggest_geometric) {
        r.insert(r.end(), {blanks(6) + "どちらかと言えば、幾何平均値 を使用するのが妥当", "", ""});
    } else {
        // With mixed signs no recommendation is written, as there is no second mean to weigh
        // against; the note above stands instead.
        if (!mixed_signs) r.insert(r.end(), {blanks(6) + "どちらかと言えば、算術平均値 を使用するのが妥当", ""});
        r.push_back("");
    }
    frame::append_result(r);
    frame::ask_yes_no("この解析を続けますか ?");
    if (frame::state.reply_text == "y") frame::transfer(choose_mean_variable);
    frame::end_program();
}

void choose_mean_variable()
{
    form().cls();
    set_colour(1);
    form().print_line("データの95%信頼区間の算出");
    form().print_line();
    set_colour(0);
    form().print_line("    どの変数で95%信頼区間を算出しますか？");
    // Opens rows below the question first, then steps back up, so the prompt has free rows beneath
    // it.
    for (int i = 0; i < 3; ++i) form().print_line();
    frame::cursor_up_two();
    form().print("      変数番号       ");
    // number_entry_screen asks on st.entry_row, so the row must be stored before the call.
    st.entry_row = form().row();
    describe_variable(number_entry_screen(kBackground));
}

}  // namespace

void mean_interval_method()
{
    frame::run_data_transform();
    show_file_input_title();
    form().print_line("    ファイル名：  " + frame::state.data.path);
    // Path, names and variable count are copied out first, because take_data_set leaves the
    // frame's data set empty. The file stays in st.control_group, so another variable can be
    // analysed without loading it again.
    const std::string path = frame::state.data.path;
    st.group_variable_names = frame::state.data.names;
    st.variable_count = frame::state.data.variables;
    st.control_group = take_data_set();
    frame::set_error_exit(frame::on_system_error);
    std::vector<std::string> header = frame::result_heading_lines();
    header.back() = "File - " + path;
    header.push_back("");
    frame::append_result(header);
    form().color(2, kBackground);
    choose_mean_variable();
}

}  // namespace kovacase
