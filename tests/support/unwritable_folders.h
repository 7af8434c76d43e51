// Folders that a save cannot write into, each with the reason that the
// failure message names: a missing folder ("nowhere") and, unless the tests
// run as root (who may write every folder), a folder without write
// permission ("ro"), made under `home` for the life of this object.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace kova_test {

class UnwritableFolders {
public:
    explicit UnwritableFolders(std::filesystem::path home) : ro_(std::move(home) / "ro")
    {
        cases.push_back({"nowhere", "保存先のフォルダがありません"});
        if (::geteuid() == 0) return;
        std::filesystem::create_directories(ro_);
        std::filesystem::permissions(ro_, std::filesystem::perms(0555));
        cases.push_back({"ro", "フォルダに書き込む権限がありません"});
    }
    ~UnwritableFolders()
    {
        std::error_code ignored;
        if (cases.size() > 1) std::filesystem::permissions(ro_, std::filesystem::perms(0755), ignored);
    }
    UnwritableFolders(const UnwritableFolders&) = delete;
    UnwritableFolders& operator=(const UnwritableFolders&) = delete;

    // The folder's name under home and the reason.
    std::vector<std::pair<std::string, std::string>> cases;

private:
    std::filesystem::path ro_;
};

}  // namespace kova_test
