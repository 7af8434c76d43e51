#include "move_column.h"

#include "files.h"
#include "kovasexi.h"
#include "number_text.h"
#include "programs.h"
#include "runtime_error.h"
#include "work_files.h"

#include <algorithm>
#include <vector>

namespace kova::data {

namespace {

constexpr const char* kExchangeFile = kova::work::kMovedColumn;

void delete_exchange_file()
{
    try {
        kova::delete_if_exists(kExchangeFile);
    } catch (const kova::RunTimeError&) {
    }
}

}  // namespace

std::string move_command_line(int16_t samples, int16_t variable)
{
    return kova::text_form(static_cast<int>(samples)) + "=" + kova::text_form(static_cast<int>(variable));
}

MoveResult move_column(kova::Form& form, int16_t samples, int16_t variable, float* column)
{
    MoveResult result = MoveResult::unchanged;
    try {
        kova::delete_if_exists(kExchangeFile);
        if (kova::file_exists("kovamove.exe")) {
            form.set_pointer(kova::Pointer::Hourglass);
            // A column that cannot be written whole is not handed over: the
            // mover would read a part of it as the whole.
            if (int e = kovasexi::foup_checked(1, samples, column, kExchangeFile)) kova::raise_error(e);
            form.set_pointer(kova::Pointer::Normal);
            // Display code 5: a normal window.
            kova::start_program("kovamove.exe", move_command_line(samples, variable), 5, true);
        }
        form.set_pointer(kova::Pointer::Hourglass);
        if (kova::file_exists(kExchangeFile)) {
            // Read aside first: a short file must not leave the column half
            // new, half old.
            std::vector<float> values(static_cast<size_t>(samples) + 1);
            int16_t err = 0;
            kovasexi::finp(1, samples, values.data(), err, kExchangeFile);
            result = MoveResult::refused;
            if (err == 0) {
                std::copy(values.begin() + 1, values.end(), column + 1);
                result = MoveResult::read_back;
            }
        }
    } catch (const kova::RunTimeError&) {
        // The start or the exchange file failed: the column stays as it
        // was, and the caller's sheet comes back.
    }
    delete_exchange_file();
    form.set_pointer(kova::Pointer::Normal);
    return result;
}

}  // namespace kova::data
