// The unadjusted comparison: the table of the groups' statistics, the F test
// of the two variances, the Student and Welch t tests and their verdict, to
// the result text and the summary.
#include "kovaancv.h"
#include "report.h"

#include "files.h"
#include "frame.h"
#include "work_files.h"

#include <string>

namespace kovaancv {

void print_basic_statistics()
{
    frame::append_result(statistics_table(st.unadjusted, st.n1, st.n2));
    if (in_batch()) return;
    frame::main_form().cls(0);
    kova::delete_if_exists(kova::work::kSummaryText);
    std::vector<std::string> lines{"◇ 解析に使用している変数 :  " + name(static_cast<int>(st.analysed_variable)), ""};
    for (std::string& l : statistics_table(st.unadjusted, st.n1, st.n2)) lines.push_back(std::move(l));
    frame::append_summary(lines);
}

void unadjusted_t_tests()
{
    const TTestTexts texts = t_test_texts(st.unadjusted);
    frame::append_result(texts.result);
    if (in_batch() || texts.summary.empty()) return;
    frame::append_summary(texts.summary);
}

}  // namespace kovaancv
