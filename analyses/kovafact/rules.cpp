#include "rules.h"

#include "number_text.h"

#include <algorithm>
#include <cmath>

namespace kovafact {

int max_factor_count(int p) { return std::min(20, p); }

int default_factor_count(int p)
{
    static const int kAbove[] = {13, 18, 25, 31, 38, 46, 51, 61};
    int m = 2;
    for (int bound : kAbove)
        if (p > bound) ++m;
    return m;
}

int iteration_limit(int p) { return p > 50 ? 10 * p : 1999; }

double plotted_loading(double loading) { return static_cast<float>(std::floor(1000 * loading + 0.5) / 1000); }

std::vector<std::string> score_names(int m, const std::string& data_path)
{
    const size_t colon = data_path.find(':');
    std::vector<std::string> names{"第" + kova::text_form(1) + "因子得点 " +
                                   (colon == std::string::npos ? data_path : data_path.substr(colon + 1))};
    for (int j = 2; j <= m; ++j) names.push_back("第" + kova::text_form(j) + "因子得点");
    return names;
}

}  // namespace kovafact
