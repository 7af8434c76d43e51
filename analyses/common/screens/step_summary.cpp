#include "step_summary.h"

#include "files.h"
#include "forms.h"
#include "frame.h"
#include "work_files.h"

namespace analyses {

void show_step_summary()
{
    if (!kova::file_exists(kova::work::kSummaryText)) {
        frame::main_form().cls(0);
        return;
    }
    frame::show_summary();
}

void hide_step_summary() { frame::clear_summary_view(); }

}  // namespace analyses
