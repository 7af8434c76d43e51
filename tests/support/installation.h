// The one builder of a test installation folder: a fresh root under the
// temporary folder with an installation folder (inst/) that holds copies of
// chosen programs, links to chosen libraries and installed files, and
// stand-in programs under the names of the programs they stand for, and a
// work folder of its own (home/). A run starts one program of the folder
// headless under a script and keeps its transcript and its stderr. The
// menu, the frame and every program test build their folders here.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace kova_test {

namespace fs = std::filesystem;

std::string read_file(const fs::path& path);

class Installation {
public:
    // A new, empty root named after `name` (with the process id). From here on
    // the test process waits for every process that a run starts, also for
    // those started without waiting: a run returns once all have ended, and
    // no file of the folder is replaced while a program still runs it.
    explicit Installation(const std::string& name);
    ~Installation();
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;

    // A copy of a built program (from the build's installation folder, else
    // its tests folder): a program finds its installation folder from its own
    // path, so it is copied, not linked.
    void program(const std::string& name);
    // Links to built libraries or installed files (pictures, sounds, help).
    void link(std::initializer_list<std::string> names);
    // The stand-in program, which writes its start and its argument text to
    // the transcript, under each of the names.
    void stand_in(std::initializer_list<std::string> names);
    // The stand-in program outside the installation folder (for an outside
    // program such as the text viewer); gives its path.
    std::string outside(const std::string& name);
    void uninstall(const std::string& name);
    // Makes the stand-in `program` act on its n-th start (from 1): it keeps
    // a copy of the work file its argument names (see got), deletes the
    // work files `deletions`, then writes `files` (name, bytes) into the
    // work folder.
    void act(const std::string& program, int start, const std::map<std::string, std::string>& files,
             std::initializer_list<std::string> deletions = {});
    // Makes the stand-in `program`, started without an argument, keep a copy
    // of the work file `name` at each start (a program that hands its work
    // over in a fixed file).
    void keep(const std::string& program, const std::string& name);
    // The copy of its argument's file that the n-th start kept ("" when none).
    std::string got(const std::string& program, int start) const;
    // The copy of its argument's file that the n-th start of the stand-in
    // outside the installation folder kept ("" when none).
    std::string outside_got(const std::string& name, int start) const;
    // Makes the n-th start of the stand-in wait this long before its act, as
    // a slow program would.
    void delay(const std::string& program, int start, int milliseconds);
    // Makes the n-th start of the stand-in keep copies of these work files
    // as it finds them (before its act); `kept` gives the copy of one.
    void keep(const std::string& program, int start, std::initializer_list<std::string> names);
    std::string kept(const std::string& program, int start, const std::string& name) const;

    // Files of the work folder.
    void put(const std::string& name, const std::string& bytes);
    bool exists(const std::string& name) const;
    std::string work(const std::string& name) const;
    // The lines of a work file, without their line ends (CR LF or LF).
    std::vector<std::string> work_lines(const std::string& name) const;

    // Runs a program of the installation folder in the work folder with a
    // script, at a given time, with `env` added and `args` as its one
    // argument (none when empty); gives its exit code (-1 when it did not end
    // by itself) and keeps its transcript in `trace`. The private copies of
    // files handed to outside viewers go under the root and are removed as
    // soon as the viewer ends. Every outside program (text, image and PDF
    // viewer, calculator, sound player) is a stand-in beside inst/
    // ("text-viewer", "image-viewer", "pdf-viewer", "calculator",
    // "sound-player") unless `env` names another; a desktop program looked up
    // on PATH all the same (xdg-open, a calculator, a player) is a guard that
    // fails, and the run then fails the test.
    int run(const std::string& program, const std::string& script, const std::string& clock = "2026-02-03 09:05:07",
            const std::string& args = {});
    std::string stderr_text() const;
    // Names the stand-ins of the outside programs (those that run gives) in
    // this process's environment, for a program that a test starts itself.
    void use_outside_stand_ins() const;

    // Transcript questions: a part anywhere, how often, and in which order.
    bool has(const std::string& part) const;
    size_t count(const std::string& part) const;
    bool before(const std::string& part, const std::string& later) const;
    // The text of a screen row as the transcript showed it last ("" when
    // the row was blank).
    std::string screen_row(int row) const;
    // The pages that a program printed, each as its text lines (the lines
    // that follow the page's mark in the transcript).
    std::vector<std::vector<std::string>> printed_pages(const std::string& program) const;
    // The items (points, "X,Y \"TEXT\"") of the drawing lines that start
    // with `head` ("[kovapair] draw MAINFORM line c0 solid1"), in order.
    std::vector<std::string> drawn_items(const std::string& head) const;

    fs::path root, inst, home;
    std::string trace;
    std::string env;  // more environment for the runs: "NAME=value ..."
};

}  // namespace kova_test
