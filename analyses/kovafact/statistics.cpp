// The result text's header, the basic statistics of the analysed variables
// and their correlation matrix with the significance marks, and the copy of
// the matrix that the extraction starts from.
#include "kovafact.h"

#include "frame.h"
#include "kovavill.h"
#include "report.h"

namespace kovafact {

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
