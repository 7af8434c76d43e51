// The forms of every program as the installed fonts draw them: every
// control inside its window, every caption within its control in at least
// 9 points, no control over another; and the first screen of every program as it runs, with the
// captions that the programs set, free of the layout faults that the
// transcript reports.
#include "forms.h"
#include "gui_internal.h"
#include "installation.h"
#include "text.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <unistd.h>

using namespace kova;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> split(const std::string& list)
{
    std::vector<std::string> out;
    std::istringstream in(list);
    for (std::string item; std::getline(in, item, ',');)
        if (!item.empty()) out.push_back(item);
    return out;
}

class FormLayout : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static fs::path home = fs::temp_directory_path() / ("kova_layout_" + std::to_string(::getpid()));
        fs::create_directories(home);
        setenv("KOVA_HOME", home.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        unsetenv("KOVA_INPUT");
        static char name[] = "form_layout_test";
        static char* argv[] = {name, nullptr};
        program_start(1, argv);
    }
};

std::string where(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// The faults of one form as its resource file defines it.
std::vector<std::string> form_faults(const std::string& program, const std::string& form_name)
{
    std::vector<std::string> faults;
    Form::Impl* impl = form(form_name).impl();
    QRect client = impl->canvas->rect();
    std::vector<QWidget*> shown;
    for (const auto& [name, w] : impl->controls) {
        std::string what = program + " " + form_name + "." + name;
        if (!client.contains(w->geometry()))
            faults.push_back(what + " at " + where(w->geometry()) + " leaves its window of " + where(client));
        if (gui::has_caption(w) && gui::text_width(w, w->font()) > gui::text_room(w))
            faults.push_back(what + " caption wider than its room of " + std::to_string(gui::text_room(w)));
        // Smaller captions are hard to read.
        if (gui::has_caption(w) && w->font().pointSizeF() < 9)
            faults.push_back(what + " caption in " + std::to_string(w->font().pointSizeF()) + " points");
        if (!w->isVisibleTo(impl->window)) continue;
        for (QWidget* other : shown)
            if (other->geometry().intersects(w->geometry())) faults.push_back(what + " over another control");
        shown.push_back(w);
    }
    unload_form(form_name);
    return faults;
}

}  // namespace

TEST_F(FormLayout, TheInstalledFontsAreThoseTheFormsName)
{
    // The check measures with the fonts that stand in for the forms' fonts.
    EXPECT_TRUE(QFontDatabase::hasFamily("IPAGothic"));
    EXPECT_TRUE(QFontDatabase::hasFamily("IPAPGothic"));
}

TEST_F(FormLayout, EveryFormOfEveryProgramKeepsItsControlsAndCaptionsInside)
{
    std::vector<std::string> files = split(KOVA_FORM_FILES);
    ASSERT_GE(files.size(), 38u);
    std::vector<std::string> faults;
    for (const std::string& file : files) {
        std::string program = fs::path(file).stem().string();
        gui::use_forms(file);
        for (const std::string& name : gui::form_names())
            for (const std::string& fault : form_faults(program, name)) faults.push_back(fault);
    }
    std::string all;
    for (const std::string& f : faults) all += f + "\n";
    EXPECT_TRUE(faults.empty()) << all;
}

// The caption fitting itself: a caption that the font asked for would
// overflow is set smaller; one that fits keeps the asked size; a control
// that gets a shorter caption again grows back to the asked size.
TEST_F(FormLayout, ACaptionTooWideForItsControlIsSetInASmallerSize)
{
    gui::use_forms(fs::path(KOVA_FRAME_FORMS).string());
    Form& f = form("MAINFORM");
    Control button = f.control("BUTTON3");
    QWidget* w = f.impl()->controls.at("BUTTON3");
    button.set_font("ＭＳ Ｐゴシック", 12);
    button.set_caption("終了");
    EXPECT_DOUBLE_EQ(w->font().pointSizeF(), 12.0);
    button.set_caption("File確認");
    EXPECT_LT(w->font().pointSizeF(), 12.0);
    EXPECT_LE(gui::text_width(w, w->font()), gui::text_room(w));
    EXPECT_EQ(w->geometry(), QRect(472, 400, 48, 24));  // the control keeps its place and size
    button.set_caption("実行");
    EXPECT_DOUBLE_EQ(w->font().pointSizeF(), 12.0);
    unload_form("MAINFORM");
}

// The buttons of one row show their captions in one size: the smallest
// that one of them needs, and the asked size again once all fit it.
TEST_F(FormLayout, TheButtonsOfOneRowShowOneSize)
{
    gui::use_forms(fs::path(KOVA_FRAME_FORMS).string());
    Form& f = form("MAINFORM");
    std::vector<QWidget*> row;
    for (const char* name : {"BUTTON1", "BUTTON2", "BUTTON3"}) {
        f.control(name).set_font("ＭＳ Ｐゴシック", 12);
        f.control(name).set_caption("実行");
        row.push_back(f.impl()->controls.at(name));
    }
    ASSERT_EQ(row[0]->y(), row[2]->y());
    f.control("BUTTON3").set_caption("File確認");
    const double shrunk = row[2]->font().pointSizeF();
    EXPECT_LT(shrunk, 12.0);
    for (QWidget* w : row) EXPECT_DOUBLE_EQ(w->font().pointSizeF(), shrunk);
    f.control("BUTTON3").set_caption("終了");
    for (QWidget* w : row) EXPECT_DOUBLE_EQ(w->font().pointSizeF(), 12.0);
    unload_form("MAINFORM");
}

// Every program started with an empty script shows its first screen and
// stops at its first wait; the transcript then reports no layout fault.
TEST(FirstScreens, EveryProgramShowsItsFirstScreenWithoutALayoutFault)
{
    kova_test::Installation inst("first_screens");
    for (const std::string& program : split(KOVA_PROGRAMS)) inst.program(program);
    inst.link({"kovawaic.kvb", "kovachok.kvb", "kovawait.kvb", "kovawaik.kvb", "kovawait.kmp", "kovaspri.kmp",
               "kovasumm.kmp", "kovaautu.kmp", "kovaview.kmp", "kovabrek.kmp", "kovavill.kmp", "kovajmap.kmp",
               "kovawelc.wav", "kovaglas.wav", "kovadrum.wav", "kovagotm.wav", "kovagood.wav", "kovahelp.pdf",
               "kovahyou.pdf", "kovachis.pdf", "kova_dll.so", "kovaakim.so", "kovapask.so", "kovasexi.so",
               "kovatevi.so", "kovavill.so"});
    inst.put("kova.prn", kova::to_sjis("LPT1:\r\nＭＳ ゴシック\r\n10\r\n75\r\n\r\n"));
    std::string result;
    for (int i = 1; i <= 8; ++i) result += "line " + std::to_string(i) + "\r\n";
    for (const std::string& program : split(KOVA_PROGRAMS)) {
        // What the viewers show, and the column that the mover moves.
        inst.put("kovatemp.txt", result);
        inst.put("kovatemp.tmp", result);
        inst.put("kovastop.tmp", "1\r\n2\r\n3\r\n");
        inst.run(program, "", "2026-02-03 09:05:07", program == "kovamove" ? " 3= 1" : "");
        EXPECT_NE(inst.trace.find("[" + program + "] show "), std::string::npos) << program << "\n" << inst.trace;
        EXPECT_EQ(inst.trace.find("layout "), std::string::npos) << program << "\n" << inst.trace;
    }
}
