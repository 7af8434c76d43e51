#include "move_column.h"

#include "files.h"
#include "kovasexi.h"
#include "number_text.h"
#include "programs.h"
#include "runtime_error.h"

namespace kova::data {

namespace {

constexpr const char* kExchangeFile = "kovastop.tmp";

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

bool move_column(kova::Form& form, int16_t samples, int16_t variable, float* column)
{
    bool read_back = false;
    try {
        kova::delete_if_exists(kExchangeFile);
        if (kova::file_exists("kovamove.exe")) {
            form.set_pointer(kova::Pointer::Hourglass);
            // A column that cannot be written whole is not handed over: the
            // mover would read a part of it as the whole.
            if (int e = kovasexi::foup_checked(1, samples, column, kExchangeFile)) kova::raise_error(e);
            form.set_pointer(kova::Pointer::Normal);
            kova::start_program("kovamove.exe", move_command_line(samples, variable), kova::kNormal, true);
        }
        form.set_pointer(kova::Pointer::Hourglass);
        if (kova::file_exists(kExchangeFile)) {
            int16_t err = 0;
            kovasexi::finp(1, samples, column, err, kExchangeFile);
            read_back = true;
        }
    } catch (const kova::RunTimeError&) {
        // The start or the exchange file failed: the column stays as the
        // values read so far left it, and the caller's sheet comes back.
    }
    delete_exchange_file();
    form.set_pointer(kova::Pointer::Normal);
    return read_back;
}

}  // namespace kova::data
