// Giving the keyboard to a program's window, and whether a window manager
// runs (without one, windows have no title bars). Qt asks the window system for
// it; on X that request carries the time of the last event this program
// saw, and after another program (one it started and waited for) took the
// keyboard at a later time, the X server ignores it. Without a window
// manager nothing else gives the keyboard back, so on X the window also
// asks for the focus with the server's current time.
#include "gui_internal.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWindow>

#include <cstdlib>

#ifdef KOVA_X_FOCUS
#include <xcb/xcb.h>
#endif

namespace kova::gui {

void take_keyboard(QWidget* window)
{
    if (!window || !window->isVisible() || window->testAttribute(Qt::WA_DontShowOnScreen)) return;
    window->activateWindow();
#ifdef KOVA_X_FOCUS
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !window->windowHandle() || !window->windowHandle()->isExposed()) return;
    xcb_set_input_focus(x11->connection(), XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(window->winId()),
                        XCB_CURRENT_TIME);
    xcb_flush(x11->connection());
#endif
}

bool window_manager_running()
{
#ifdef KOVA_X_FOCUS
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return true;  // not X: the desktop draws the titles
    xcb_connection_t* c = x11->connection();
    static const bool running = [c] {
        const char name[] = "_NET_SUPPORTING_WM_CHECK";
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof name - 1, name), nullptr);
        if (!atom) return false;
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        xcb_get_property_reply_t* p = xcb_get_property_reply(
            c, xcb_get_property(c, 0, screen->root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
        const bool there = p && xcb_get_property_value_length(p) > 0;
        free(p);
        free(atom);
        return there;
    }();
    return running;
#else
    return true;
#endif
}

}  // namespace kova::gui
