// kovatako: the dependent and the independent variable chosen by number,
// and the result text's header once a run.
#include "kovatako.h"

#include "forms.h"
#include "frame.h"
#include "mask.h"

namespace kovatako {

namespace {

// Esc only beeps; there is no way back to the main screen from here.
const analyses::NumberEntrySettings kNumberEntry{
    .entry_column = 35,
    .name_column = 40,
    .help_column = 40,
    .erase_column = 40,
    .erase_width = 38,
    .name_blanks = 38,
    .draw_strip = false,
    .clear_drawing = true,
};

int16_t ask_number(const char* prompt)
{
    kova::Form& f = frame::main_form();
    f.color(0, 2);
    f.print(prompt);
    frame::draw_message_strip();
    const int row = f.row();
    return analyses::enter_variable_number(st.entry, kNumberEntry, row, st.k, st.names);
}

void write_polynomial_header()
{
    std::vector<std::string> lines = frame::result_heading_lines();
    lines.back() = "File - " + st.data_path;
    lines.push_back("");
    frame::append_result(lines);
}

}  // namespace

std::vector<std::string> variable_lines()
{
    const auto line = [](const char* head, int16_t v) {
        return head + kova::format_using("##", v) + "  --- " + st.names[static_cast<size_t>(v - 1)];
    };
    return {line(" 〇 従属変数の番号 ", st.dependent), line(" 〇 独立変数の番号 ", st.independent)};
}

void choose_polynomial_variables()
{
    st.poly = PolynomialTerms{};
    st.fit = Fit{};
    frame::clear_screen();
    kova::Form& f = frame::main_form();
    f.color(1, 2);
    f.print_line();
    f.print_line("[ 使用変数の設定 ]");
    f.color(7, 2);
    for (int i = 0; i < 3; ++i) f.print_line();
    frame::cursor_up_two();
    st.paint_answer = 'n';
    st.dependent = ask_number("  従属変数は何番ですか    ");
    f.print_line();
    f.print_line();
    frame::cursor_up_two();
    const int row = f.row();
    for (;;) {
        st.independent = ask_number("  独立変数は何番ですか     ");
        if (st.independent != st.dependent) break;
        f.locate(0, row);
    }
    if (!st.header_written) {
        st.header_written = true;
        write_polynomial_header();
    }
    build_polynomial_terms();
    start_model_selection();
}

}  // namespace kovatako
