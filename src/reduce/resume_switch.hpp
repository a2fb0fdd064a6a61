// The switch by which the reduction's differential test turns its resume
// shortcut off, so that the test can hold the shortcut against reading again
// from the enclosing opener after every splice. Nothing else sets it.
#pragma once

namespace hoshikaze {

// False in the program. While true, reduce_parentheses resumes after every
// splice by reading again from the enclosing opener, never by taking up the
// argument run at the value. Read at every splice.
extern bool read_again_after_every_splice;

}  // namespace hoshikaze
