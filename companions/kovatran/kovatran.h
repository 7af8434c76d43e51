// kovatran: the converter to CSV. The data set named by its header file on
// the command line becomes a CSV file of the same base name, and the header
// and values files are deleted. It asks nothing: the caller learns the
// outcome from the files alone (the CSV there and the data set gone); a CSV
// file that cannot be written is also told in a message box.
#pragma once

namespace kovatran {

// The whole run. Every failure leaves every file as it was: no path, no
// header, no values or too few of them, a CSV of that name already there,
// or a CSV that cannot be written (told; a half-written one is never left).
void convert_to_csv();

}  // namespace kovatran
