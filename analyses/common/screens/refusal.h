// A refusal of data that the analysis cannot take: one message box that
// says why (which variable, which count, which condition), then the
// frame's restart question. A refusal never leaves the user with the
// question alone.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace analyses {

[[noreturn]] void refuse_and_restart(const std::string& why);

// "<name> の値が一定のため<what>": the reason of a variable without spread.
std::string constant_variable_reason(const std::string& name, const std::string& what);

// "欠損値のない<unit>が<count><unit>のため解析を続けることができません（<least><unit>以上必要です）".
std::string too_few_reason(int count, int least, const std::string& unit);

// `head`, then "：X(3) skin、X(4) bmi、..." for the variables of `set` (as
// linearly_dependent_variables gives them), each by `number` and `name`.
std::string dependent_variables_reason(const std::string& head, const std::vector<int>& set,
                                       const std::function<int(int)>& number, const std::function<std::string(int)>& name);

// "変数が<count>個のため解析を続けることができません（<least>個以上必要です）".
std::string too_few_variables_reason(int count, int least);

}  // namespace analyses
