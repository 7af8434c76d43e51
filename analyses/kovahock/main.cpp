// kovahock: the settings it gives the frame (no option controls, the
// frame's main loop) and the data acquisition of the run command.
#include "kovahock.h"

#include "frame.h"
#include "kovatevi.h"
#include "programs.h"
#include "regression_screens.h"
#include "work_files.h"

namespace kovahock {

State st;

void acquire_data_set()
{
    analyses::take_regression_data(2, 10);
    kova::data::DataSet& data = frame::state.data;
    st.barred = kova::Vec<float>(data.variables);
    kovatevi::sikc(data.samples, data.variables, data.matrix(), st.barred.base());
    st.exposure = 0;
    st.effect = 0;
    st.exposure_entry.current = 0;
    st.effect_entry.current = 0;
    choose_exposure_and_effect();
}

}  // namespace kovahock

namespace {

constexpr frame::Settings kSettings{
    .program_file = "kovahock.exe",
    .extra_deletions_at_start = {kova::work::kGraphPicture},
    .extra_deletions_at_end = {kova::work::kSummaryText, kova::work::kGraphPicture},
    .main_strip_top = -1,
    .restart_icon = kova::Icon::Question,
    .system_error_icon = kova::Icon::Stop,
    .method_title = "Hockey stick regression analysis",
    .delete_summary_after_showing = true,
};

constexpr frame::Hooks kHooks{
    .acquire_data = kovahock::acquire_data_set,
};

}  // namespace

int main(int argc, char** argv)
{
    kova::program_start(argc, argv);
    frame::program_entry(kSettings, kHooks);
}
