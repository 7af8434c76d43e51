// The basic data of one exposure form: the result text's header once per
// run, the table of the analysis columns with the notes on their
// transformations, the same in the summary with the exposure-response
// correlation, and the correlation matrix when confounders are used
// (report.cpp makes the lines).
#include "kovabmdc.h"

#include "forms.h"
#include "frame.h"
#include "number_text.h"

#include <cmath>

namespace kovabmdc {

void write_basic_data()
{
    kova::Form& f = frame::main_form();
    const int p = st.work_column_count, k = st.regressor_count;
    if (st.exposure_form == 3) {
        const float rounded = static_cast<float>(std::floor(1000 * st.exposure_power + 0.5) / 1000);
        st.power_text = kova::text_form(rounded);
        if (!st.power_text.empty() && st.power_text[0] == ' ') st.power_text.erase(0, 1);
        if (!st.power_text.empty() && st.power_text[0] == '.') st.power_text = "0" + st.power_text;
        f.locate(0, 14);
        f.print(std::string(78, ' '));
    }
    if (!st.header_written) {
        const std::vector<std::string> heading = frame::result_heading_lines();
        frame::append_result({heading[0], "Benchmark Dose Calculation", "File - " + st.data_path, ""});
        st.header_written = true;
    }
    f.set_pointer(kova::Pointer::Hourglass);

    std::vector<std::string> names;
    for (int j = 1; j <= p; ++j)
        names.push_back(frame::state.data.names[static_cast<size_t>(st.analysis_columns(j) - 1)]);
    const BasicDataNotes notes{static_cast<ExposureForm>(st.exposure_form), st.power_text, st.response_logged == 1,
                               st.power_at_limit};
    frame::append_result(basic_data_lines(st, names, notes));
    frame::append_summary(basic_data_summary(st, names, notes));

    for (int j = 2; j <= k; ++j) {
        st.column_mean(j) = 0;
        st.column_sd(j) = 1;
    }
    if (p >= 3) frame::append_result(correlation_matrix_lines(st));
    write_regression_report();
}

}  // namespace kovabmdc
