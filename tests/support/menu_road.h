// An analysis program's road from the program menu: the real menu, data
// transform program and result viewer in place of their stand-ins, with the
// menu's sounds and documents; the splash and the installation check stay
// stand-ins.
#pragma once

#include "installation.h"

namespace kova_test {

inline void install_menu_road(Installation& inst)
{
    for (const char* program : {"kova", "kovaprin", "kovadatc"}) {
        inst.uninstall(program);
        inst.program(program);
    }
    inst.link({"kovawelc.wav", "kovaglas.wav", "kovadrum.wav", "kovagotm.wav", "kovagood.wav", "kovahelp.pdf",
               "kovahyou.pdf", "kovachis.pdf"});
    inst.stand_in({"kovastat", "kovachek"});
}

}  // namespace kova_test
