// Turns the value of a reduced group or call into the text that replaces it.
#pragma once

namespace hoshikaze {

// Writes the number text of `value` into `result_text`. A value that is not
// finite has no number text: writes "calc_valueerror!\n" and stores "0", the way
// a refused division writes its message and goes on with 0.
void store_result(double value);

}  // namespace hoshikaze
