/*
 * Turns each main-screen input into a transfer to the chosen step, passing key and option counts
 * through the shared state.
 */
#include "two_option_loop.h"

#include "main_input.h"

namespace frame {

void run_two_option_loop(Step refresh, Step run)
{
    for (;;) {
        const MainInput in = wait_main_input();
        switch (in.event) {
        case MainEvent::FileCheck: run_data_list_program();
        case MainEvent::Run: transfer(run);
        case MainEvent::Option: transfer(refresh);
        // Keys other than 1, 2 and Enter match no test below, so the loop waits again.
        case MainEvent::Key: break;
        }
        if (in.key == "1" || in.key == "2") {
            state.key = in.key;
            // Stepped before the transfer so that refresh sees it: option 1 at 2 arrives there as
            // 3.
            ++state.option[in.key == "1" ? 1 : 2];
            transfer(refresh);
        }
        if (in.key == "\r") transfer(run);
    }
}

}  // namespace frame
