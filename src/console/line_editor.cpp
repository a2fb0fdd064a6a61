// The line editor over libedit, which it loads when it starts: emacs keys with
// the usual shell bindings, the history with Up, Down and Ctrl-R, each line
// added to the history file as it is typed (history_store.hpp) so that no way
// out (Ctrl-C included) loses it. It feeds the word reader whole lines, line
// end included, so the words of one line are answered one by one as when they
// are read from the terminal itself.
#include "console/line_editor.hpp"

#ifdef HOSHIKAZE_HAVE_LIBEDIT

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "console/history_store.hpp"
#include "console/libedit_library.hpp"
#include "console/terminal_signals.hpp"
#include "console/text_output.hpp"
#include "console/word_reader.hpp"

namespace hoshikaze {
namespace {

EditLine* editor = nullptr;
History* history_list = nullptr;
HistoryFile history_file;           // written while history_file.use is usable
std::string previous_line;          // the last line of this session's history, not added again
bool history_failure_told = false;  // a failure of the history file is told once a run

// The bytes of each invalid or cut sequence read since the last line began, in
// order; each stands in the editor's line as U+FFFD.
std::vector<std::string> refused_sequences;
int pushed_back_byte = -1;  // a byte read that begins the next character, or -1

// The line that el_gets returned (with the refused bytes put back) and the
// part of it not yet handed on.
std::string delivered_line;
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

// After a signal while a line is edited: a resized window is measured again
// and the line drawn anew from the start of the cursor's row; after a resumed
// job (`fg`), where the shell has left the cursor on a fresh line, the line is
// drawn there.
void draw_after_signal(EditLine* line_editor) {
  switch (take_terminal_change()) {
    case TerminalChange::resized: {
      libedit.el_resize(line_editor);
      [[maybe_unused]] const ssize_t written = write(1, "\r", 1);
      libedit.el_set(line_editor, EL_REFRESH);
      break;
    }
    case TerminalChange::resumed:
      libedit.el_set(line_editor, EL_REFRESH);
      break;
    case TerminalChange::none:
      break;
  }
}

constexpr wchar_t replacement_character = L'\xFFFD';

// Records `bytes` as a refused character and makes it U+FFFD in the line.
int refuse_sequence(std::string bytes, wchar_t* character) {
  refused_sequences.push_back(std::move(bytes));
  *character = replacement_character;
  return 1;
}

// One character from the terminal, decoded as the locale says. A byte that
// begins no character, or a sequence cut short by a byte that cannot go on
// with it, is one character of its own: U+FFFD, its bytes kept for the word
// (refused_sequences); the byte that cut it begins the next character. After
// a signal (a resized window, a resumed job) the line is drawn again. Returns
// 1, or 0 at the end of input, or -1 when the read fails.
int read_character(EditLine* line_editor, wchar_t* character) {
  std::mbstate_t state{};
  std::string begun;  // the bytes of a character not yet whole
  for (;;) {
    char byte = 0;
    if (pushed_back_byte >= 0) {
      byte = static_cast<char>(pushed_back_byte);
      pushed_back_byte = -1;
    } else {
      const ssize_t got = read(0, &byte, 1);
      if (got < 0 && errno == EINTR) {
        draw_after_signal(line_editor);
        continue;
      }
      if (got == 0 && !begun.empty())
        return refuse_sequence(begun, character);  // the end of input comes next
      if (got <= 0)
        return got == 0 ? 0 : -1;
    }
    const std::size_t decoded = std::mbrtowc(character, &byte, 1, &state);
    if (decoded == static_cast<std::size_t>(-2)) {
      begun += byte;  // more bytes of the same character follow
      continue;
    }
    if (decoded == static_cast<std::size_t>(-1)) {
      if (begun.empty())
        return refuse_sequence(std::string(1, byte), character);
      pushed_back_byte = static_cast<unsigned char>(byte);
      return refuse_sequence(begun, character);
    }
    return 1;
  }
}

// True when a byte comes from the terminal within `sequence_wait_ms`.
bool byte_follows() {
  if (pushed_back_byte >= 0)
    return true;
  pollfd terminal{0, POLLIN, 0};
  return poll(&terminal, 1, sequence_wait_ms) > 0;
}

// `line` (el_gets's, `length` bytes) with the bytes of each refused sequence
// in place of its U+FFFD. Where the line holds another number of them than
// were refused while it was typed (one deleted, a line from the history, a
// U+FFFD typed whole), none can be matched with its bytes and the line stays.
std::string with_refused_bytes(const char* line, std::size_t length) {
  std::string text(line, length);
  char replacement[MB_LEN_MAX];
  std::mbstate_t state{};
  const std::size_t replacement_length = std::wcrtomb(replacement, replacement_character, &state);
  if (refused_sequences.empty() || replacement_length == static_cast<std::size_t>(-1))
    return text;
  const std::string_view mark(replacement, replacement_length);
  std::vector<std::size_t> places;
  for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1))
    places.push_back(at);
  if (places.size() != refused_sequences.size())
    return text;
  for (std::size_t i = places.size(); i-- > 0;)
    text.replace(places[i], replacement_length, refused_sequences[i]);
  return text;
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

// Tells, once in a run, that the history file failed with `error`.
void tell_history_failure(int error) {
  if (history_failure_told)
    return;
  history_failure_told = true;
  write_error_text(TextId::history_failure, history_file.target + ": " + std::strerror(error));
}

// Reads the history file at `path` (none when empty) into the editor's list.
void load_history(const std::string& path, bool adopt_bare_header) {
  if (path.empty())
    return;
  history_file = open_history(path, adopt_bare_header);
  if (history_file.use == HistoryUse::not_a_file)
    write_error_text(TextId::history_not_a_file, path);
  if (history_file.use == HistoryUse::failed)
    tell_history_failure(history_file.error);
  HistEvent event;
  for (const std::string& line : history_file.lines)
    libedit.history(history_list, &event, H_ENTER, line.c_str());
  if (!history_file.lines.empty())
    previous_line = history_file.lines.back();
}

void save_history_line(const std::string& line) {
  if (history_file.use != HistoryUse::usable)
    return;
  bool still_usable = true;
  const int error = append_history_line(history_file, line, still_usable);
  if (!still_usable)
    history_file.use = HistoryUse::none;
  else if (error != 0)
    tell_history_failure(error);
}

// Keeps a typed line (without its line end) in the history, unless it is
// blank or the line kept last in this session.
void remember_line(const char* line, std::size_t length) {
  while (length > 0 && std::strchr(" \t\n\v\f\r", line[length - 1]) != nullptr)
    --length;
  std::size_t start = 0;
  while (start < length && std::strchr(" \t\v\f\r", line[start]) != nullptr)
    ++start;
  if (start == length)
    return;
  std::string text(line, length);
  if (text == previous_line)
    return;
  HistEvent event;
  libedit.history(history_list, &event, H_ENTER, text.c_str());
  save_history_line(text);
  previous_line = std::move(text);
}

// The word reader's source: the rest of the last line, or a new one read with
// the pending prompt. 0 at the end of input (Ctrl-D on an empty line), -1
// with errno set when the terminal cannot be read.
std::ptrdiff_t read_edited_line(char* into, std::size_t capacity) {
  if (line_rest_length == 0) {
    int count = 0;
    if (take_terminal_change() == TerminalChange::resized)
      libedit.el_resize(editor);  // the window changed while the program computed
    errno = 0;
    begin_editing();
    const char* line = libedit.el_gets(editor, &count);
    end_editing();
    if (line == nullptr || count <= 0) {
      refused_sequences.clear();
      if (count < 0 && errno == 0)
        errno = EIO;
      return count < 0 ? -1 : 0;
    }
    pending_prompt = "";
    const auto length = static_cast<std::size_t>(count);
    remember_line(line, length);  // as the editor shows it, so that Up brings back the same
    delivered_line = with_refused_bytes(line, length);
    refused_sequences.clear();
    line_rest = delivered_line.data();
    line_rest_length = delivered_line.size();
  }
  const std::size_t given = line_rest_length < capacity ? line_rest_length : capacity;
  std::memcpy(into, line_rest, given);
  line_rest += given;
  line_rest_length -= given;
  return static_cast<std::ptrdiff_t>(given);
}

}  // namespace

