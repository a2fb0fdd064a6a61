// A dlopen() for the program under test, loaded with LD_PRELOAD, that loads
// nothing: the system as it is without libedit installed, for the check that
// the program then reads the terminal as it is.
#include <dlfcn.h>

// The C library declares it with reserved parameter names.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" void* dlopen(const char* /*file*/, int /*mode*/) {
  return nullptr;
}
