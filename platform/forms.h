// Forms, controls, menus, events, the character-cell text screen and the
// drawing layer, as the programs use them. Programs keep a polling model:
// event handlers only store codes, and each screen's loop calls inkey() (or
// doevents()) and tests the stored codes, the keys and the mouse.
//
// A form is loaded by name (MAINFORM, FORM2, FORM3) from the program's
// resource file, a JSON file embedded in the executable as ":/kova/forms.json":
//
//   { "MAINFORM": { "caption": "...", "width": 646, "height": 457,
//                   "left": -1, "top": -1,            (-1: centred on the screen,
//                                                      other forms on the main form)
//                   "background": 14, "font": ["FixedSys", 18],
//                   "border": "fixed" | "single" | "none",
//                   "controls": [ { "type": "button" | "radio" | "check" | "edit" | "label",
//                                   "name": "BUTTON1", "x": 584, "y": 400, "w": 48, "h": 24,
//                                   "caption": "", "font": ["ＭＳ Ｐゴシック", 9],
//                                   "fore": [0,0,0], "back": [192,192,192],
//                                   "visible": true, "enabled": true, "align": "center",
//                                   "readonly": false, "wrap": false, "scroll": true } ],
//                   "menu": [ { "name": "MENU01", "caption": "File(&F)",
//                               "items": [ { "name": "MENU011", "caption": "開く(&O)",
//                                            "shortcut": "Ctrl+O", "checked": false,
//                                            "enabled": true }, { "separator": true } ] } ] } }
//
// Sizes are the outer sizes of a window: the client area that the text
// screen, the drawing and the controls use is 6 pixels narrower and 25
// pixels lower (19 more with a menu bar). The text screen has cells of 8 x 18
// pixels: column c starts at x = 8c and row r at y = 18r, both from 0.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kova {

// Called first in every program's main: the command line, the work folder,
// the window system (headless under QT_QPA_PLATFORM=offscreen), the script
// and the transcript.
void program_start(int argc, char** argv);

// Runs pending window events and the handlers they call.
void doevents();
// One key or "" when none waits; Enter 13, Esc 27, Backspace 8, Delete 127,
// arrows right 28, left 29, up 30, down 31. When none waits it blocks in the
// window system's event loop until an event arrives or max_wait_ms have
// passed, so a polling loop uses almost no processor; waited_ms, when given,
// receives the milliseconds it waited (a loop that counts its passes as a
// clock counts those as well). Under a script it never waits. A loop that
// polls something other than events waits the default kLongestIdleWaitMs
// (a waiting program wakes at most twice a second); a loop that knows when
// its next timed duty is due waits until then, at most kLongestDutyWaitMs
// (every wake-up of an idle program costs the machine).
constexpr int kLongestIdleWaitMs = 500;
constexpr int kLongestDutyWaitMs = 1000;
std::string inkey(int max_wait_ms = kLongestIdleWaitMs, int* waited_ms = nullptr);
// Pauses for hundredths of a second; the forms stay responsive. Under a
// script it returns at once, the shown screens traced as at a wait.
void pause(int hundredths);
// Whether text was printed on a form's text screen since the user last had
// a chance to read it: since the last key read, line input or dialog, or
// since a clear of the text. A program that is about to wipe the screen
// asks first, so that no message vanishes unseen.
bool text_unread();
// The user has seen what is shown (a key read, a dialog answered).
void mark_text_read();
void beep();
// Plays a WAV file of the installation to its end (silent when the system
// has no player).
void play_sound(std::string_view wav);

// Handlers by event name: "BUTTON1_ON", "RADIO3_ON", "MENU031_ON" for the
// main form; "FORM2.BUTTON1_ON" for another form's controls.
void on_event(std::string_view name, std::function<void()> handler);
// The close request of a form ("MAINFORM_QUERYCLOSE"): returns true to keep
// the window open.
void on_close(std::string_view form, std::function<bool()> handler);

enum class Mouse { Left, Right, Middle, DoubleLeft };
// A mouse trap on the main form: the handler runs with the pixel position
// when the trap is on and the button is pressed.
void on_mouse(Mouse button, std::function<void(int x, int y)> handler);
void set_mouse_trap(Mouse button, bool on);
// The last mouse position seen on the main form, in client pixels.
int mouse_x();
int mouse_y();

