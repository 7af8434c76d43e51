// The print buffer kovaprin.tmp (the data table in blocks of at most 102
// columns, the basic statistics table) and its printing in the result
// page layout.
#include "kovaspec.h"

#include "column_format.h"
#include "dialogs.h"
#include "files.h"
#include "forms.h"
#include "kova_dll.h"
#include "mask.h"
#include "number_text.h"
#include "statistic_mask.h"
#include "value_text.h"
#include "result_pages.h"
#include "runtime_error.h"
#include "text.h"
#include "work_files.h"

#include <string>
#include <vector>

namespace kovaspec {

namespace {

constexpr const char* kBuffer = kova::work::kListPrintBuffer;
// Counts the 6 places of the sample number as well as the columns.
constexpr int kBlockWidth = 102;
constexpr int kMedianLimit = 5000;

kova::Form& main_form() { return kova::form("MAINFORM"); }

size_t at(int v) { return static_cast<size_t>(v - 1); }

std::vector<std::string> print_formats()
{
    kova::data::DataSet& d = state.data;
    std::vector<std::string> formats;
    for (int v = 1; v <= d.variables; ++v) {
        // The results of spec go into locals, so the statistics and formats of the screen stay as
        // they are; only the print masks are kept.
        int16_t width = 0, decimals = 0, valid = 0;
        double mean = 0;
        float low = 0, high = 0;
        kova_dll::spec(d.samples, d.column(v), width, decimals, mean, low, high, valid);
        formats.push_back(whole_column_format(column_format(width, decimals, valid, state.minimum_width, true), d.samples,
                                              d.column(v), 2));
    }
    return formats;
}

std::string last_chars(const std::string& s, size_t n) { return s.size() > n ? s.substr(s.size() - n) : s; }

void write_data_part(kova::TextFile& out, const std::vector<std::string>& formats)
{
    const kova::data::DataSet& d = state.data;
    int last = 0;
    while (last < d.variables) {
        const int first = last + 1;
        size_t width = 6;
        // Takes in columns while the block stays within its limit. With 30 formats 8 wide, 6 + 12
        // * 8 = 102 lets 12 variables into a block, and the blocks hold 12, 12 and 6.
        while (last < d.variables && width + formats[at(last + 1)].size() <= kBlockWidth) {
            width += formats[at(last + 1)].size();
            ++last;
        }
        std::string line = "ID No ";
        // The variable number gets a mask as wide as its column but without a decimal point, so
        // the heading lines up with the values.
        for (int v = first; v <= last; ++v) line += kova::format_using(std::string(formats[at(v)].size(), '#'), v);
        out.write_line(line);
        out.write_line(std::string(width + 1, '-'));
        for (int s = 1; s <= d.samples; ++s) {
            // Six places, as many as "ID No " takes in the heading.
            line = kova::format_using("##### ", s);
            for (int v = first; v <= last; ++v) line += column_value_text(formats[at(v)], d.at(s, v));
            out.write_line(line);
        }
        out.write_line();
    }
    out.write_line();
}

std::string statistics_line(int v, const std::string& format, bool median)
{
    kova::data::DataSet& d = state.data;
    double mean = 0, sd = 0;
    float low = 0, high = 0, count = 0;
    kova_dll::mean(d.samples, d.column(v), mean, sd, low, high, count);
    std::string line = kova::format_using("#####", v);
    // With fewer than two values there is no standard deviation to show. Blanks stand for the four
    // columns of 12, or five with the median, so that the missing count and name keep their place.
    if (count < 2) {
        line += std::string(median ? 60 : 48, ' ');
    } else {
        // Every print mask has at least two characters, so with ten more in front the last twelve
        // always exist. "####.##" gives "#########.##".
        std::string minimum = last_chars("##########" + format, 12);
        // A blank before the mean and SD, so that one that fills the twelve
        // places stands apart; the smallest and largest value and the median
        // with every digit they hold.
        line += kova::format_statistic(" #######.###", mean) + kova::format_statistic(" #######.###", sd) +
                kova::data::value_field(minimum, low) + kova::data::value_field(minimum, high);
        if (median) {
            // A work array for medi, one entry longer than the sample count as the columns count
            // from 1.
            std::vector<float> scratch(static_cast<size_t>(d.samples) + 1);
            float med = 0, valid = 0;
            kova_dll::medi(d.samples, d.column(v), scratch.data(), med, valid);
            // The median of an even number of values can fall between two of them, so it gets one
            // decimal more, and the cut to twelve takes the place from the left: "#########.##"
            // becomes "########.###".
            std::string mask = minimum + (minimum.find('.') != std::string::npos ? "#" : ".#");
            line += kova::data::value_field(last_chars(mask, 12), med);
        }
    }
    line += kova::format_using("#####  ", d.samples - count);
    // The shorter name makes room for the median column: 5 + 60 + 7 + 16 = 88 places, or 5 + 48 +
    // 7 + 30 = 90 without it, both within the rule of 90.
    return line + kova::sjis_left(d.names[at(v)], median ? 16 : 30);
}

void write_statistics_part(kova::TextFile& out, const std::vector<std::string>& formats)
{
    // Decided once for the whole table, so that heading, lines and footnote agree on whether there
    // is a median.
    const bool median = state.data.samples <= kMedianLimit;
    const std::string rule(90, '-');
    out.write_line("Basal Statistics" + std::string(20, ' ') + "sample number=" + kova::print_form(state.data.samples));
    out.write_line(rule);
    out.write_line(std::string("V-No.        Mean        S.D.        Min.        Max.  ") + (median ? "    Median  " : "") +
                   " MV  Variable name");
    out.write_line(rule);
    for (int v = 1; v <= state.data.variables; ++v) out.write_line(statistics_line(v, formats[at(v)], median));
    out.write_line(rule);
    out.write_line(std::string("  MV は欠損値(missing value)の数。Mean、SD、Min、Max") + (median ? "、Median" : "") +
                   "は欠損値を除外した値");
    out.write_line();
}

// Prints the buffer but its last line, which is always empty; false when
// the printer failed.
bool print_list_buffer()
{
    bool ok = true;
    try {
        if (kova::file_exists(kBuffer)) kova::print_result_pages(kBuffer, {}, 1);
    } catch (const kova::RunTimeError&) {
        ok = false;
    }
    // Deleted only after printing raised no error. A buffer left behind goes at the next print
    // command or at the end of the program.
    if (ok) kova::delete_if_exists(kBuffer);
    return ok;
}

}  // namespace

void write_print_buffer(int choice)
{
    kova::Form& f = main_form();
    std::vector<std::string> formats = print_formats();
    try {
        // The file is opened for appending below, so an old buffer would be printed in front of
        // the new one. If it cannot be deleted, printing is given up before the pointer changes.
        kova::delete_if_exists(kBuffer);
    } catch (const kova::RunTimeError&) {
        kova::message_box("データファイルを現在使用中のため作業を継続することができません", kova::Buttons::Ok,
                          kova::Icon::Stop, state.label);
        after_list_print();
        return;
    }
    f.set_pointer(kova::Pointer::Hourglass);
    try {
        kova::TextFile out(kBuffer, kova::FileMode::Append);
        out.write_line("Used Data :  " + state.data_name);
        out.write_line();
        // Choice 1 writes the data table, 2 the statistics and 3 both.
        if (choice != 2) write_data_part(out, formats);
        if (choice != 1) write_statistics_part(out, formats);
        out.close();
    } catch (const kova::RunTimeError&) {
        // Does not return, so a buffer that could not be written in full is never printed.
        end_list_program();
    }
    f.set_pointer(kova::Pointer::Normal);
    bool printed = print_list_buffer();
    // Only a statistics print that succeeded leaves printing open; after the data table or a
    // failure it is refused. Either way the listing moves on a page.
    if (choice == 2 && printed)
        next_list_page();
    else
        after_list_print();
}

void after_list_print()
{
    // The disabled menu stops only the menu commands; the keys P, D and S are stopped by this flag
    // in print_command.
    state.print_refused = true;
    main_form().set_menu_enabled("DWR", false);
    next_list_page();
}

}  // namespace kovaspec
