// Standard error, unbuffered: each message goes out whole, with the same care
// as standard output, however slowly standard error is read.
#pragma once

#include <string_view>

namespace hoshikaze {

// Writes `bytes` to the standard error descriptor, in one write where they fit
// a pipe's whole write: a short write goes on where it stopped, an interrupted
// one is tried again, a descriptor in non-blocking mode is waited on, and a
// signal while the write blocks ends the program (begin_blocked_output). On
// any other failure the rest is dropped: nothing is left to tell.
void write_error_output(std::string_view bytes);

}  // namespace hoshikaze
