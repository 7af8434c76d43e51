/*
 * Plays the key script in PROBE_SCRIPT on the dose fixture and prints the trace for reading.
 */
#include "kovabmdc_fixture.h"
#include <iostream>
using namespace kovabmdc_test;
TEST_F(Kovabmdc, Probe)
{
    hand_over_columns({"dose", "response", "conf"}, {kDose, kResponse, kConfounder});
    run(std::getenv("PROBE_SCRIPT"));
    std::cout << trace;
}
