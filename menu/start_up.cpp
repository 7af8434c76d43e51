// Start-up of the program menu: stale work files, the required installation
// files, the wait picture by the hour, the menu bar's check marks from the
// setting files, the main item texts, and the difference between a first
// start (splash and welcome sound) and a return from another program.
#include "menu.h"

#include "clock.h"
#include "files.h"
#include "forms.h"
#include "kovavill.h"
#include "programs.h"
#include "runtime_error.h"
#include "text.h"
#include "work_files.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>
#include <vector>

namespace menu {

State state;

kova::Form& main_form() { return kova::form("MAINFORM"); }

namespace {

void require(const char* file)
{
    if (!kova::file_exists(file)) installation_fallback();
}

void restore_clipboard_watch(kova::Form& f)
{
    bool off = kova::file_exists(kova::work::kClipboardMark) || kova::file_exists(kova::work::kPrinterText);
    f.set_menu_checked("CLIP1", !off);
    f.set_menu_checked("CLIP2", off);
    state.clipboard_watch = off ? 2 : 1;
}

void restore_data_control(kova::Form& f)
{
    if (!kova::file_exists(kova::work::kPrinterSettings)) {
        f.set_menu_checked("DC1", false);
        return;
    }
    std::vector<std::string> s = read_fields(kova::work::kPrinterSettings, 5);
    state.printer_location = s[0];
    state.font_name = s[1];
    state.font_size = s[2];
    state.lines_per_page = s[3];
    state.data_control = s[4];
    f.set_menu_checked(state.data_control == "1" ? "DC2" : "DC1", false);
}

// Only the package's own viewer is ever started from kovasoft.prn; any other
// content counts as no choice.
void restore_viewer(kova::Form& f)
{
    std::string chosen;
    if (kova::file_exists(kova::work::kViewerSettings)) chosen = read_fields(kova::work::kViewerSettings, 1)[0];
    for (char& c : chosen) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    bool own = chosen == "kovaprin.exe";
    state.viewer = own ? "kovaprin.exe" : "Write.exe";
    f.set_menu_checked("WR3", own);
    f.set_menu_checked("WR2", !own);
}

void load_item_texts()
{
    for (int16_t i = 1; i <= 16; ++i) {
        char text[16];
        std::fill(std::begin(text), std::end(text), ' ');
        kovavill::kvb4(i, 16, text);
        state.items[i] = kova::from_sjis(std::string(text, 16));
    }
}

}  // namespace

std::vector<std::string> read_fields(const std::string& file, int count)
{
    std::vector<std::string> fields(static_cast<size_t>(count));
    kova::TextFile in(file, kova::FileMode::Input);
    for (auto& f : fields) {
        if (in.eof()) break;
        f = in.read_field();
    }
    return fields;
}

kova::Answer message(const std::string& text, kova::Buttons buttons, kova::Icon icon)
{
    return kova::message_box(text, buttons, icon, state.label);
}

void installation_fallback()
{
    if (kova::file_exists("kovachek.exe")) kova::chain_program("kovachek.exe");
    kova::end_program_now();
}

void delete_working_copy()
{
    kova::delete_if_exists(kova::work::kWorkingValues);
    kova::delete_if_exists(kova::work::kWorkingHeader);
}

void menu_start_up()
{
    kova::delete_if_exists(kova::work::kSummaryText);
    kova::delete_if_exists(kova::work::kAdjustedValues);
    require("kovavill.dll");

    char label[9] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    kovavill::labl(9, label);
    state.label = kova::from_sjis(std::string(label, 9));
    kova::Form& f = main_form();
    f.set_caption(state.label);

    state.hour = static_cast<int16_t>(kova::clock_hour());
    state.wait_picture = "kovawait.kvb";
    require("kovawaik.kvb");
    require("kovawaic.kvb");
    require("kovachok.kvb");
    // The menu's own hours: morning up to 11, midday 12 to 15.
    if (state.hour > 18)
        state.wait_picture = "kovawaik.kvb";
    else if (state.hour <= 11)
        state.wait_picture = "kovawaic.kvb";
    else if (state.hour <= 15)
        state.wait_picture = "kovachok.kvb";
    kova::delete_if_exists(kova::work::kTaskValues);
    kova::delete_if_exists(kova::work::kListPrintBuffer);
    kova::delete_if_exists(kova::work::kGraphPicture);

    state.codes = PendingCodes{};
    require("kovaglas.wav");
    f.set_menu_enabled("WR0", true);
    f.set_menu_enabled("TFP", true);
    for (int i = 1; i <= 8; ++i) f.control("RADIO" + std::to_string(i)).set_visible(false);
    kova::delete_if_exists(kova::work::kMovedColumn);
    require(state.wait_picture.c_str());
    require("kovawait.kmp");
    f.set_menu_enabled("CRP", false);

    restore_clipboard_watch(f);
    restore_data_control(f);
    load_item_texts();
    restore_viewer(f);
    state.working_copy = kova::file_exists(kova::work::kWorkingValues) && kova::file_exists(kova::work::kWorkingHeader) ? 1 : 0;
    require("kovadrum.wav");
    bind_menu_bar();

    if (kova::file_exists(kova::work::kProgramCode)) {
        // Back from another program of the package.
        kova::delete_file(kova::work::kProgramCode);
    } else {
        require("kovastat.exe");
        kova::start_program("kovastat.exe", "", 5, true);
        require("kovawelc.wav");
        try {
            kova::play_sound("kovawelc.wav");
            f.show();
        } catch (const kova::RunTimeError&) {
            // A sound that cannot be played does not stop the start.
        }
    }
    check_result_text();
    main_screen();
}

void check_result_text()
{
    state.show_counter = 0;
    state.result_flag = 0;
    state.data_marker = 0;
    if (!kova::file_exists(kova::work::kResultText)) return;
    int lines = 0;
    {
        kova::TextFile in(kova::work::kResultText, kova::FileMode::Input);
        for (; lines < 6 && !in.eof(); ++lines) in.read_line();
    }
    // A result text of fewer than six lines holds no result.
    if (lines < 6) kova::delete_file(kova::work::kResultText);
    if (kova::file_exists(kova::work::kResultText)) {
        state.result_flag = 1;
        main_form().set_menu_enabled("WR1", true);
    }
}

}  // namespace menu
