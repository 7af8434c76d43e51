// The text picture of the start-up splash: the word KOVA between two dotted
// rows, as run lengths. Read in order, a non-zero entry is the length of the
// next run of its line, the runs alternating between blanks (first) and
// asterisks; an entry 0 ends the line.
#include "kovapask.h"
#include "routine_table.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace kovapask {

namespace {

constexpr int kEntries = 279;

// Rows 1 to 19 of the splash screen, 76 columns at most. Every row starts
// with a blank, so its first run (of blanks) is never empty.
constexpr std::string_view kPicture[] = {
    "",
    "",
    "",
    "",
    "   *  *  *  *  *  *  *  *  *  *  *  *  *  *  *  *  *  *  *  *  *  *  *  *  *",
    "",
    "              **     **     *****     **       **       ***",
    "              **    **     **   **    **       **      ** **",
    "              **   **     **     **    **     **       ** **",
    "              **  **      **     **    **     **      **   **",
    "              ** **       **     **     **   **       **   **",
    "              ****        **     **     **   **      **     **",
    "              ** **       **     **      ** **       *********",
    "              **  **      **     **      ** **      **       **",
    "              **   **     **     **       ***       **       **",
    "              **    **     **   **        ***       **       **",
    "              **     **     *****          *        **       **",
    "",
    "   *  *  *  *  *  *  *  *  *  *  *  *  *  *  *  *  *  *  *  *  *  *  *  *  *",
};

consteval int run_count()
{
    int n = 0;
    for (std::string_view row : kPicture) {
        for (size_t i = 0; i < row.size(); ++i)
            if (i == 0 || row[i] != row[i - 1]) ++n;
        ++n;  // the 0 that ends the row
    }
    return n;
}

consteval std::array<int16_t, kEntries> run_lengths()
{
    std::array<int16_t, kEntries> runs{};
    int n = 0;
    for (std::string_view row : kPicture) {
        for (size_t i = 0; i < row.size(); ++i) {
            if (i == 0 || row[i] != row[i - 1]) runs[static_cast<size_t>(n++)] = 0;
            ++runs[static_cast<size_t>(n - 1)];
        }
        runs[static_cast<size_t>(n++)] = 0;
    }
    return runs;
}

consteval bool rows_start_with_a_blank()
{
    for (std::string_view row : kPicture)
        if (!row.empty() && row[0] != ' ') return false;
    return true;
}

static_assert(run_count() == kEntries);
static_assert(rows_start_with_a_blank());

constexpr std::array<int16_t, kEntries> kRuns = run_lengths();

}  // namespace

// kova: the 279 run lengths into a(1) .. a(279); a(0) stays as it was.
int32_t kova(int16_t* a)
{
    if (!a) return 1;
    for (int i = 0; i < kEntries; ++i) a[i + 1] = kRuns[static_cast<size_t>(i)];
    return 1;
}

KOVA_EXPORT(kova)

}  // namespace kovapask
