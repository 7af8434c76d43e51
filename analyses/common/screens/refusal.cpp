#include "refusal.h"

#include "dependent_variables_text.h"
#include "dialogs.h"
#include "frame.h"
#include "number_text.h"

namespace analyses {

void refuse_and_restart(const std::string& why)
{
    kova::message_box(why, kova::Buttons::Ok, kova::Icon::Exclamation, frame::state.program_label);
    frame::ask_restart();
}

std::string constant_variable_reason(const std::string& name, const std::string& what)
{
    return name + " の値が一定のため" + what;
}

std::string too_few_reason(int count, int least, const std::string& unit)
{
    return "欠損値のない" + unit + "が" + kova::print_form(count) + unit + "のため解析を続けることができません（" +
           std::to_string(least) + unit + "以上必要です）";
}

std::string dependent_variables_reason(const std::string& head, const std::vector<int>& set,
                                       const std::function<int(int)>& number, const std::function<std::string(int)>& name)
{
    std::vector<int> numbers;
    std::vector<std::string> names;
    for (const int v : set) {
        numbers.push_back(number(v));
        names.push_back(name(v));
    }
    return numbers.empty() ? head : head + "：" + dependent_variables_text(numbers, names);
}

std::string too_few_variables_reason(int count, int least)
{
    return "変数が" + kova::print_form(count) + "個のため解析を続けることができません（" + std::to_string(least) +
           "個以上必要です）";
}

}  // namespace analyses
