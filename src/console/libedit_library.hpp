// libedit, loaded at run time when the line editor starts: the program does not
// name it among the libraries it needs, so that a start on a pipe or a file
// loads none of it (nor the libraries it needs in turn). The line editor calls
// its functions through the table below.
#pragma once

#include <histedit.h>

namespace hoshikaze {

// The functions of libedit that the line editor calls, with the types that
// histedit.h gives them.
struct LibeditFunctions {
  decltype(&::el_init) el_init = nullptr;
  decltype(&::el_end) el_end = nullptr;
  decltype(&::el_set) el_set = nullptr;
  decltype(&::el_source) el_source = nullptr;
  decltype(&::el_gets) el_gets = nullptr;
  decltype(&::el_wpush) el_wpush = nullptr;
  decltype(&::el_resize) el_resize = nullptr;
  decltype(&::history_init) history_init = nullptr;
  decltype(&::history_end) history_end = nullptr;
  decltype(&::history) history = nullptr;
};

// All null until load_libedit succeeds.
extern LibeditFunctions libedit;

// Loads the shared library `soname` and fills `libedit` with its functions, all
// or nothing: where the library cannot be loaded or lacks one of them, it is
// unloaded again, `libedit` is left as it was, and the result is false. The
// library stays loaded after a success.
bool load_libedit(const char* soname);

}  // namespace hoshikaze
