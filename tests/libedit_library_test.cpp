// Loading libedit at run time, all or nothing: a library that is missing, or
// that lacks one of the functions the line editor calls, leaves the table of
// them empty (the editor then does not start, and the terminal is read as it
// is) and is not kept loaded; the installed libedit fills every slot.
#include "console/libedit_library.hpp"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

namespace hoshikaze {
namespace {

constexpr std::size_t slot_count = sizeof(LibeditFunctions) / sizeof(void*);

// How many of the table's function pointers are set.
std::size_t filled_slots() {
  void* slots[slot_count] = {};
  std::memcpy(slots, &libedit, sizeof libedit);
  std::size_t filled = 0;
  for (const void* slot : slots)
    filled += slot != nullptr ? 1 : 0;
  return filled;
}

TEST(LibeditLibraryTest, MissingOrIncompleteLibraryIsRefusedWhole) {
  struct Case {
    const char* library;
    const char* what;
  };
  const Case cases[] = {
      {"libhoshikaze-absent.so.0", "no such library"},
      {HOSHIKAZE_OLD_LIBEDIT, "every function but el_wpush"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(load_libedit(c.library)) << c.what;
    EXPECT_EQ(filled_slots(), 0U) << c.what;
    EXPECT_EQ(dlopen(c.library, RTLD_LAZY | RTLD_NOLOAD), nullptr) << c.what << ": still loaded";
  }
}

TEST(LibeditLibraryTest, InstalledLibraryFillsEverySlot) {
  ASSERT_TRUE(load_libedit(HOSHIKAZE_LIBEDIT_SONAME));
  EXPECT_EQ(filled_slots(), slot_count);
}

}  // namespace
}  // namespace hoshikaze
