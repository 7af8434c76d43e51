// kovatbmg: the benchmark dose program's graph step on its own, for the test
// of a run-time fault in the graph (not installed). It carries kovabmdc's
// ending after a fault (the stop icon, no restart question, its work files)
// and draws the graph of pairs whose responses are all equal: a response
// range of zero, which a real pass cannot reach (its fit stops first).
#include "dose_graph.h"
#include "forms.h"
#include "frame.h"

namespace {

constexpr frame::Settings kSettings{
    .program_file = "kovatbmg.exe",
    .extra_deletions_at_end = {"kovatemp.dax", "kovatemp.bmp"},
    .clear_form_before_end = true,
    .system_error_icon = kova::Icon::Stop,
    .system_error_asks_restart = false,
};

[[noreturn]] void graph_step()
{
    frame::set_error_exit(frame::on_system_error);
    kovabmdc::GraphInput in;
    in.exposures = {0, 10, 20, 40};
    in.responses = {5, 5, 5, 5};
    in.exposure_p = 1;
    kovabmdc::GraphState graph;
    kovabmdc::draw_dose_response_graph(in, graph);
    frame::end_program();
}

constexpr frame::Hooks kHooks{.first_screen = graph_step};

}  // namespace

int main(int argc, char** argv)
{
    kova::program_start(argc, argv);
    frame::program_entry(kSettings, kHooks);
}
