// kovafact's counting rules, the plotted loadings and the names of its
// scores file, apart from the program so that their tests reach them.
#pragma once

#include <string>
#include <vector>

namespace kovafact {

// The largest count of factors the user may ask for: the smaller of 20 and p.
int max_factor_count(int p);
// The count of factors that 0 typed stands for, by the analysed variables.
int default_factor_count(int p);
// The passes the communalities may take before they count as not settling.
int iteration_limit(int p);
// A loading rounded to three decimals (half up) as the loading plot shows
// it.
double plotted_loading(double loading);
// The scores file's names: "第 1因子得点 " and the data path without its
// drive, then "第 j因子得点".
std::vector<std::string> score_names(int m, const std::string& data_path);

}  // namespace kovafact
