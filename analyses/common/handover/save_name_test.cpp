// The names of a saved data set: only the file name's extension counts.
#include "save_name.h"

#include <gtest/gtest.h>

namespace {

TEST(SaveNames, OnlyTheFileNameCounts)
{
    struct Case {
        const char* chosen;
        const char* header;
        const char* values;
        const char* csv;
    };
    for (const Case& c : {
             Case{"scale", "scale.doc", "scale.txt", "scale.csv"},
             Case{"my.data", "my.doc", "my.txt", "my.csv"},
             Case{"X.DOC", "X.DOC", "X.txt", "X.csv"},
             Case{"x.Doc", "x.Doc", "x.txt", "x.csv"},
             Case{"/home/u/x.c", "/home/u/x.doc", "/home/u/x.txt", "/home/u/x.csv"},
             Case{"/home/u.v/scale", "/home/u.v/scale.doc", "/home/u.v/scale.txt", "/home/u.v/scale.csv"},
             Case{"a.b.doc", "a.b.doc", "a.b.txt", "a.b.csv"},
         }) {
        const analyses::SaveNames n = analyses::save_names(c.chosen);
        EXPECT_EQ(n.header, c.header) << c.chosen;
        EXPECT_EQ(n.values, c.values) << c.chosen;
        EXPECT_EQ(n.csv, c.csv) << c.chosen;
    }
}

TEST(SaveNames, OneFileOfAGivenExtension)
{
    struct Case {
        const char* chosen;
        const char* path;
    };
    for (const Case& c : {
             Case{"scores", "scores.csv"},
             Case{"scores.CSV", "scores.CSV"},
             Case{"data.txt", "data.csv"},
             Case{"my.data", "my.csv"},
             Case{"/home/u/my.dir/scores", "/home/u/my.dir/scores.csv"},
             Case{"a.c", "a.csv"},
         })
        EXPECT_EQ(analyses::name_with_extension(c.chosen, ".csv"), c.path) << c.chosen;
}

}  // namespace
