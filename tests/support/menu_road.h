// An analysis program's road from the program menu: the real programs named
// (the menu, the result viewer and the data program the road takes) in place
// of their stand-ins, with the menu's sounds, documents and pictures; the
// splash and the installation check stay stand-ins.
#pragma once

#include "installation.h"

#include <initializer_list>

namespace kova_test {

inline void install_menu_road(Installation& inst, std::initializer_list<const char*> programs)
{
    for (const char* program : programs) {
        inst.uninstall(program);
        inst.program(program);
    }
    inst.link({"kovawelc.wav", "kovaglas.wav", "kovadrum.wav", "kovagotm.wav", "kovagood.wav", "kovahelp.pdf",
               "kovahyou.pdf", "kovachis.pdf", "kovaview.kmp"});
    inst.stand_in({"kovastat", "kovachek"});
}

}  // namespace kova_test
