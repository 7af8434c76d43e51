// The test installation folder of the companion programs: the programs
// built so far as copies, the routine libraries and installed files as
// links, and stand-ins for the programs not built yet, so that the splash
// and the console find a complete installation unless a test removes a file.
#pragma once

#include "installation.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <cctype>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace companions_test {

// Every program that the splash and the console look for, as installed here.
const char* const kPackagePrograms[] = {
    "kova",     "kovaancv", "kovacalc", "kovacase", "kovacate", "kovacomp", "kovadata", "kovadatc",
    "kovadisc", "kovaedit", "kovafact", "kovachek", "kovahint", "kovajobs", "kovamltc", "kovamlth",
    "kovanmlf", "kovapair", "kovapart", "kovaprof", "kovarank", "kovarocc", "kovasimp", "kovaspec",
    "kovastrg", "kovasuut", "kovatako", "kovatcro", "kovatest", "kovarulo", "kovastat", "kovamove",
    "kovaweib", "kovadore", "kovatran", "kovafigu", "kovahock", "kovaprin", "kovaword"};

class Companions : public ::testing::Test, public kova_test::Installation {
protected:
    Companions()
        : Installation(std::string("companions_") + ::testing::UnitTest::GetInstance()->current_test_info()->name())
    {
    }

    // The whole package: `real` programs as copies, every other one as a
    // stand-in; the desktop's text and image viewers as outside stand-ins.
    void install_package(std::initializer_list<std::string> real)
    {
        for (const char* p : kPackagePrograms) {
            bool copy = false;
            for (const std::string& r : real) copy = copy || r == p;
            if (copy)
                program(p);
            else
                stand_in({p});
        }
        link({"kovasexi.so", "kova_dll.so", "kovatevi.so", "kovapask.so", "kovaakim.so", "kovavill.so",
              "kovawaic.kvb", "kovachok.kvb", "kovawait.kvb", "kovawaik.kvb", "kovawait.kmp", "kovaspri.kmp",
              "kovasumm.kmp", "kovaautu.kmp", "kovaview.kmp", "kovabrek.kmp", "kovavill.kmp", "kovajmap.kmp",
              "kovawelc.wav", "kovaglas.wav", "kovadrum.wav", "kovagotm.wav", "kovagood.wav", "kovahelp.pdf",
              "kovahyou.pdf", "kovachis.pdf"});
        env = "HOME='" + root.string() + "' KOVA_PDF_VIEWER='" + outside("pdf-viewer") + "' KOVA_TEXT_VIEWER='" +
              outside("text-viewer") + "' KOVA_IMAGE_VIEWER='" + outside("image-viewer") + "'";
    }

    // The text rows of `program`'s last traced screen, one line each
    // (blank rows are not traced).
    std::string last_screen(const std::string& program) const
    {
        std::string screen;
        std::istringstream in(trace);
        std::string prefix = "[" + program + "] ", line;
        while (std::getline(in, line)) {
            if (line.rfind(prefix, 0) != 0) continue;
            std::string rest = line.substr(prefix.size());
            if (rest == "screen MAINFORM") screen.clear();
            if (rest.size() > 3 && rest[2] == '|' && std::isdigit(static_cast<unsigned char>(rest[0])))
                screen += rest.substr(3) + "\n";
        }
        return screen;
    }
};

}  // namespace companions_test
