// Loading libedit with dlopen and resolving the functions of LibeditFunctions
// by name: one table of the names and the slots they fill.
#include "console/libedit_library.hpp"

#include <dlfcn.h>

#include <cstring>

namespace hoshikaze {

LibeditFunctions libedit;

// dlsym gives an object pointer; POSIX has it hold a function's address too.
static_assert(sizeof(void*) == sizeof(void (*)()));

bool load_libedit(const char* soname) {
  // RTLD_NOW: a function the library lacks fails here, not at its first call.
  void* library = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr)
    return false;
  LibeditFunctions loaded;
  struct Symbol {
    const char* name;
    void* slot;  // the function pointer in `loaded` that it fills
  };
  // clang-format off
  const Symbol symbols[] = {
      {"el_init", &loaded.el_init},
      {"el_end", &loaded.el_end},
      {"el_set", &loaded.el_set},
      {"el_source", &loaded.el_source},
      {"el_gets", &loaded.el_gets},
      {"el_wpush", &loaded.el_wpush},
      {"el_resize", &loaded.el_resize},
      {"history_init", &loaded.history_init},
      {"history_end", &loaded.history_end},
      {"history", &loaded.history},
  };
  // clang-format on
  static_assert(sizeof symbols / sizeof symbols[0] * sizeof(void*) == sizeof(LibeditFunctions),
                "each function of LibeditFunctions is in the table");
  for (const Symbol& symbol : symbols) {
    void* address = dlsym(library, symbol.name);
    if (address == nullptr) {
      dlclose(library);
      return false;
    }
    std::memcpy(symbol.slot, &address, sizeof address);
  }
  libedit = loaded;
  return true;
}

}  // namespace hoshikaze
