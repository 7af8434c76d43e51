// The one waiting loop of every program: a key read with nothing to do, a
// pause and a start that waits for its program all block here, in the
// window system's event loop, so an idle program costs the machine almost
// nothing (it wakes at most twice a second when nothing happens).
#include "gui_internal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace kova::gui {

namespace {

// With KOVA_COUNT_WAKES=file, every return from a blocking wait writes the
// number of returns so far into that file, for the idle benchmark (which
// ends the program by a signal, so the count must be current at any time).
void count_wake()
{
    static const int fd = [] {
        const char* file = std::getenv("KOVA_COUNT_WAKES");
        return file && *file ? ::open(file, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644) : -1;
    }();
    static long long wakes = 0;
    if (fd < 0) return;
    char text[32];
    const int n = std::snprintf(text, sizeof text, "%20lld\n", ++wakes);
    if (::pwrite(fd, text, static_cast<size_t>(n), 0) != n) return;
}

}  // namespace

int wait_for_events(int ms, int fd)
{
    QElapsedTimer clock;
    clock.start();
    if (ms <= 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return 0;
    }
    // A precise timer: a coarse one may end a long wait early by a few
    // percent, and a loop that waits until a duty is due would then wake a
    // second time for the rest.
    QTimer wake;
    wake.setTimerType(Qt::PreciseTimer);
    wake.setSingleShot(true);
    wake.start(ms);
    // A descriptor that becomes readable (a started program's end) is an
    // event of its own that ends the wait.
    std::unique_ptr<QSocketNotifier> watch;
    if (fd >= 0) watch = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    count_wake();
    return static_cast<int>(clock.elapsed());
}

}  // namespace kova::gui
