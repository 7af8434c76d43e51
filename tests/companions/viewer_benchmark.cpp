// How long the result viewer takes to show a long result text (5 MB, 100000
// lines of Japanese text) until its first wait for input, and to print it
// into a PDF file, run headless under a script:
// build/tests/viewer_benchmark [runs].
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// 100000 lines of 48 Shift-JIS bytes and CR LF (5 000 000 bytes): kanji,
// half-width katakana, digits and blanks.
std::string long_result_text()
{
    const std::string kekka = "\x8C\x8B\x89\xCA", kana = "\xB9\xAF\xB6", keisu = "\x8C\x57\x90\x94";
    std::string s;
    s.reserve(5'100'000);
    char digits[32];
    for (int i = 1; i <= 100000; ++i) {
        std::snprintf(digits, sizeof digits, "%6d  b = %12.5f", i, i * 0.001234);
        s += kekka + kana + " " + keisu + digits + std::string(12, ' ') + "\r\n";
    }
    return s;
}

double run_viewer(const fs::path& dir, const std::string& script)
{
    std::ofstream(dir / "script.txt") << script;
    fs::remove(dir / "script.txt.pos");
    std::string cmd = "cd '" + dir.string() + "' && env KOVA_HOME='" + dir.string() + "' KOVA_INPUT='" +
                      (dir / "script.txt").string() + "' KOVA_PRINT_TO='" + (dir / "printed.pdf").string() +
                      "' QT_QPA_PLATFORM=offscreen '" + KOVA_INSTALL_DIR + "/kovaprin'";
    auto t0 = std::chrono::steady_clock::now();
    if (std::system(cmd.c_str()) != 0) std::fprintf(stderr, "the viewer failed\n");
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

int main(int argc, char** argv)
{
    int runs = argc > 1 ? std::atoi(argv[1]) : 3;
    fs::path dir = fs::temp_directory_path() / ("kova_viewer_bench_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string text = long_result_text();
    double show = 1e18, print = 1e18;
    for (int i = 0; i < runs; ++i) {
        std::ofstream(dir / "kovatemp.tmp", std::ios::binary) << text;
        show = std::min(show, run_viewer(dir, "menu MENU1\n"));
        print = std::min(print, run_viewer(dir, "menu MENU5\nprint OK\nmenu MENU1\n"));
    }
    std::printf("%zu bytes: start to the shown text and end %.0f ms; with the print of %d pages %.0f ms (best of %d)\n",
                text.size(), show, (100000 + 76) / 77, print, runs);
    std::printf("PDF: %ju bytes\n", static_cast<uintmax_t>(fs::file_size(dir / "printed.pdf")));
    fs::remove_all(dir);
    return 0;
}
