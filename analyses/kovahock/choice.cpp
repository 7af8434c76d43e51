// The start of every analysis: the result text's header once a run, the
// exposure and the effect chosen by number (an exposure with negative
// values refused), the log question, the confounders on the role list, and
// the list of the variables that enter the analysis.
#include "kovahock.h"

#include "forms.h"
#include "frame.h"
#include "kova_dll.h"
#include "regression_screens.h"
#include "refusal.h"
#include "role_list.h"

namespace kovahock {

namespace {

bool selectable_effect(int v)
{
    return v != st.exposure && st.barred[v] != 1;
}

// Why the effect prompt passes a variable over.
const char* effect_refusal(int v)
{
    return v == st.exposure ? "曝露変数" : "使用禁止(値5個未満か一定)";
}

analyses::NumberEntrySettings entry_settings(bool effect)
{
    analyses::NumberEntrySettings s = analyses::list_entry_settings("≫　矢印で変更　≫実行");
    if (effect) {
        s.eligible = selectable_effect;
        s.ineligible_reason = effect_refusal;
        s.propose_next_eligible = true;
    }
    return s;
}

const analyses::RoleListSettings kRoleList{
    .role_names = {" 未使用 ", "交絡変数", "影響変数", "使用禁止", "曝露変数"},
    .choosable = 2,
    .prompt = "交絡変数の決定 <0:未使用 1:交絡変数>",
    .right_button_role = kConfounder,
    .last_digit = '2',
    .minimum = 0,
};

int16_t ask_number(analyses::NumberEntry& entry, bool effect, int row, const char* prompt)
{
    kova::Form& f = frame::main_form();
    f.locate(3, row);
    f.color(1, 14);
    f.print(prompt);
    f.color(0, 14);
    return analyses::enter_variable_number(entry, entry_settings(effect), row, frame::state.data.variables,
                                           frame::state.data.names);
}

// The exposure prompt until an exposure without negative values (missing
// codes aside) is chosen.
void choose_exposure()
{
    kova::data::DataSet& data = frame::state.data;
    kova::Form& f = frame::main_form();
    for (;;) {
        f.cls(0);
        f.color(0, 14);
        f.locate(0, 0);
        f.print("Hockey Stick 回帰分析");
        st.exposure = ask_number(st.exposure_entry, false, 4, "● 曝露量の変数番号は");
        float low = 0, high = 0, missing = 0;
        kova_dll::defo(data.samples, data.column(st.exposure), low, high, missing, 0);
        if (low >= 0) return;
        f.locate(23, 11);
        f.color(3, 14);
        f.print("曝露量に負の数値が含まれています！");
        f.color(0, 14);
        kova::beep();
        kova::pause(10);
        kova::beep();
    }
}

// The data set's variables of the analysis: the exposure, the confounders
// in ascending number, the effect.
void build_variable_list()
{
    st.list = {st.exposure};
    for (size_t v = 1; v < st.role.size(); ++v)
        if (st.role[v] == kConfounder) st.list.push_back(static_cast<int16_t>(v));
    st.list.push_back(st.effect);
}

}  // namespace

const std::string& variable_name(int16_t v) { return frame::state.data.names[static_cast<size_t>(v - 1)]; }

void choose_exposure_and_effect()
{
    frame::set_error_exit(frame::on_system_error);
    kova::data::DataSet& data = frame::state.data;
    if (!st.header_written) {
        analyses::write_data_file_header(data.path);
        st.header_written = true;
    }
    choose_exposure();
    // Every other variable barred: no effect can be chosen.
    bool any = false;
    for (int v = 1; v <= data.variables; ++v) any = any || selectable_effect(v);
    if (!any) analyses::refuse_and_restart("影響変数に使える変数がありません（曝露変数のほかは値5個未満か一定です）");
    st.effect = ask_number(st.effect_entry, true, 6, "● 影響量の変数番号は");
    frame::draw_message_strip();
    frame::ask_yes_no("影響量データを対数変換しますか ?");
    st.log_scale = frame::state.reply_text == "y";
    st.role.assign(static_cast<size_t>(data.variables) + 1, kUnused);
    if (data.variables > 2) {
        for (int v = 1; v <= data.variables; ++v)
            if (st.barred[v] == 1) st.role[static_cast<size_t>(v)] = kBarred;
        st.role[static_cast<size_t>(st.exposure)] = kExposure;
        st.role[static_cast<size_t>(st.effect)] = kEffect;
        analyses::choose_roles(st.role, data.names, kRoleList);
    }
    build_variable_list();
    frame::main_form().cls(0);
    report_basic_statistics();
}

}  // namespace kovahock
