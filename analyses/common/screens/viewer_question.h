// The question under a figure whether to hand it to the image viewer:
// BUTTON1 "No" and BUTTON2 "Yes" shown, the message strip, and
// "≫ 上の図をペイント上に描きますか ?" in colour 5 at (40, 406); the mouse
// pointer normal, the stored event code and reply cleared. The program's
// own loop then takes the answer.
#pragma once

namespace analyses {

void show_viewer_question();

}  // namespace analyses
