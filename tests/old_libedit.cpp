// A stand-in for a libedit too old for the line editor: a shared library with
// every function the editor calls but el_wpush, which libedit gained last. The
// loading test must refuse it whole.
#include <histedit.h>

#include <cstdio>

extern "C" {

EditLine* el_init(const char* /*unused*/, FILE* /*unused*/, FILE* /*unused*/, FILE* /*unused*/) {
  return nullptr;
}
void el_end(EditLine* /*unused*/) {}
int el_set(EditLine* /*unused*/, int /*unused*/, ...) {
  return -1;
}
int el_source(EditLine* /*unused*/, const char* /*unused*/) {
  return -1;
}
const char* el_gets(EditLine* /*unused*/, int* count) {
  *count = -1;
  return nullptr;
}
void el_resize(EditLine* /*unused*/) {}
History* history_init() {
  return nullptr;
}
void history_end(History* /*unused*/) {}
int history(History* /*unused*/, HistEvent* /*unused*/, int /*unused*/, ...) {
  return -1;
}

}  // extern "C"
