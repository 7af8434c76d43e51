/*
 * Turns a failed read of a data file, or a run-time error number, into the Japanese text shown to
 * the user. The functions build and return strings and display nothing; the reason from
 * read_failure_reason can be passed to read_failure_text, which puts it under the file's path.
 */
#include "read_failure.h"

#include "file_text.h"

#include "number_text.h"
#include "runtime_error.h"

#include <cstdio>

namespace kova::data {

std::string read_failure_reason(const DataFileResult& result)
{
    // A folder, a pipe or a broken link where the file should be.
    if (result.error == DataFileError::unreadable || result.error == DataFileError::values_missing)
        if (std::string what = not_a_file_reason(result.path); !what.empty()) return what;
    // Reached for unreadable and values_missing too, when not_a_file_reason gave an empty text.
    // What the fields of `result` mean depends on the error, so each case reads those that belong
    // to it.
    switch (result.error) {
    case DataFileError::unreadable:
        return "ファイルを読み取れません (" + error_text(result.run_time_error) + ")";
    case DataFileError::count_not_a_number: return "変数の数またはサンプル数が数値ではありません";
    case DataFileError::count_out_of_range: return "変数の数は1～999、サンプル数は1～32000でなければなりません";
    case DataFileError::values_missing: return "数値ファイル (.txt) がありません";
    case DataFileError::values_short: return "数値ファイルの数値が不足しています";
    case DataFileError::values_not_a_number:
        return "数値ファイルの" + std::to_string(result.line) + "行目が数値ではありません (" + result.text + ")";
    case DataFileError::values_too_large:
        return "数値ファイルの" + std::to_string(result.line) + "行目に扱えない大きさの数値があります (" + result.text + ")";
    case DataFileError::values_too_many:
        return "数値ファイルの数値が多すぎます (変数の数×サンプル数 " + std::to_string(result.expected) + " 個に対して " +
               std::to_string(result.found) + " 個)";
    case DataFileError::csv_name_not_csv: return "ファイル名が .csv で終わっていません";
    case DataFileError::not_a_data_file: return "データファイル (.doc) でもカンマ区切りファイル (.csv) でもありません";
    case DataFileError::empty_names_row: return "変数名の行が空です";
    case DataFileError::empty_second_line: return "２行目（最初のデータ行）が空です";
    case DataFileError::too_many_fields: return "1000を超える項目を持つ行があります";
    case DataFileError::too_many_samples: return "サンプル数が32000を超えています";
    case DataFileError::too_many_variables: return "変数の数が999を超えています";
    case DataFileError::no_data: return "有効なデータがありません";
    case DataFileError::value_out_of_range:
        return std::to_string(result.line) + "行" + std::to_string(result.column) + "列の「" + result.text +
               "」は扱えない大きさの数値です";
    case DataFileError::name_control_character: {
        // For this error `line` carries the character's code and `column` the position of the
        // variable name: a code of 9 in the second name gives "0x09" and "2番目".
        char code[8];
        std::snprintf(code, sizeof code, "0x%02X", static_cast<unsigned>(result.line));
        return std::to_string(result.column) + "番目の変数名に制御文字 (" + code + ") が含まれています";
    }
    // An error without a text of its own above still gets a message, from describe.
    default: return describe(result.error);
    }
}

std::string read_failure_text(const std::string& path, const std::string& reason)
{
    return "データファイルを読み込めません\n" + path + "\n" + reason;
}

std::string run_time_error_text(int number)
{
    // The number passes through a float, which holds whole numbers exactly up to 16777216.
    return "エラーが発生しました (" + number_digits(static_cast<float>(number)) + ": " + error_text(number) + ")";
}

}  // namespace kova::data
