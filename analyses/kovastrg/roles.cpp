// The role list before each analysis: the result text's header once for the
// data set, the full data set again for a further analysis, the roles
// (not used, independent, dependent; barred variables fixed).
#include "kovastrg.h"

#include "frame.h"
#include "regression_screens.h"
#include "role_list.h"

namespace kovastrg {

namespace {

const analyses::RoleListSettings kRoleList{
    .role_names = {" 未使用 ", "独立変数", "従属変数", "使用禁止"},
    .choosable = 3,
    .prompt = "使用する変数の確認 <0:未使用 1:独立変数 2:従属変数>",
    .right_button_role = kDependent,
    .minimum = 3,
};

}  // namespace

void enter_role_list()
{
    frame::set_error_exit(frame::on_system_error);
    st.refit = false;
    st.stepwise = frame::state.option[1] == 2;
    st.automatic = st.stepwise && frame::state.option[2] == 1;
    kova::data::DataSet& data = frame::state.data;
    if (!st.header_written) {
        analyses::write_data_file_header(data.path);
        st.header_written = true;
    } else {
        analyses::restore_data_set(data, st.copy);
        st.stats = analyses::VariableStatistics{};
        st.cp = analyses::CrossProducts{};
    }
    st.role.assign(static_cast<size_t>(data.variables) + 1, kUnused);
    for (int i = 1; i <= data.variables; ++i)
        if (st.copy.barred[i] == 1) st.role[static_cast<size_t>(i)] = kBarred;
    std::vector<int16_t> chosen = analyses::choose_roles(st.role, data.names, kRoleList);
    report_basic_statistics(std::move(chosen));
}

}  // namespace kovastrg
