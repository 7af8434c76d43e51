// The loading tables before and after the normal varimax rotation, the
// check of the communalities, and the summary of the rotated loadings.
#include "kovafact.h"

#include "dialogs.h"
#include "files.h"
#include "forms.h"
#include "frame.h"
#include "method.h"
#include "report.h"
#include "work_files.h"

namespace kovafact {

namespace {

// The ordered table appended to the result text; a communality above 1
// ends the analysis here.
std::vector<double> write_loading_table(std::vector<std::string> lines)
{
    std::vector<double> sums = order_factors(st.loadings, st.p, st.m);
    int over_one = 0;
    for (std::string& l : loading_table(st.loadings, st.communalities, sums, st.chosen, st.m, over_one))
        lines.push_back(std::move(l));
    if (over_one > 0) {
        kova::message_box("共通性に異常があります", kova::Buttons::Ok, kova::Icon::Exclamation,
                          frame::state.program_label);
        lines.insert(lines.end(), {std::string(20, ' ') + "共通性に異常があります！！", ""});
    }
    frame::append_result(lines);
    if (over_one > 0) close_factor_analysis();
    return sums;
}

}  // namespace

void write_loadings_and_rotate()
{
    write_loading_table({"主因子法による因子負荷量と共通性", "", "[ Varimax回転前の因子負荷量 ]", ""});
    frame::clear_screen();
    frame::main_form().fill_box(0, 0, 646, 457, 14);
    if (!normal_varimax(st.p, st.m, st.communalities, st.loadings)) {
        kova::message_box("Varimax回転が収束しません", kova::Buttons::Ok, kova::Icon::Stop, frame::state.program_label);
        not_converged();
    }
    const std::vector<double> sums = write_loading_table({"[ Varimax回転後の因子負荷量 ]", ""});
    if (100 * st.p <= 32000) {
        kova::delete_if_exists(kova::work::kSummaryText);
        frame::append_summary(loading_summary(sums));
    }
    offer_loading_plots();
}

}  // namespace kovafact
