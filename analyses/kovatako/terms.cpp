// kovatako: the powers x to x^5 and y of the complete pairs, their cross
// products and correlations, the correlation block of the result text, and
// the start of the model selection.
#include "kovatako.h"

#include "forms.h"
#include "frame.h"
#include "kovasexi.h"
#include "kovatevi.h"
#include "mask.h"
#include "statistic_mask.h"
#include "p_value_texts.h"
#include "runtime_error.h"

namespace kovatako {

namespace {

const char* const kColumnHeadings[6] = {"   X^1    ", "   X^2    ", "   X^3    ", "   X^4    ", "   X^5    ", "    Y     "};
const char* const kRowHeadings[6] = {" X^1 ", " X^2 ", " X^3 ", " X^4 ", " X^5 ", "  Y  "};

}  // namespace

void build_polynomial_terms()
{
    kova::Mat<double> all(st.n, 6);
    float m = 0;
    kovasexi::tako(st.n, st.x.column(st.independent), st.x.column(st.dependent), all.column(1), all.column(2),
                   all.column(3), all.column(4), all.column(5), all.column(6), st.mean.base(), m);
    if (m == 0) frame::ask_restart();
    st.m = static_cast<int16_t>(m);
    // The routines below take the column stride from m.
    st.terms = kova::Mat<double>(st.m, 6);
    for (int j = 1; j <= 6; ++j) kovasexi::loge(st.m, all.column(j), st.terms.column(j));
    kovasexi::logc(st.m, st.terms.base(), st.mean.base(), st.cross.base(), st.sd.base());
    // One pair has no spread to divide by: the system error stop.
    if (st.m == 1) kova::raise_error(kova::kDivisionByZero, "one complete pair");
    kovasexi::logf(st.m, st.corr.base(), st.cross.base(), st.sd.base());
    form_centred_powers();
}

std::vector<std::string> correlation_block()
{
    std::vector<std::string> lines = variable_lines();
    lines.push_back("");
    lines.push_back("    相関行列    [△: 有意性(P)      ▽: 相関係数]");
    std::string heading(5, ' ');
    for (const char* h : kColumnHeadings) heading += h;
    lines.push_back(heading);
    const float df = static_cast<float>(st.m - 2);
    for (int r = 1; r <= 6; ++r) {
        std::string line = kRowHeadings[r - 1];
        for (int c = 1; c <= 6; ++c) {
            if (c < r) line += analyses::t_p_cell_text(static_cast<float>(st.corr(c, r)), df, analyses::PForm::WideCell);
            else if (c == r) line += std::string(10, ' ');
            else line += kova::format_nonzero("###.####  ", st.corr(c, r));
        }
        lines.push_back(line);
    }
    lines.push_back("");
    return lines;
}

void start_model_selection()
{
    frame::append_result(correlation_block());
    for (int& code : st.model_code) code = 0;
    kovatevi::izu7(st.m, st.terms.column(1), st.terms.column(6), st.x_min, st.x_max, st.y_min, st.y_max);
    frame::clear_screen();
    if (degree_mode() == 1) {
        st.fit_degree = 4;
        frame::transfer(start_degree_fit);
    }
    frame::transfer(start_single_selection);
}

}  // namespace kovatako
