// The line editor over libedit, which it loads when it starts: emacs keys with
// the usual shell bindings, the history with Up, Down and Ctrl-R, saved after
// every line so that no way out (Ctrl-C included) loses what was typed. It
// feeds the word reader whole lines, line end included, so the words of one
// line are answered one by one as when they are read from the terminal itself.
#include "console/line_editor.hpp"

#ifdef HOSHIKAZE_HAVE_LIBEDIT

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <iterator>

#include "console/libedit_library.hpp"
#include "console/word_reader.hpp"

namespace hoshikaze {
namespace {

EditLine* editor = nullptr;
History* history_list = nullptr;
std::string history_path;  // empty: nothing is saved

// The line that el_gets returned and the part of it not yet handed on.
const char* line_rest = nullptr;
std::size_t line_rest_length = 0;

const char* pending_prompt = "";

// A prompt that libedit reads when it draws the line; it writes nothing to it.
char* editor_prompt(EditLine* /*unused*/) {
  return const_cast<char*>(pending_prompt);  // NOLINT(cppcoreguidelines-pro-type-const-cast)
}

// Keys bound beyond libedit's emacs map, as shells and other line editors have them.
struct KeyBinding {
  const char* key;
  const char* function;
};

constexpr KeyBinding key_bindings[] = {
    {"^R", "em-inc-search-prev"},       // incremental search back through the history
    {"^W", "ed-delete-prev-word"},      // the word before the cursor
    {"^U", "vi-kill-line-prev"},        // from the start of the line to the cursor
    {"\\e[3~", "ed-delete-next-char"},  // Delete
};

// The cursor keys, Home and End, read as the control keys that emacs binds to
// the same motions. The incremental search takes a control key as the end of
// the search and then carries it out, but it takes the ESC that starts a key's
// sequence as the end alone and the rest as typed text: translated, the
// arrows work there too.
struct KeySequence {
  const char* sequence;  // after the ESC
  wchar_t control;
};

// clang-format off
constexpr KeySequence key_sequences[] = {
    {"[A", L'\x10'}, {"OA", L'\x10'},  // Up: ^P, the previous line of the history
    {"[B", L'\x0e'}, {"OB", L'\x0e'},  // Down: ^N, the next one
    {"[C", L'\x06'}, {"OC", L'\x06'},  // Right: ^F
    {"[D", L'\x02'}, {"OD", L'\x02'},  // Left: ^B
    {"[H", L'\x01'}, {"OH", L'\x01'},  // Home: ^A, as xterm and tmux send it,
    {"[1~", L'\x01'}, {"[7~", L'\x01'},  // and the Linux console, screen and rxvt
    {"[F", L'\x05'}, {"OF", L'\x05'},  // End: ^E
    {"[4~", L'\x05'}, {"[8~", L'\x05'},
};
// clang-format on

constexpr int sequence_wait_ms = 50;  // a key's sequence comes at once; a lone ESC is Meta

// One character from the terminal, decoded as the locale says; a byte that
// begins no character is dropped, as libedit's own reader drops it. After a
// signal (a resized window, a resumed job) the line is drawn again. Returns 1,
// or 0 at the end of input, or -1 when the read fails.
int read_character(EditLine* line_editor, wchar_t* character) {
  std::mbstate_t state{};
  for (;;) {
    char byte = 0;
    const ssize_t got = read(0, &byte, 1);
    if (got < 0 && errno == EINTR) {
      libedit.el_set(line_editor, EL_REFRESH);
      continue;
    }
    if (got <= 0)
      return got == 0 ? 0 : -1;
    const std::size_t decoded = std::mbrtowc(character, &byte, 1, &state);
    if (decoded == static_cast<std::size_t>(-2))
      continue;  // more bytes of the same character follow
    if (decoded == static_cast<std::size_t>(-1)) {
      state = std::mbstate_t{};
      continue;
    }
    return 1;
  }
}

// True when a byte comes from the terminal within `sequence_wait_ms`.
bool byte_follows() {
  pollfd terminal{0, POLLIN, 0};
  return poll(&terminal, 1, sequence_wait_ms) > 0;
}

// libedit's character reader with key_sequences translated. A sequence that is
// none of them goes on as it came: ESC now, the rest pushed back to be read next.
int read_translated_character(EditLine* line_editor, wchar_t* character) {
  const int got = read_character(line_editor, character);
  if (got != 1 || *character != L'\x1b')
    return got;
  wchar_t sequence[8] = {};
  std::size_t length = 0;
  while (length + 1 < std::size(sequence) && byte_follows()) {
    if (read_character(line_editor, &sequence[length]) != 1)
      break;
    ++length;
    bool is_prefix = false;
    for (const KeySequence& key : key_sequences) {
      std::size_t i = 0;
      while (i < length && key.sequence[i] != '\0' &&
             static_cast<wchar_t>(key.sequence[i]) == sequence[i])
        ++i;
      if (i == length && key.sequence[i] == '\0') {
        *character = key.control;
        return 1;
      }
      is_prefix = is_prefix || i == length;
    }
    if (!is_prefix)
      break;
  }
  sequence[length] = L'\0';
  if (length > 0)
    libedit.el_wpush(line_editor, sequence);
  return 1;
}

constexpr int history_size = 1000;  // lines kept, the oldest dropped first

bool file_is_empty_or_missing(const char* path) {
  struct stat status {};
  return stat(path, &status) != 0 || status.st_size == 0;
}

void save_history() {
  if (history_path.empty())
    return;
  HistEvent event;
  const mode_t old_mask = umask(077);  // the lines typed are the user's own business
  libedit.history(history_list, &event, H_SAVE, history_path.c_str());
  umask(old_mask);
}

// Keeps a typed line (without its line end) in the history, unless it is blank.
void remember_line(const char* line, std::size_t length) {
  while (length > 0 && std::strchr(" \t\n\v\f\r", line[length - 1]) != nullptr)
    --length;
  std::size_t start = 0;
  while (start < length && std::strchr(" \t\v\f\r", line[start]) != nullptr)
    ++start;
  if (start == length)
    return;
  const std::string text(line, length);
  HistEvent event;
  libedit.history(history_list, &event, H_ENTER, text.c_str());
  save_history();
}

// The word reader's source: the rest of the last line, or a new one read with
// the pending prompt. 0 at the end of input (Ctrl-D on an empty line), -1
// with errno set when the terminal cannot be read.
std::ptrdiff_t read_edited_line(char* into, std::size_t capacity) {
  if (line_rest_length == 0) {
    int count = 0;
    errno = 0;
    const char* line = libedit.el_gets(editor, &count);
    if (line == nullptr || count <= 0) {
      if (count < 0 && errno == 0)
        errno = EIO;
      return count < 0 ? -1 : 0;
    }
    pending_prompt = "";
    line_rest = line;
    line_rest_length = static_cast<std::size_t>(count);
    remember_line(line, line_rest_length);
  }
  const std::size_t given = line_rest_length < capacity ? line_rest_length : capacity;
  std::memcpy(into, line_rest, given);
  line_rest += given;
  line_rest_length -= given;
  return static_cast<std::ptrdiff_t>(given);
}

}  // namespace

bool start_line_editor(const std::string& history_file, const char* prompt) {
  if (editor != nullptr)
    return true;
  if (isatty(0) == 0 || isatty(1) == 0)
    return false;
  // Characters are decoded as the terminal's locale says, so that Backspace
  // and the cursor keys move over whole characters. Only the character type:
  // a decimal comma must never reach the result line.
  std::setlocale(LC_CTYPE, "");
  // libedit cannot draw a prompt that is not text in that character set
  // (Shift_JIS bytes on a UTF-8 terminal): the terminal is then read as it is.
  if (std::mbstowcs(nullptr, prompt, 0) == static_cast<std::size_t>(-1))
    return false;
  // Loaded only now, for a terminal. Where the library is missing (or too old
  // to have every function used), the terminal is read as it is, without a
  // word, as in a build without the editor.
  if (!load_libedit(HOSHIKAZE_LIBEDIT_SONAME))
    return false;
  editor = libedit.el_init("hoshikaze", stdin, stdout, stderr);
  if (editor == nullptr)
    return false;
  history_list = libedit.history_init();
  HistEvent event;
  libedit.history(history_list, &event, H_SETSIZE, history_size);
  // A line typed twice in a row is kept once.
  libedit.history(history_list, &event, H_SETUNIQUE, 1);
  libedit.el_set(editor, EL_EDITOR, "emacs");
  libedit.el_set(editor, EL_HIST, libedit.history, history_list);
  libedit.el_set(editor, EL_PROMPT, editor_prompt);
  // On a signal the terminal is restored before the program's own handling
  // (or the default action) goes on.
  libedit.el_set(editor, EL_SIGNAL, 1);
  for (const KeyBinding& binding : key_bindings)
    libedit.el_set(editor, EL_BIND, binding.key, binding.function, nullptr);
  libedit.el_set(editor, EL_GETCFN, read_translated_character);
  libedit.el_source(editor, nullptr);  // the user's ~/.editrc, as every libedit program reads it

  history_path = history_file;
  if (!history_path.empty() &&
      libedit.history(history_list, &event, H_LOAD, history_path.c_str()) < 0 &&
      !file_is_empty_or_missing(history_path.c_str()))
    history_path.clear();  // not a history file: left as it is
  reset_word_reader(read_edited_line);
  return true;
}

bool line_editor_running() {
  return editor != nullptr;
}

void set_editor_prompt(const char* text) {
  pending_prompt = text;
}

void stop_line_editor() {
  if (editor == nullptr)
    return;
  libedit.el_end(editor);
  libedit.history_end(history_list);
  editor = nullptr;
  history_list = nullptr;
}

}  // namespace hoshikaze

#else  // no line editor in this build

namespace hoshikaze {

bool start_line_editor(const std::string& /*history_path*/, const char* /*prompt*/) {
  return false;
}

bool line_editor_running() {
  return false;
}

void set_editor_prompt(const char* /*text*/) {}

void stop_line_editor() {}

}  // namespace hoshikaze

#endif
