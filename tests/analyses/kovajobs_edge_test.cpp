// kovajobs at the edges of the two-by-two test: quasi-complete separation
// (one empty cell) in both orientations of the table, against R's
// fisher.test and chisq.test; perfect separation (two empty cells), which
// the program refuses, with its reason.
#include "kovajobs_fixture.h"

#include <string>
#include <vector>

namespace {

using kovajobs_test::Kovajobs;

std::string cells(const char* x1, const char* x2, const char* x3, const char* x4)
{
    return std::string("key n\nline ") + x1 + "\nline " + x2 + "\nline " + x3 + "\nline " + x4 + "\n";
}

struct Case {
    const char* name;
    std::string script;
    std::vector<std::string> lines;  // in the result text
    std::string message;             // a refusal's message box; "" none
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// m <- matrix(c(5, 2, 0, 5), 2) and t(m): fisher.test(m)$p.value
// 0.02777778, alternative = "greater" 0.02651515; chisq.test(m, correct =
// FALSE) 6.122449, p 0.01334758; chisq.test(m) 3.536327, p 0.06003829.
const std::vector<std::string> kQuasi = {"   直接確率 P = 0.0265152    (片側検定)", "   直接確率 P = 0.0277778    (両側検定)",
                                         "        χ2         =         6.122    P=0.0133",
                                         "        χ2 (Yates) =         3.536    P=0.0600"};

class Separation : public Kovajobs, public ::testing::WithParamInterface<Case> {};

TEST_P(Separation, NumbersOrReason)
{
    const Case& c = GetParam();
    ASSERT_EQ(run("menu MEN21\n" + c.script + (c.message.empty() ? "key n\nkey n\n" : "answer OK\nkey n\n")), 0) << trace;
    EXPECT_FALSE(has("システムエラー")) << trace;
    if (!c.message.empty()) {
        EXPECT_TRUE(has("\"" + c.message + "\" OK exclamation")) << trace;
        EXPECT_FALSE(exists("kovatemp.tmp"));
        return;
    }
    const std::string text = result_text();
    for (const std::string& l : c.lines) EXPECT_NE(text.find(l + "\r\n"), std::string::npos) << l << "\n" << text;
}

INSTANTIATE_TEST_SUITE_P(
    Kovajobs, Separation,
    ::testing::Values(Case{"QuasiComplete", cells("5", "0", "2", "5"), kQuasi, ""},
                      Case{"QuasiCompleteTransposed", cells("5", "2", "0", "5"), kQuasi, ""},
                      Case{"Complete", cells("5", "0", "0", "5"), {}, "度数が０のセルが2つあるため、この表は計算できません"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
