// Splitting the rows of a table into three tables by a group code.
#include "kovapask.h"
#include "routine_table.h"

#include <cstdint>

namespace kovapask {

namespace {

struct Table {
    float* data;
    long stride;  // the column length on entry, plus one
    int rows = 0;
};

}  // namespace

// Column k + 1 of X (n rows, stride n + 1) holds a group code: rows with code
// 1 go to A, 2 to B, 3 to C (columns 1 to k, in their order); other rows are
// dropped. On entry nA, nB, nC are the column lengths of A, B, C; on return
// the numbers of rows written. A table that is full takes no more rows.
int32_t ddda(int16_t n, int16_t k, float* X, float* A, float* B, float* C, int16_t* nA, int16_t* nB,
             int16_t* nC)
{
    const long stride = n + 1;
    Table tables[3] = {{A, *nA + 1L}, {B, *nB + 1L}, {C, *nC + 1L}};
    const float* code = X + stride * k;
    for (int i = 1; i <= n; ++i) {
        int group;
        if (code[i] == 1.0f)
            group = 0;
        else if (code[i] == 2.0f)
            group = 1;
        else if (code[i] == 3.0f)
            group = 2;
        else
            continue;
        Table& t = tables[group];
        if (t.rows >= t.stride - 1) continue;
        ++t.rows;
        for (int j = 0; j < k; ++j) t.data[t.rows + t.stride * j] = X[i + stride * j];
    }
    *nA = static_cast<int16_t>(tables[0].rows);
    *nB = static_cast<int16_t>(tables[1].rows);
    *nC = static_cast<int16_t>(tables[2].rows);
    return 1;
}
KOVA_EXPORT(ddda)

}  // namespace kovapask
