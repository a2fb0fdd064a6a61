// The fixed sizes that every stage works within, apart from the buffers
// themselves, so that a file needing a size needs no shared state.
#pragma once

#include <cstddef>

namespace hoshikaze {

// Every work text is 999 characters at most plus its NUL: the longest word the
// check accepts, and so the longest text any stage ever has to hold.
inline constexpr std::size_t buffer_size = 1000;
inline constexpr std::size_t max_text_length = buffer_size - 1;

}  // namespace hoshikaze
