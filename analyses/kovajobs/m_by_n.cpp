// Item 3: the chi-square test of independence of a table of counts typed
// in the matrix entry program, at most 10 columns; a 2 x 2 table goes to
// the two-by-two analysis instead.
#include "kovajobs.h"

#include "arrays.h"
#include "forms.h"
#include "frame.h"
#include "mask.h"
#include "matrix_block.h"
#include "matrix_entry.h"
#include "number_text.h"

#include <cmath>
#include <string>
#include <vector>

namespace kovajobs {

namespace {

constexpr const char* kTitle = "● Ｍ×Ｎのχ2検定";
constexpr int kGridRows = 14;  // more rows are listed without the grid
constexpr int kCellWidth = 56, kRowHeight = 18, kGridLeft = 25, kGridTop = 36;

kova::Form& form() { return frame::main_form(); }

// A count typed at the prompt, its whole part; false for an empty line.
bool read_count(const char* prompt, float& count)
{
    const std::string typed = form().line_input(prompt);
    if (typed.empty()) return false;
    count = static_cast<float>(std::floor(kova::val(typed)));
    return true;
}

// One row of counts; each field starts with a blank, so that counts filling
// their fields never run together.
std::string table_row(const kova::Mat<float>& t, int row, const char* indent, const char* mask)
{
    std::string line = indent;
    for (int j = 1; j <= t.cols(); ++j) line += kova::format_using(mask, t(row, j));
    return line;
}

// The result text's cells: nine places each, or eight where nine or ten
// columns of nine would pass the viewer's 80 columns and every count keeps a
// blank before it in eight (counts of up to seven digits).
const char* result_cell_mask(const kova::Mat<float>& t)
{
    constexpr const char* kNine = " ########";
    constexpr const char* kEight = " #######";
    if (9 * t.cols() <= analyses::kViewerColumns) return kNine;
    for (int i = 1; i <= t.rows(); ++i)
        for (int j = 1; j <= t.cols(); ++j) {
            const std::string cell = kova::format_using(kEight, t(i, j));
            if (cell.size() > 8) return kNine;
        }
    return kEight;
}

// The typed table as entered, on a grid when it has at most 14 rows.
void show_table(const kova::Mat<float>& t)
{
    kova::Form& f = form();
    frame::clear_screen();
    print_at(0, 0, kTitle, 5);
    int colour = 7;
    if (t.rows() <= kGridRows) {
        const int right = kGridLeft + kCellWidth * t.cols(), bottom = kGridTop + kRowHeight * t.rows();
        f.fill_box(kGridLeft, kGridTop, right, bottom, 13);
        for (int i = 0; i <= t.rows(); ++i) {
            const int y = kGridTop + kRowHeight * i;
            f.line(kGridLeft, y, right, y, 9);
        }
        for (int j = 0; j <= t.cols(); ++j) {
            const int x = kGridLeft + kCellWidth * j;
            f.line(x, kGridTop, x, bottom, 9);
        }
        colour = 0;
    }
    f.color(colour, 2);
    f.locate(0, 2);
    for (int i = 1; i <= t.rows(); ++i) f.print_line(table_row(t, i, "   ", " ######"));
    f.print_line();
    f.color(7, 2);
}

[[noreturn]] void report(const kova::Mat<float>& t)
{
    kova::Form& f = form();
    const TableChiSquare r = table_chi_square(t);
    std::vector<std::string> block = {kTitle, ""};
    for (int i = 1; i <= t.rows(); ++i) block.push_back(table_row(t, i, "", result_cell_mask(t)));
    block.push_back("");
    for (const std::string& l : mxn_statistic_lines(r, 12)) f.print_line(l);
    for (std::string& l : mxn_statistic_lines(r, 11)) block.push_back(std::move(l));
    block.push_back("");
    if (r.computed) block.push_back("");
    write_result_block(block);
    f.print_line();
    f.print_line();
    mxn_continuation();
}

}  // namespace

void mxn_chi_square_test()
{
    kova::Form& f = form();
    float rows = 0, columns = 0;
    for (;;) {
        frame::clear_screen();
        print_at(0, 0, kTitle, 5);
        f.locate(0, 3);
        f.print_line(std::string(10, ' ') + "<< 横の数は１０以下にして下さい >>");
        f.print_line();
        if (!read_count("    縦の数   ", rows) || !read_count("    横の数   ", columns)) show_menu_screen();
        if (columns >= 2 && columns <= 10 && rows >= 2) break;
    }
    kova::Mat<float> t =
        analyses::enter_matrix(kova::to_int16(columns), kova::to_int16(rows), " ", frame::on_system_error);
    show_table(t);
    for (int j = 1; j <= t.cols(); ++j)
        for (int i = 1; i <= t.rows(); ++i) t(i, j) = std::floor(t(i, j));
    if (t.rows() == 2 && t.cols() == 2) {
        st.cells[1] = t(1, 1);
        st.cells[2] = t(1, 2);
        st.cells[3] = t(2, 1);
        st.cells[4] = t(2, 2);
        two_by_two_analysis();
    }
    report(t);
}

void mxn_continuation()
{
    if (ask_continue()) frame::transfer(mxn_chi_square_test);
    show_menu_screen();
}

}  // namespace kovajobs
