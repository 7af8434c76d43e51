/*
 * Checks that the package's files and a few desktop programs can be found, and prints the outcome
 * on a text console. fill_table builds one table from the two name lists, check_entries looks up
 * and counts its entries, and print_summary reports from those counts. leave then waits for a key
 * and either starts the menu or ends. The steps share state and must run in that order, because
 * the summary needs the counts and leave reads the first entry.
 */
#include "kovachek.h"

#include "files.h"
#include "forms.h"
#include "programs.h"
#include "text.h"

#include <cstdlib>
#include <filesystem>

namespace kovachek {

State state;

namespace {

// The package's files in the order they are listed. The programs that the
// package does not deliver (kovacano, kovacorr, kovalife, kovanonp, kovanorm)
// are not listed: a complete installation is reported complete.
const char* const kFiles[] = {
    "kova.exe",     "kovaancv.exe", "kovacalc.exe", "kovacase.exe", "kovacate.exe", "kovacomp.exe",
    "kovadata.exe", "kovadatc.exe", "kovadisc.exe", "kovadrum.wav", "kovaedit.exe", "kovafact.exe",
    "kovaglas.wav", "kovagood.wav", "kovagotm.wav", "kovachek.exe", "kovahelp.pdf", "kovahint.exe",
    "kovajobs.exe", "kovamltc.exe", "kovamlth.exe", "kovatevi.dll", "kovanmlf.exe", "kovapair.exe",
    "kovapart.exe", "kovaprof.exe", "kovarank.exe", "kovarocc.exe", "kovasexi.dll", "kovasimp.exe",
    "kovaspec.exe", "kovapask.dll", "kovastrg.exe", "kovasuut.exe", "kovatako.exe", "kovatcro.exe",
    "kovatest.exe", "kovaview.kmp", "kovavill.dll", "kovawait.kmp", "kovawait.kvb", "kovawelc.wav",
    "kovarulo.exe", "kova_dll.dll", "kovahyou.pdf", "kovachis.pdf", "kovastat.exe", "kovajmap.kmp",
    "kovamove.exe", "kovaweib.exe", "kovaakim.dll", "kovavill.kmp", "kovadore.exe", "kovabrek.kmp",
    "kovatran.exe", "kovawaic.kvb", "kovawaik.kvb", "kovafigu.exe", "kovahock.exe", "kovaprin.exe",
    "kovachok.kvb", "kovaautu.kmp", "kovasumm.kmp", "kovaspri.kmp", "kovaword.exe", "kovaprin.kvb"};

// The desktop programs that the package starts, by the role they play and
// the name under which the programs start them.
struct Outside {
    // The role is what the list shows; started_as is what the search uses.
    const char* role;
    const char* started_as;
};
const Outside kOutside[] = {
    {"PDF viewer", "AcroRd32.exe"}, {"text viewer", "Write.exe"}, {"image viewer", "mspaint.exe"}};

// Also the last name in kFiles. It is the one entry that the check tries to create when it is
// absent.
const char* const kPrinterFolderFile = "kovaprin.kvb";
const std::string kIndent(9, ' ');
constexpr int kNameWidth = 37;

kova::Form& console() { return kova::form("MAINFORM"); }

void say(const std::string& text = {}) { console().print_line(text); }

// One index runs over both lists in the order fill_table uses: 0 to 65 are the 66 files, 66 to 68
// the desktop programs, so 67 is the text viewer. A name added to kFiles shifts the rest by
// itself, but the two orders must stay alike.
bool found(size_t i)
{
    if (i >= std::size(kFiles)) return !kova::program_path(kOutside[i - std::size(kFiles)].started_as).empty();
    return kova::file_exists(kFiles[i]);
}

void fill_table()
{
    // Starting from a fresh State also sets both counts to zero.
    state = State{};
    for (const char* file : kFiles)
        state.table.push_back({std::filesystem::path(kova::native_path(file)).filename().string(), false, false});
    for (const Outside& o : kOutside) state.table.push_back({o.role, false, true});
}

}  // namespace

bool create_printer_folder()
{
    const char* home = std::getenv("HOME");
    std::string folder = home && *home ? home : "";
    // HOME "/home/u" becomes "/home/u/"; an unset or empty HOME becomes "/".
    if (folder.empty() || folder.back() != '/') folder += '/';
    try {
        kova::write_file_bytes_replacing(kPrinterFolderFile, kova::to_sjis(folder) + "\r\n");
    } catch (const std::exception&) {
        // A failed write is no fault of the whole check: the entry just stays missing and the
        // listing goes on.
        return false;
    }
    return true;
}

void check_installation()
{
    fill_table();
    kova::Form& f = console();
    f.show();
    f.color(7, 0);
    f.cls(0);
    say("c:\\KOVA> Check of KOVA programs");
    check_entries();
    say();
    print_summary();
    leave();
}

void check_entries()
{
    for (size_t i = 0; i < state.table.size(); ++i) {
        Entry& e = state.table[i];
        // The name is printed without a line end before the lookup; say completes the line with
        // the result.
        console().print(kIndent + kova::sjis_fit(e.name, kNameWidth));
        e.missing = !found(i);
        // The outside test must stand before kFiles[i], because the index of a desktop program
        // lies past the end of that array.
        if (e.missing && !e.outside && std::string(kFiles[i]) == kPrinterFolderFile)
            e.missing = !create_printer_folder();
        // Counted after the attempt to create the file, so a file just made is reported as
        // present.
        if (e.missing) ++state.missing_count;
        say(e.missing ? "not be installed in the holder" : "present");
    }
}

void print_summary()
{
    if (state.missing_count != 0) {
        say("c:\\KOVA> Some of KOVA programs are not installed.");
        for (const Entry& e : state.table) {
            // Desktop programs are passed over here but are included in missing_count.
            if (e.outside || !e.missing) continue;
            say(kIndent + e.name);
            ++state.listed_count;
        }
        say();
        // The counts differ exactly when a desktop program is missing: 3 missing with 2 files
        // listed leaves one for the second list.
        if (state.listed_count != state.missing_count) {
            say("c:\\KOVA> Desktop programs are not installed.");
            for (const Entry& e : state.table)
                if (e.outside && e.missing) say(kIndent + e.name);
            say();
        }
    }
    say("c:\\KOVA> The check of KOVA programs has just been finished.");
    if (state.missing_count == 0) {
        say(kIndent + "All the KOVA programs have been installed.");
    } else {
        say(kIndent + "The upper programs are not installed.");
        say(kIndent + "Some trouble may occur in performing the analysis....");
    }
}

void leave()
{
    say();
    console().print("c:\\KOVA> Hit any key .....");
    // inkey returns an empty string while no key is waiting, so this polls until one arrives.
    while (kova::inkey().empty()) {
    }
    // Started by the splash, the console ends: the program menu that waits
    // for the splash goes on.
    bool menu_found = !state.table[0].missing;  // the first entry is kova.exe
    // The menu is started only if the check found kova.exe; otherwise the console just closes.
    if (kova::command_text() != "kovastat" && menu_found) kova::chain_program("kova.exe");
    console().hide();
    kova::end_program_now();
}

}  // namespace kovachek
