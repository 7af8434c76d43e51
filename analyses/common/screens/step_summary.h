// The summary text of a regression step (kovatemp.dax) in the result box:
// shown once the steps have settled, then deleted; hidden before the next
// step.
#pragma once

namespace analyses {

// No summary text: the text screen is cleared. One over the frame's limit
// is left as it is. Otherwise the frame shows it (and deletes it).
void show_step_summary();
// Empties and hides the result box when it is shown.
void hide_step_summary();

}  // namespace analyses
