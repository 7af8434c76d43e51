// Files handed to an outside viewer. A program starts the image viewer on
// kovatemp.bmp (or the text viewer on a result) and deletes the file a few
// seconds later; a viewer that starts slowly would then find nothing. The
// viewer gets a private copy instead, in a folder of the user's own
// (${TMPDIR:-/tmp}/kova-UID, mode 0700), and a small keeper process removes
// the copy once the viewer has ended and KOVA_VIEWER_KEEP seconds (default
// 600) have passed since the start: a desktop launcher such as xdg-open ends
// at once while the viewer it started reads the file later.
// Used by start_program (programs.h); not for programs.
#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>

namespace kova {

struct ViewerCopy {
    std::string folder, file;  // empty: no copy
    long keep_seconds = 600;
};

// A copy of `arg` when `program` (a lower-case base name such as "pbrush")
// is an outside viewer and `arg` names a readable file; otherwise (or when
// the copy cannot be made) no copy, and the viewer gets `arg` as it stands.
ViewerCopy make_viewer_copy(std::string_view program, std::string_view arg);

// Removes the copy (a start that failed before the viewer ran).
// Async-signal-safe.
void drop_viewer_copy(const ViewerCopy& copy);

// Runs in the keeper process, a child of a fork that has not run exec: waits
// for the viewer, removes the copy and ends. Only async-signal-safe calls.
[[noreturn]] void keep_viewer_copy(pid_t viewer, const ViewerCopy& copy);

}  // namespace kova
