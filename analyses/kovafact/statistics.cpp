// The result text's header, the basic statistics of the analysed variables
// and their correlation matrix with the significance marks.
#include "kovafact.h"

#include "correlation_marks.h"
#include "frame.h"
#include "kovaakim.h"
#include "kovavill.h"
#include "mask.h"
#include "statistic_mask.h"
#include "number_text.h"

#include <algorithm>

namespace kovafact {

namespace {

constexpr int kBlockColumns = 11;

// "######" and the 8-character mask that aki4 chooses for the value.
std::string extreme_text(float value)
{
    char mask[9] = "        ";
    kovaakim::aki4(value, 8, mask);
    return kova::format_using("######" + std::string(mask, 8), value);
}

std::vector<std::string> statistics_lines()
{
    std::vector<std::string> lines;
    if (!st.header_written) {
        lines = frame::result_heading_lines();
        lines.insert(lines.end() - 1, "File - " + st.data_path);
        st.header_written = true;
    }
    lines.push_back("Basal statistics" + std::string(42, ' ') + "sample number=" + kova::print_form(st.n));
    const std::string dashes(102, '-');
    lines.insert(lines.end(), {dashes, "V-No.          Mean          S.D.          Min.          Max.       Variable name",
                               dashes});
    const std::vector<std::string>& names = frame::state.data.names;
    for (int k = 1; k <= st.p; ++k) {
        const size_t i = static_cast<size_t>(k);
        const int number = st.chosen[i - 1];
        std::string line = kova::format_using("#####", number) + kova::format_nonzero("##########.###", st.means[i]) +
                           kova::format_nonzero("##########.###", st.sds[i]) + extreme_text(st.minima[i]) +
                           extreme_text(st.maxima[i]);
        const std::string& name = names[static_cast<size_t>(number - 1)];
        if (name.find("var") == std::string::npos) line += std::string(7, ' ') + name;
        lines.push_back(line);
    }
    lines.insert(lines.end(), {dashes, ""});
    return lines;
}

// The lower triangle with the diagonal in blocks of eleven columns, each
// coefficient with its mark at the 5, 1 and 0.1 % levels.
std::vector<std::string> correlation_lines()
{
    const float df = static_cast<float>(st.n - 2);
    const double r001 = analyses::critical_correlation(0.001f, df);
    analyses::MarkThresholds marks;
    const float levels[4] = {static_cast<float>(r001), static_cast<float>(r001),
                             static_cast<float>(analyses::critical_correlation(0.01f, df)),
                             static_cast<float>(analyses::critical_correlation(0.05f, df))};
    std::copy(levels, levels + 4, marks.t);
    std::vector<std::string> lines{" ( Correlation Matrix )"};
    for (int first = 1; first <= st.p; first += kBlockColumns) {
        const int last = std::min(st.p, first + kBlockColumns - 1);
        std::string head(4, ' ');
        for (int c = first; c <= last; ++c) head += kova::format_using(" ###     ", st.chosen[static_cast<size_t>(c - 1)]);
        lines.push_back(head);
        for (int r = first; r <= st.p; ++r) {
            std::string line = kova::format_using("####", st.chosen[static_cast<size_t>(r - 1)]);
            for (int c = first; c <= std::min(last, r); ++c)
                line += kova::format_nonzero("###.###", st.correlation(r, c)) +
                        analyses::significance_mark(st.correlation(r, c), marks);
            lines.push_back(line);
        }
        lines.push_back("");
    }
    lines.push_back("  * P<0.05   ** P<0.01   \\\\ P<0.001 (自由度 =" + kova::print_form(st.n - 2) + ")");
    lines.push_back("");
    return lines;
}

}  // namespace

void write_basic_statistics()
{
    std::vector<std::string> lines = statistics_lines();
    for (std::string& l : correlation_lines()) lines.push_back(std::move(l));
    frame::append_result(lines);
    st.correlation_copy = kova::Mat<double>(st.p, st.p);
    kovavill::shon(static_cast<int16_t>(st.p), st.correlation.base(), st.correlation_copy.base());
    extract_principal_factors();
}

}  // namespace kovafact
