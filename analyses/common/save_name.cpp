#include "save_name.h"

#include "dialogs.h"
#include "files.h"

#include <cctype>
#include <filesystem>
#include <system_error>

namespace analyses {

namespace {

bool is_doc(const std::string& ext)
{
    if (ext.size() != 4) return false;
    std::string lower;
    for (char c : ext) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == ".doc";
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

SaveNames save_names(const std::string& chosen)
{
    const size_t slash = chosen.find_last_of('/');
    const size_t name_start = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = chosen.find_last_of('.');
    std::string base = chosen;
    std::string header = chosen + ".doc";
    if (dot != std::string::npos && dot > name_start) {
        base = chosen.substr(0, dot);
        header = is_doc(chosen.substr(dot)) ? chosen : base + ".doc";
    }
    return {header, base + ".txt", base + ".csv"};
}

SaveCheck check_save_names(const SaveNames& names, const std::string& data_path, const std::string& caption)
{
    for (const std::string& own : {data_path + ".doc", data_path + ".txt", data_path + ".DOC"})
        if (same_file(names.header, own) || same_file(names.values, own)) return SaveCheck::OwnDataSet;
    std::string existing;
    for (const std::string* n : {&names.header, &names.values, &names.csv})
        if (kova::file_exists(*n)) existing += "\n" + *n;
    if (existing.empty()) return SaveCheck::Write;
    const kova::Answer a = kova::message_box("次のファイルは既に存在します。置き換えますか ?" + existing,
                                             kova::Buttons::YesNo, kova::Icon::Question, caption);
    if (a != kova::Answer::Yes) return SaveCheck::Declined;
    kova::delete_if_exists(names.csv);
    return SaveCheck::Write;
}

void refuse_own_data_set(const std::string& caption)
{
    kova::message_box("解析中のデータファイルと同じ名前では保存できません", kova::Buttons::Ok, kova::Icon::Exclamation,
                      caption);
}

}  // namespace analyses
