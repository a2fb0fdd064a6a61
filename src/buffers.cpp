// Storage of the shared work buffers.
#include "buffers.hpp"

namespace hoshikaze {

char expression[buffer_size];
char func_name[buffer_size];
char result_text[buffer_size];
char arg1[buffer_size];
char arg2[buffer_size];
char arg3[buffer_size];
char arg4[buffer_size];

void clear_work_buffers() {
  func_name[0] = '\0';
  result_text[0] = '\0';
  arg1[0] = '\0';
  arg2[0] = '\0';
  arg3[0] = '\0';
  arg4[0] = '\0';
}

}  // namespace hoshikaze
