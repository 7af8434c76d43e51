#include "save_name.h"

#include "dialogs.h"
#include "files.h"

#include <cctype>
#include <filesystem>
#include <system_error>

namespace analyses {

namespace {

std::string lower(const std::string& text)
{
    std::string out;
    for (char c : text) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Where the extension of the file name starts (npos when it has none).
size_t extension_start(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    const size_t name_start = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = path.find_last_of('.');
    return dot != std::string::npos && dot > name_start ? dot : std::string::npos;
}

// The same file, also through another spelling of its folder.
bool same_file(const std::string& a, const std::string& b)
{
    std::error_code e1, e2;
    const std::filesystem::path pa = std::filesystem::weakly_canonical(a, e1);
    const std::filesystem::path pb = std::filesystem::weakly_canonical(b, e2);
    if (e1 || e2) return a == b;
    return pa == pb;
}

}  // namespace

std::string name_with_extension(const std::string& chosen, const std::string& ext)
{
    const size_t dot = extension_start(chosen);
    if (dot == std::string::npos) return chosen + ext;
    if (lower(chosen.substr(dot)) == lower(ext)) return chosen;
    return chosen.substr(0, dot) + ext;
}

SaveNames save_names(const std::string& chosen)
{
    const std::string base = chosen.substr(0, extension_start(chosen));
    return {name_with_extension(chosen, ".doc"), base + ".txt", base + ".csv"};
}

bool may_replace(const std::vector<std::string>& paths, const std::string& caption)
{
    std::string existing;
    for (const std::string& p : paths)
        if (kova::file_exists(p)) existing += "\n" + p;
    if (existing.empty()) return true;
    return kova::message_box("次のファイルは既に存在します。置き換えますか ?" + existing, kova::Buttons::YesNo,
                             kova::Icon::Question, caption) == kova::Answer::Yes;
}

SaveCheck check_save_names(const SaveNames& names, const std::string& data_path, const std::string& caption)
{
    for (const std::string& own : {data_path + ".doc", data_path + ".txt", data_path + ".DOC"})
        if (same_file(names.header, own) || same_file(names.values, own)) return SaveCheck::OwnDataSet;
    if (!may_replace({names.header, names.values, names.csv}, caption)) return SaveCheck::Declined;
    return SaveCheck::Write;
}

void refuse_own_data_set(const std::string& caption)
{
    kova::message_box("解析中のデータファイルと同じ名前では保存できません", kova::Buttons::Ok, kova::Icon::Exclamation,
                      caption);
}

}  // namespace analyses
