// A work folder that cannot be made or written: every program (the
// platform's test program, the program menu, an analysis program) says so
// in a message box and on stderr, naming the folder and the reason, and
// ends with a failing exit code before it does anything else.
#include "installation.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

class WorkFolder : public ::testing::Test, public kova_test::Installation {
protected:
    WorkFolder() : Installation("work_folder_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())) {}
};

TEST_F(WorkFolder, AFolderThatCannotBeMadeIsReportedAndEndsTheProgram)
{
    // A plain file where a folder of the path should be: no user, root
    // included, can make the folder.
    std::ofstream(root / "plain") << "x";
    const std::string folder = (root / "plain" / "kova").string();
    env = "KOVA_HOME='" + folder + "'";
    for (const char* program : {"kovatgui", "kova", "kovatest"}) {
        SCOPED_TRACE(program);
        this->program(program);
        EXPECT_EQ(run(program, "answer OK\n"), 73) << trace;
        EXPECT_NE(stderr_text().find(folder + ": cannot create the folder: Not a directory"), std::string::npos)
            << stderr_text();
        EXPECT_TRUE(has("[" + std::string(program) + "] msgbox \"KOVA\" \"作業フォルダが使えないため、終了します。\n" + folder +
                        ": cannot create the folder: Not a directory"))
            << trace;
        EXPECT_FALSE(has("start-wait")) << trace;
    }
}

}  // namespace
