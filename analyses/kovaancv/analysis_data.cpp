// The data of one analysis: both groups restricted to the samples complete
// in the analysed variable and the covariates, the design matrix of the
// covariance model, the unadjusted statistics with the Student and Welch t
// values (method.cpp), and the result text's header and group-variable lines.
#include "kovaancv.h"

#include "frame.h"
#include "kova_dll.h"
#include "kovaakim.h"
#include "kovasexi.h"
#include "mask.h"
#include "number_text.h"
#include "split_line.h"

#include <string>

namespace kovaancv {

namespace {

int analysed() { return static_cast<int>(st.analysed_variable); }

// The complete rows of a group, in place; their count.
int16_t keep_complete_rows(kova::Mat<float>& g)
{
    const auto rows = static_cast<int16_t>(g.rows());
    std::vector<float> flags(static_cast<size_t>(rows) + 1, 0.0f);
    kova_dll::sak1(rows, g.column(analysed()), flags.data());
    for (int r = 1; r <= st.covariate_count; ++r)
        kova_dll::sak1(rows, g.column(st.term_list[static_cast<size_t>(r)]), flags.data());
    int16_t kept = 0;
    for (int c = 1; c <= k() + 1; ++c) kova_dll::sak2(rows, g.column(c), flags.data(), kept);
    return kept;
}

// One group's rows of the design matrix from `offset` + 1 on; group 1's
// interaction terms are negated.
void fill_design(kova::Mat<float>& g, int16_t n, int offset, std::vector<float>& values, bool first)
{
    auto column = [&](int c) { return st.design.column(c) + offset; };
    kovasexi::move(n, g.column(k() + 1), column(1));
    values.assign(static_cast<size_t>(n) + 1, 0.0f);
    kovasexi::move(n, g.column(analysed()), values.data());
    kovasexi::move(n, g.column(analysed()), column(st.term_count + 2));
    for (int r = 1; r <= st.term_count; ++r) {
        float* at = g.column(st.term_list[static_cast<size_t>(r)]);
        if (first && r > st.covariate_count) kovaakim::move(n, at, column(r + 1));
        else kovasexi::move(n, at, column(r + 1));
    }
}

void name_interactions()
{
    for (int r = st.covariate_count + 1; r <= st.term_count; ++r) {
        const int j = st.term_list[static_cast<size_t>(r)];
        std::string& entry = st.names[static_cast<size_t>(k() + j - 1)];
        if (st.split_variable == 0) entry = "主効果と変数" + kova::text_form(j) + "の交互作用";
        else entry = "変数" + kova::text_form(static_cast<int>(st.split_variable)) + "と" + kova::text_form(j) + "の交互作用";
        st.term_list[static_cast<size_t>(r)] = static_cast<int16_t>(k() + j);
    }
}

void compute_unadjusted()
{
    frame::main_form().set_pointer(kova::Pointer::Hourglass);
    st.unadjusted = unadjusted_statistics(st.n1, st.values1, st.n2, st.values2);
    frame::main_form().set_pointer(kova::Pointer::Normal);
}

void write_header()
{
    if (st.header_written) return;
    std::vector<std::string> lines = frame::result_heading_lines();
    if (st.data_file_count == 1) {
        lines.push_back("File - " + st.file_name1);
        lines.emplace_back();
        lines.push_back(analyses::split_line(st.split_variable, st.split_boundary));
        const std::string& split_name = name(k() + st.split_variable);
        if (!split_name.empty()) lines.push_back(std::string(13, ' ') + "⇒ " + split_name);
        lines.emplace_back();
    }
    frame::append_result(lines);
    st.header_written = true;
}

void write_group_variable_lines()
{
    std::vector<std::string> lines;
    if (!st.file_lines_written) {
        if (st.data_file_count == 2) {
            lines.push_back("File1 - " + st.file_name1);
            lines.push_back("File2 - " + st.file_name2);
        }
        lines.emplace_back();
        st.file_lines_written = true;
    }
    lines.push_back(group_variable_line("第１群の変数 ("));
    lines.push_back(group_variable_line("第２群の変数 ("));
    lines.emplace_back();
    frame::append_result(lines);
}

void prepare_analysis_data_step()
{
    kova::Form& f = frame::main_form();
    const int16_t n1 = keep_complete_rows(st.group1);
    const int16_t n2 = keep_complete_rows(st.group2);
    f.set_pointer(kova::Pointer::Normal);
    // Both groups need the room of the model's terms; a smaller one cannot
    // give its adjusted values a spread.
    if (n1 < st.term_count + 3 || n2 < st.term_count + 3) {
        if (in_batch()) {
            ++st.batch_position;
            next_batch_variable();
        }
        frame::ask_restart();
    }
    f.set_pointer(kova::Pointer::Hourglass);
    fill_design(st.group1, n1, 0, st.values1, true);
    fill_design(st.group2, n2, n1, st.values2, false);
    name_interactions();
    st.n1 = n1;
    st.n2 = n2;
    f.set_pointer(kova::Pointer::Normal);
    compute_unadjusted();
    write_header();
    write_group_variable_lines();
    print_basic_statistics();
    unadjusted_t_tests();
    covariance_adjustment();
}

}  // namespace

std::string group_variable_line(const char* group)
{
    return std::string(group) + kova::format_using("###): &                   &  ", {static_cast<double>(analysed()), name(analysed())});
}

void prepare_analysis_data() { frame::transfer(prepare_analysis_data_step); }

}  // namespace kovaancv
