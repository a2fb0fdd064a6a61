// Turns the value of a reduced group or call into the text that replaces it.
#pragma once

#include <cstddef>

namespace hoshikaze {

// Writes the number text of `value` into `result_text` and returns its length.
// A value that is not finite has no number text: writes the value message
// (TextId::value_error) and stores "0", the way a refused division writes its
// message and goes on with 0.
std::size_t store_result(double value);

}  // namespace hoshikaze