bool start_line_editor(const std::string& history_path, bool adopt_bare_history,
                       const char* prompt) {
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
  libedit.history(history_list, &event, H_SETSIZE, static_cast<int>(history_limit));
  // A line typed twice in a row is kept once.
  libedit.history(history_list, &event, H_SETUNIQUE, 1);
  libedit.el_set(editor, EL_EDITOR, "emacs");
  libedit.el_set(editor, EL_HIST, libedit.history, history_list);
  libedit.el_set(editor, EL_PROMPT, editor_prompt);
  // libedit's own signal handling would pass each signal on to the whole
  // process group (the shell script that started the program too); the
  // program does what it did for itself (terminal_signals.hpp).
  libedit.el_set(editor, EL_SIGNAL, 0);
  start_terminal_signals();
  for (const KeyBinding& binding : key_bindings)
    libedit.el_set(editor, EL_BIND, binding.key, binding.function, nullptr);
  libedit.el_set(editor, EL_GETCFN, read_translated_character);
  libedit.el_source(editor, nullptr);  // the user's ~/.editrc, as every libedit program reads it

  load_history(history_path, adopt_bare_history);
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
  stop_terminal_signals();
  libedit.el_end(editor);
  libedit.history_end(history_list);
  editor = nullptr;
  history_list = nullptr;
}

}  // namespace hoshikaze

#else  // no line editor in this build

namespace hoshikaze {

bool start_line_editor(const std::string& /*history_path*/, bool /*adopt_bare_history*/,
                       const char* /*prompt*/) {
  return false;
}

bool line_editor_running() {
  return false;
}

void set_editor_prompt(const char* /*text*/) {}

void stop_line_editor() {}

}  // namespace hoshikaze

#endif
