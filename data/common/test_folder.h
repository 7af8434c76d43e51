// A temporary work folder for the tests of data/common: the tests run in
// it (the working copy has fixed names in the work folder), with helpers to
// put and get bytes and to run a write in a child process whose files may
// not grow beyond a few bytes.
#pragma once

#include "data_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace kova_test {

namespace fs = std::filesystem;

class TestFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        old_ = fs::current_path();
        std::string tmpl = (fs::temp_directory_path() / "kova_data_test.XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        fs::current_path(dir_);
    }
    void TearDown() override
    {
        fs::current_path(old_);
        fs::remove_all(dir_);
    }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    void put(const std::string& name, const std::string& bytes) const
    {
        fs::create_directories(fs::path(path(name)).parent_path());
        std::ofstream(path(name), std::ios::binary) << bytes;
    }
    std::string get(const std::string& name) const
    {
        std::ifstream in(path(name), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The names in the folder, sorted: no temporary file may stay behind.
    std::vector<std::string> files() const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Runs `write` in a child whose files may not grow beyond `limit` bytes
    // (SIGXFSZ ignored, so a write fails with EFBIG, as root too); true when
    // the write reported write_failed.
    static bool fails_when_files_are_limited(const std::function<kova::data::DataFileResult()>& write,
                                             rlim_t limit = 40)
    {
        pid_t pid = ::fork();
        if (pid == 0) {
            ::signal(SIGXFSZ, SIG_IGN);
            struct rlimit lim;
            lim.rlim_cur = lim.rlim_max = limit;
            ::setrlimit(RLIMIT_FSIZE, &lim);
            kova::data::DataFileResult r = write();
            ::_exit(r.error == kova::data::DataFileError::write_failed ? 0 : 1);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    // A data set of the given names and values (variable after variable).
    static kova::data::DataSet data_set(std::vector<std::string> names, int samples, std::vector<float> values)
    {
        kova::data::DataSet d;
        d.variables = static_cast<int16_t>(names.size());
        d.samples = static_cast<int16_t>(samples);
        d.names = std::move(names);
        d.allocate(0.0f);
        for (size_t k = 0; k < values.size(); ++k)
            d.at(static_cast<int>(k) % samples + 1, static_cast<int>(k) / samples + 1) = values[k];
        return d;
    }

    fs::path old_, dir_;
};

}  // namespace kova_test
