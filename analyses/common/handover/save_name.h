// The names of a data set saved by an analysis program: the header file
// (.doc), its values file (.txt) and the CSV file the converter makes of
// them; the refusal of the analysed data set's own files and the question
// before files of those names are replaced.
#pragma once

#include <string>
#include <vector>

namespace analyses {

struct SaveNames {
    std::string header;  // the chosen name with ".doc"
    std::string values;  // the same base with ".txt"
    std::string csv;     // the same base with ".csv"
};

// Only the file name counts: a name ending in ".doc" (any case) stays,
// another extension is replaced by ".doc", a name without one gets ".doc".
SaveNames save_names(const std::string& chosen);

// The same rule for one file of extension `ext` (".csv").
std::string name_with_extension(const std::string& chosen, const std::string& ext);

// True when none of the files exists, or when the user agrees to replace
// those that do ("次のファイルは既に存在します。置き換えますか ?" with their
// names); nothing is removed here.
bool may_replace(const std::vector<std::string>& paths, const std::string& caption);

enum class SaveCheck { Write, OwnDataSet, Declined };

// OwnDataSet when the header or values file is the analysed data set's own
// (data_path + ".doc" or ".txt"; the caller refuses it with
// refuse_own_data_set and asks again). Otherwise, when any of the three
// files exists, the user is asked whether to replace them: No gives
// Declined; Yes gives Write. Nothing is touched here: the save replaces the
// old files only once the new CSV file is complete (converted_save.h).
SaveCheck check_save_names(const SaveNames& names, const std::string& data_path, const std::string& caption);

// The message that the analysed data set cannot be saved over.
void refuse_own_data_set(const std::string& caption);

}  // namespace analyses
