// The input-method mode of the main form, in the run time's numbers (0 no
// control, 2 off, 3 disabled, 4 to 6 Japanese, 7 and 8 alphanumeric), for
// the input boxes the program opens. Linux input methods take hints only: a
// Japanese mode leaves the method available for the user to switch on, and
// off, disabled and the alphanumeric modes ask it for Latin letters
// (disabled turns it off for the box).
#pragma once

namespace kova {

void set_ime_mode(int mode);

}  // namespace kova
