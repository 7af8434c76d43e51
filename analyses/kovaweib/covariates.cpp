// The covariate screen (the frame's variable selection with this
// program's barred rows and texts) and the model's data: complete cases,
// deaths as 1 and censored times as 0, the null and the full model fitted.
#include "kovaweib.h"

#include "cross_products.h"
#include "dependent_variables_text.h"
#include "files.h"
#include "forms.h"
#include "frame.h"
#include "kovasexi.h"
#include "number_text.h"
#include "text.h"
#include "work_files.h"

#include <algorithm>
#include <string>

namespace kovaweib {

namespace {

kova::Form& form() { return frame::main_form(); }

bool in_use(int variable) { return variable == st.time_variable || variable == st.status_variable; }

// The rows of the list drawn in the form of a variable in use or without
// spread.
bool dimmed(int variable) { return in_use(variable) || st.screen_sd(variable) == 0; }

void write_result_header()
{
    const std::vector<std::string> heading = frame::result_heading_lines();
    frame::append_result({heading[0], "Weibull Function", "File - " + frame::state.data.path, ""});
    st.header_written = 1;
}

}  // namespace

void prepare_covariate_screen()
{
    frame::set_error_exit(frame::on_system_error);
    kova::data::DataSet& d = frame::state.data;
    std::vector<int16_t>& marks = frame::state.selection.marks;
    st.screen_text.assign(static_cast<size_t>(d.variables) + 1, "");
    st.screen_sd.redim(d.variables);
    st.screen_count.redim(d.variables);
    kovasexi::ben5(d.samples, d.variables, d.matrix(), st.screen_sd.base(), st.screen_count.base());
    int barred = 0, constant = 0;
    for (int i = 1; i <= d.variables; ++i) {
        std::string& name = d.names[static_cast<size_t>(i - 1)];
        if (name.empty()) name = "var" + kova::text_form(i);
        st.screen_text[static_cast<size_t>(i)] = name;
        marks[static_cast<size_t>(i)] = 0;
        if (in_use(i)) {
            st.screen_text[static_cast<size_t>(i)] = "変数として使用中";
            marks[static_cast<size_t>(i)] = frame::kBarred;
        }
        if (st.screen_sd(i) == 0 || st.screen_count(i) < 3) {
            st.screen_text[static_cast<size_t>(i)] = "異常変数のため使用禁止";
            marks[static_cast<size_t>(i)] = frame::kBarred;
            if (!in_use(i) && st.screen_sd(i) == 0 && st.screen_count(i) >= 3 && constant == 0) constant = i;
        }
        if (marks[static_cast<size_t>(i)] > 0) ++barred;
    }
    // With every variable barred no covariate can be chosen: the same
    // question as for a data set too small, naming a constant covariate
    // where that is the reason.
    if (barred == d.variables) {
        if (constant > 0) constant_covariate(constant);
        too_few_data();
    }
    frame::VariableSelection& sel = frame::state.selection;
    sel.note = "最大使用変数" + kova::print_form(static_cast<int>(kova::int_floor(d.samples / 10.0)) - 1);
    sel.note_column = 57;
    sel.note_color = 7;
}

// Each row's text in place of the frame's name: the variable's name, or
// why it is barred.
void draw_covariate_texts()
{
    const frame::VariableSelection& sel = frame::state.selection;
    for (int r = 1; r <= sel.rows_on_page; ++r) {
        const int v = (sel.page - 1) * 15 + r;
        form().locate(21, r + 1);
        form().color(dimmed(v) ? 2 : 7, 14);
        form().print(std::string(57, ' '));
        form().locate(21, r + 1);
        form().print(kova::sjis_left(st.screen_text[static_cast<size_t>(v)], 34));
    }
    form().color(0, 14);
}

namespace {

// Covariates of which one is a linear combination of others (with the
// constant) over the complete cases have no estimates: the Newton steps
// would run on a singular information matrix. The refusal names them.
void refuse_collinear_covariates(kova::Mat<float>& selected, int16_t n, int16_t k)
{
    if (k < 2) return;
    std::vector<const float*> columns;
    for (int j = 1; j <= k; ++j) columns.push_back(selected.column(j));
    const kova::CentredProducts c = kova::centred_products(n, columns);
    kova::Mat<double> products(k, k);
    std::vector<int> numbers;
    for (int i = 1; i <= k; ++i) {
        numbers.push_back(st.column_list[static_cast<size_t>(i)]);
        for (int j = 1; j <= k; ++j) products(i, j) = c.sp(i, j);
    }
    const std::string set = analyses::dependent_variables_text(products, numbers, frame::state.data.names);
    if (!set.empty()) too_few_data("共変量が一次従属（線形従属）のため計算できません：" + set);
}

}  // namespace

void set_up_model_data()
{
    kova::data::DataSet& d = frame::state.data;
    const std::vector<int16_t>& marks = frame::state.selection.marks;
    st.screen_text.clear();
    st.column_list.assign(static_cast<size_t>(d.variables) + 1, 0);
    int16_t k = 0;
    for (int i = 1; i <= d.variables; ++i)
        if (marks[static_cast<size_t>(i)] == 1) st.column_list[static_cast<size_t>(++k)] = static_cast<int16_t>(i);
    st.covariate_count = k;
    if (k < 1) frame::end_program();
    st.column_list[static_cast<size_t>(k + 1)] = st.time_variable;
    st.column_list[static_cast<size_t>(k + 2)] = st.status_variable;
    kova::Mat<float> selected(d.samples, k + 2);
    int16_t n = 0;
    kovasexi::ben7(d.samples, k, d.matrix(), selected.column(1), st.column_list.data(), n);
    st.case_count = n;
    // A model needs at least two cases to be fitted and its curve drawn.
    if (n < 2) too_few_data();
    // A covariate constant over the complete cases has no estimate.
    for (int j = 1; j <= k; ++j) {
        const float* column = selected.column(j);
        if (std::all_of(column + 1, column + n + 1, [column](float v) { return v == column[1]; }))
            constant_covariate(st.column_list[static_cast<size_t>(j)]);
    }
    refuse_collinear_covariates(selected, n, k);

    st.model_data = kova::Mat<float>(n, 2);
    kovasexi::move(n, selected.column(k + 1), st.model_data.column(1));
    kovasexi::move(n, selected.column(k + 2), st.model_data.column(2));
    st.parameter_count = 2;
    kovasexi::ben8(n, st.death_direction, st.boundary, st.model_data.column(2));
    // The complete cases may hold no death although the variable does.
    if (!deaths_present(n, selected.column(k + 2))) frame::ask_restart();
    fit_weibull_model();
    st.null_deviance = -2 * st.log_likelihood;

    st.model_data = kova::Mat<float>(n, k + 2);
    st.parameter_count = static_cast<int16_t>(k + 2);
    for (int j = 1; j <= k + 2; ++j) kovasexi::move(n, selected.column(j), st.model_data.column(j));
    kovasexi::ben8(n, st.death_direction, st.boundary, st.model_data.column(k + 2));
    kova::delete_if_exists(kova::work::kSummaryText);
    fit_weibull_model();
    if (st.header_written == 0) write_result_header();
    write_estimation_report();
}

}  // namespace kovaweib
