// The frame's dispatcher: transfers between steps never deepen the stack,
// and a run-time error goes on at the error exit in force.
#include "frame.h"
#include "runtime_error.h"

#include <gtest/gtest.h>

#include <pthread.h>

namespace {

struct Done {};  // leaves the dispatcher loop (no std::exception)

int transfers = 0;
void step_b();
void step_a()
{
    if (++transfers >= 100000) throw Done{};
    frame::transfer(step_b);
}
void step_b() { frame::transfer(step_a); }

void* run_from_a(void*)
{
    try {
        frame::run_steps(step_a);
    } catch (const Done&) {
    }
    return nullptr;
}

TEST(Dispatcher, HundredThousandTransfersRunInASmallStack)
{
    // 64 KiB would overflow after a few hundred nested calls.
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, 64 * 1024);
    pthread_t t;
    ASSERT_EQ(pthread_create(&t, &attr, run_from_a, nullptr), 0);
    pthread_join(t, nullptr);
    pthread_attr_destroy(&attr);
    EXPECT_EQ(transfers, 100000);
}

int exit_runs = 0;
void failing_step() { kova::raise_error(kova::kDivisionByZero); }
void counting_exit()
{
    ++exit_runs;
    throw Done{};
}

TEST(Dispatcher, ARunTimeErrorGoesOnAtTheErrorExitInForce)
{
    frame::set_error_exit(counting_exit);
    EXPECT_THROW(frame::run_steps(failing_step), Done);
    EXPECT_EQ(exit_runs, 1);
}

void failing_exit() { kova::raise_error(kova::kFileNotFound); }

TEST(Dispatcher, AnErrorInsideTheErrorExitEndsTheProgramAtOnce)
{
    EXPECT_EXIT(
        {
            frame::set_error_exit(failing_exit);
            frame::run_steps(failing_step);
        },
        ::testing::ExitedWithCode(0), "");
}

void returning_step() {}

TEST(Dispatcher, AStepThatComesBackIsAnError)
{
    exit_runs = 0;
    frame::set_error_exit(counting_exit);
    EXPECT_THROW(frame::run_steps(returning_step), Done);
    EXPECT_EQ(exit_runs, 1);
}

}  // namespace