// The 16 colours of the text screen and the drawing. Tables (the default):
// text colours index the F table, text backgrounds and drawing the B table
// (see forms.cpp), with the colour functions of Form::color. Standard: one
// palette for both, indexed directly: 0 black, 1 dark blue, 2 dark green,
// 3 dark cyan, 4 dark red, 5 dark magenta, 6 olive, 7 grey, 8 silver,
// 9 blue, 10 green, 11 cyan, 12 red, 13 magenta, 14 yellow, 15 white;
// StandardSilverGrey the same with 7 silver and 8 grey. A program chooses
// its palette once at start, before it loads its first form.
enum class Palette { Tables, Standard, StandardSilverGrey };
void set_palette(Palette palette);

enum class Pointer { Normal = 0, Text = 1, Hourglass = 2 };
enum class PenStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4 };

class Form;

// A named control of a form.
class Control {
public:
    Control(Form* form, std::string name) : form_(form), name_(std::move(name)) {}
    void set_caption(std::string_view text);
    std::string caption() const;
    void set_visible(bool on);
    bool visible() const;
    void set_enabled(bool on);
    bool enabled() const;
    // Radio buttons and check boxes: checked or not.
    void set_value(bool on);
    bool value() const;
    void set_font(std::string_view name, int size, bool bold = false);
    void set_colors(int fore_rgb, int back_rgb);  // 0xRRGGBB each; -1 keeps
    // The edit box: its text, scrolling by lines, and the input method mode.
    void set_text(std::string_view text);
    std::string text() const;
    void scroll_lines(int lines);
    void scroll_home();
    void set_ime_mode(int mode);

private:
    Form* form_;
    std::string name_;
};

class Form {
public:
    explicit Form(std::string name);
    ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    const std::string& name() const { return name_; }

    // The window.
    void show();
    void hide();
    bool visible() const;
    void set_caption(std::string_view text);
    std::string caption() const;
    void set_keep_on_top(bool on);
    void bring_to_front();
    void set_pointer(Pointer p);
    int client_width() const;
    int client_height() const;

    Control control(std::string_view name) { return Control(this, std::string(name)); }

    // Menu items and popups by name.
    void set_menu_enabled(std::string_view item, bool on);
    bool menu_enabled(std::string_view item) const;
    void set_menu_checked(std::string_view item, bool on);
    bool menu_checked(std::string_view item) const;
    void set_menu_caption(std::string_view item, std::string_view text);

    // The text screen.
    // Mode 0 clears the text and the drawing (filled with the current
    // background colour); mode 5 clears the drawing only.
    void cls(int mode = 0);
    // Foreground and background indexes and the colour function (see the
    // colour tables in forms.cpp); function 4 is the default.
    void color(int fg, int bg, int function = 4);
    void locate(int column, int row);
    int row() const;
    int column() const;
    // Prints at the cursor; a line end moves to column 0 of the next row, and
    // past the last row of the scroll region the region scrolls up.
    void print(std::string_view text);
    void print_line(std::string_view text = {});
    // Rows top..bottom scroll; (0, 24) is the whole screen.
    void set_scroll_region(int top, int bottom);
    void set_text_font(std::string_view name, int size);
    // Line input at the cursor with a prompt: typed text with Backspace, ends
    // with Enter (the cursor goes to the next row). With `escape_answers`,
    // Esc pressed before anything is typed ends the input at once and is
    // the reply ("\x1b"); otherwise control keys are ignored.
    std::string line_input(std::string_view prompt, bool escape_answers = false);
    // The text on a row (for tests and the transcript).
    std::string screen_row(int row) const;

    // Drawing on the form, in client pixels with B-table colour indexes.
    void set_pen(PenStyle style, int width = 1);
    void line(int x1, int y1, int x2, int y2, int color);
    void box(int x1, int y1, int x2, int y2, int color);
    void fill_box(int x1, int y1, int x2, int y2, int color, int border_color = -1);
    void circle(int x, int y, int radius, int color, bool filled = false);
    // An arc of a circle between two angles in radians, anticlockwise.
    void arc(int x, int y, int radius, double start, double end, int color);
    // Text with its top-left corner at (x, y); `quarter_turns` rotates it
    // anticlockwise. The form's current drawing font is used.
    void draw_text(int x, int y, std::string_view text, int color, int quarter_turns = 0);
    void set_draw_font(std::string_view name, int size, bool bold = false);
    // A bitmap file (any name; its content must be a bitmap: else error 481).
    void draw_picture(std::string_view file, int x, int y);
    // Saves the rectangle of the form (text and drawing) as a bitmap file.
    void save_picture(std::string_view file, int x, int y, int width, int height);

    struct Impl;
    Impl* impl() const { return impl_; }

private:
    std::string name_;
    Impl* impl_;
};

// The form of that name, loaded from the resources on first use.
Form& form(std::string_view name);
// Unloads a form (its window closes; a later form() loads it anew).
void unload_form(std::string_view name);

}  // namespace kova
