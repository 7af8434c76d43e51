// Merging the data set on the sheet (the first data set) with a second one
// loaded through the ordinary data input: more variables, more samples, or
// by ID numbers (merge_by_id.cpp). The first data set travels in the
// working copy; every refusal returns to it, and after a merge the working
// copy still holds it, so "一時fileの読込" undoes the merge.
#include "kovadata.h"

#include "data_set_files.h"
#include "files.h"
#include "forms.h"
#include "kovasexi.h"
#include "kovatevi.h"
#include "number_text.h"
#include "runtime_error.h"
#include "statistics_window.h"
#include "work_files.h"

#include <new>
#include <string>
#include <utility>

namespace kovadata {

namespace {

namespace data = kova::data;

kova::Form& main_form() { return kova::form("MAINFORM"); }

// The first data set's name, file and kind come back with it: a later
// overwrite save writes to the first data set's file.
void take_first_name()
{
    state.data_base_name = state.first.base_name;
    state.data.path = state.first.path;
    state.loaded_from_csv = state.first.loaded_from_csv;
}

}  // namespace

Step show_merged_data_set(data::DataSet& buffer)
{
    // The merged matrix is taken over as it is: a copy would need a second
    // matrix of up to 128 MB at the package's limit.
    state.data = std::move(buffer);
    buffer = data::DataSet{};
    take_first_name();
    main_form().set_pointer(kova::Pointer::Normal);
    main_form().color(0, 14);
    main_form().cls();
    state.names_check = 0;
    state.sheet_shown = 1;
    return Step::Sheet;
}

Step refuse_merge(const std::string& text, kova::Icon icon)
{
    main_form().set_pointer(kova::Pointer::Normal);
    message(text, kova::Buttons::Ok, icon);
    return return_to_first_data_set();
}

namespace {

// Mode 1: the second data set's variables to the right of the first's.
Step merge_variables(data::DataSet& second)
{
    const int16_t v1 = state.first.variables, n1 = state.first.samples;
    if (second.samples != n1 || v1 + second.variables > data::kMaxVariables)
        return refuse_merge("サンプル数が異なっているため、合成できませんでした", kova::Icon::Stop);
    data::DataSet buffer;
    buffer.variables = static_cast<int16_t>(v1 + second.variables);
    buffer.samples = n1;
    buffer.allocate(-999.0f);
    buffer.names.resize(static_cast<size_t>(buffer.variables));
    for (int j = 1; j <= second.variables; ++j) {
        buffer.names[static_cast<size_t>(v1 + j - 1)] = second.names[static_cast<size_t>(j - 1)];
        kovasexi::move(n1, second.column(j), buffer.column(v1 + j));
    }
    second = data::DataSet{};
    read_working_copy();
    kovatevi::aki2(n1, v1, state.data.matrix(), buffer.matrix());
    for (int j = 1; j <= v1; ++j) buffer.names[static_cast<size_t>(j - 1)] = state.data.names[static_cast<size_t>(j - 1)];
    return show_merged_data_set(buffer);
}

// Mode 2: the second data set's samples below the first's.
Step merge_samples(data::DataSet& second)
{
    const int16_t v1 = state.first.variables, n1 = state.first.samples;
    if (second.variables != v1 || n1 + second.samples > data::kMaxSamples)
        return refuse_merge("変数の数が異なっているため、合成できませんでした", kova::Icon::Information);
    data::DataSet buffer;
    buffer.variables = v1;
    buffer.samples = static_cast<int16_t>(n1 + second.samples);
    buffer.allocate(-999.0f);
    for (int j = 1; j <= v1; ++j) kovasexi::move(second.samples, second.column(j), buffer.column(j) + n1);
    second = data::DataSet{};
    read_working_copy();
    for (int j = 1; j <= v1; ++j) kovasexi::move(n1, state.data.column(j), buffer.column(j));
    buffer.names = std::move(state.data.names);
    return show_merged_data_set(buffer);
}

}  // namespace

Step start_merge(int16_t mode)
{
    kova::Form& f = main_form();
    f.set_pointer(kova::Pointer::Hourglass);
    data::close_statistics_window();
    disable_sheet_menus();
    state.first.base_name = state.data_base_name;
    state.first.path = state.data.path;
    state.first.loaded_from_csv = state.loaded_from_csv;
    stop_mouse_traps();
    // Without its working copy the first data set could not come back: the
    // merge does not start.
    if (!data::write_working_copy(state.data).ok()) {
        f.set_pointer(kova::Pointer::Normal);
        message("作業用の一時ファイル (kvtempo.doc, kvtempo.txt) を書き込めないため、合成できません",
                kova::Buttons::Ok, kova::Icon::Stop);
        return Step::Sheet;
    }
    state.merge_mode = mode;
    state.first.variables = state.data.variables;
    state.first.samples = state.data.samples;
    state.data = data::DataSet{};
    f.cls();
    f.set_pointer(kova::Pointer::Normal);
    return Step::DataInput;
}

Step merge_data_files()
{
    const int16_t mode = state.merge_mode;
    state.merge_mode = 0;
    data::DataSet second = std::move(state.data);
    state.data = data::DataSet{};
    // A run-time error (a library that cannot be reached, memory) is shown,
    // and the first data set comes back as every refusal brings it back.
    int number = 0;
    try {
        switch (mode) {
        case 1: return merge_variables(second);
        case 2: return merge_samples(second);
        default: return merge_by_id(mode, second);
        }
    } catch (const kova::RunTimeError& e) {
        number = e.number();
    } catch (const std::bad_alloc&) {
        number = kova::kOutOfMemory;
    }
    return refuse_merge("エラーが発生したため、合成できませんでした (" + kova::number_digits(static_cast<float>(number)) +
                      ": " + kova::error_text(number) + ")",
                  kova::Icon::Stop);
}

Step return_to_first_data_set()
{
    state.data = data::DataSet{};
    take_first_name();
    // A clipboard table taken as the second data set leaves no names to
    // enter on the first.
    state.clipboard_origin = 0;
    if (!kova::file_exists(kova::work::kWorkingHeader) || !kova::file_exists(kova::work::kWorkingValues)) stop_on_system_error();
    return reload_working_copy();
}

}  // namespace kovadata
