// The frame's one dispatcher loop and its one error handler. A step never
// returns: it ends by transferring to the next step, which unwinds to the
// loop; a run-time error unwinds to the loop too, which goes on at the error
// exit in force.
#include "frame.h"

#include "forms.h"
#include "kovavill.h"
#include "runtime_error.h"
#include "text.h"
#include "trace.h"

#include <exception>

namespace frame {

State state;

namespace {

const Settings* the_settings = nullptr;
const Hooks* the_hooks = nullptr;
// Set when an error reached the error exit; a second error before an exit is
// set again (the main screen sets its own anew) ends the program at once
// instead of going round again.
bool in_error_exit = false;

// Thrown by transfer; caught only by the dispatcher loop.
struct Transfer {
    Step step;
};

void entry_step()
{
    // The package label; an error here ends the program silently.
    char label[9] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    kovavill::labl(9, label);
    state.program_label = kova::from_sjis(std::string(label, 9));
    start_up();
    show_main_form();
}

bool printer_failed(const std::exception& e)
{
    auto* error = dynamic_cast<const kova::RunTimeError*>(&e);
    return error && error->number() == kova::kPrinterError && settings().document_name;
}

}  // namespace

const Settings& settings() { return *the_settings; }
const Hooks& hooks() { return *the_hooks; }
kova::Form& main_form() { return kova::form("MAINFORM"); }

void transfer(Step step) { throw Transfer{step}; }

void set_error_exit(Step exit)
{
    state.error_exit = exit;
    in_error_exit = false;
}

void run_steps(Step first)
{
    Step next = first;
    for (;;) {
        try {
            next();
            // A step that comes back has nowhere to go: treat it as an error.
            kova::raise_error(kova::kIllegalFunctionCall, "a step returned");
        } catch (const Transfer& t) {
            next = t.step;
        } catch (const std::exception& e) {
            if (kova::tracing()) kova::trace_line(std::string("run-time error: ") + e.what());
            next = (state.error_exit == nullptr || in_error_exit) ? end_now : state.error_exit;
            // A failure of the printer goes to the printer's exit; any other
            // error to the exit in force, printing or not.
            if (!in_error_exit && printer_failed(e)) next = on_printer_error;
            in_error_exit = true;
        }
    }
}

void program_entry(const Settings& settings, const Hooks& hooks)
{
    the_settings = &settings;
    the_hooks = &hooks;
    kova::set_palette(settings.palette);
    set_error_exit(end_now);
    run_steps(entry_step);
    end_now();
}

void close_open_files()
{
    if (hooks().close_files) hooks().close_files();
}

}  // namespace frame
