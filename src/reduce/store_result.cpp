// store_result: the single place where a group's or call's value becomes number text.
#include "reduce/store_result.hpp"

#include <cmath>
#include <cstring>

#include "arith/number_text.hpp"
#include "buffers.hpp"
#include "console/text_output.hpp"

namespace hoshikaze {

static_assert(number_text_capacity <= buffer_size);

std::size_t store_result(double value) {
  if (!std::isfinite(value)) {
    write_text(TextId::value_error);
    value = 0.0;
  }
  const NumberText number = format_number(value);
  copy_to_work_buffer(result_text, number.text, number.length, sizeof number.text);
  return number.length;
}

}  // namespace hoshikaze
