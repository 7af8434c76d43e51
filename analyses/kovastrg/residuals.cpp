// The residuals of each fit with their Durbin-Watson ratio; once the steps
// have settled, the optional residual listing with its runs test, then the
// ratio and the normality test of the residuals.
#include "kovastrg.h"

#include "frame.h"
#include "kova_dll.h"
#include "residual_listing.h"

namespace kovastrg {

void compute_residuals()
{
    st.residuals = residuals_of_fit(st.n, st.p, frame::state.data.matrix(), st.fit.b0, st.fit.b, st.role);
}

void write_residual_listing()
{
    const Residuals& r = st.residuals;
    std::vector<float> e{0.0f};
    e.insert(e.end(), r.residual.begin(), r.residual.end());
    double mean = 0, sd = 0;
    float min = 0, max = 0, count = 0;
    kova_dll::mean(st.n, e.data(), mean, sd, min, max, count);
    frame::append_result(analyses::residual_listing_lines(std::vector<double>(r.observed.begin(), r.observed.end()), r.predicted,
                                                          std::vector<double>(r.residual.begin(), r.residual.end()),
                                                          static_cast<float>(mean), static_cast<float>(sd),
                                                          analyses::ResidualListingTexts{}));
    frame::transfer(report_durbin_watson);
}

void report_durbin_watson()
{
    frame::append_result(durbin_watson_lines());
    frame::transfer(ask_change_independents);
}

}  // namespace kovastrg
