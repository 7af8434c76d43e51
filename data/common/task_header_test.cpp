// The hand-over of a data set to the caller of the data transform program:
// what the writer leaves, the reader takes back whole.
#include "task_header.h"
#include "test_folder.h"

namespace {

using namespace kova::data;
using kova_test::TestFolder;

class TaskFiles : public TestFolder {};

TEST_F(TaskFiles, RoundTrip)
{
    // Names with commas, quotes, colons and edge blanks, and a path that
    // Shift-JIS cannot hold (the header is UTF-8 then).
    const std::vector<std::string> names = {"dose, mg", "say \"hi\"", " x ", "time:h", "体重"};
    for (const std::string base : {"/data/体重", "/data/µg"}) {
        DataSet d = data_set(names, 2, {1, 2, 3.5f, -999, 1e6f, 0.001f, 7, 8, -3, 4});
        ASSERT_TRUE(write_task_files(d, base).ok());
        DataSet back;
        std::string base_back;
        ASSERT_TRUE(read_task_files(back, base_back).ok());
        EXPECT_EQ(back.names, names);
        EXPECT_EQ(back.samples, 2);
        EXPECT_EQ(back.values, d.values);
        EXPECT_EQ(base_back, base);
    }
    EXPECT_EQ(get("kovatemp.tmp").substr(0, 3), "\xEF\xBB\xBF");
    // Plain Shift-JIS, one name a line, when every text fits it.
    DataSet d = data_set({"a,b"}, 1, {5});
    ASSERT_TRUE(write_task_files(d, "base").ok());
    EXPECT_EQ(get("kovatemp.tmp"), " 1 \r\na,b\r\n 1 \r\nbase\r\n");
    EXPECT_EQ(get("kovatemp.dat"), "5\r\n");
}

TEST_F(TaskFiles, AFailedWriteLeavesNeitherFile)
{
    DataSet d = data_set({"a", "b"}, 20, std::vector<float>(40, 123.25f));
    EXPECT_TRUE(fails_when_files_are_limited([&] { return write_task_files(d, "base"); }));
    EXPECT_TRUE(files().empty());
}

}  // namespace
