// Loaded with LD_PRELOAD by the shell tests: makes the file system slow for chosen paths,
// so that a test holds a run inside a save for as long as it likes instead of hoping a
// race happens. Paths containing $KV_SLOW_MATCH are delayed: each open by
// $KV_SLOW_OPEN_MS milliseconds, each rename by $KV_SLOW_RENAME_MS.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static void pause_for(const char* path, const char* variable) {
  const char* match = getenv("KV_SLOW_MATCH");
  const char* ms = getenv(variable);
  if (!match || !*match || !ms || !path || !strstr(path, match)) return;
  const long milliseconds = strtol(ms, NULL, 10);
  struct timespec wait = {milliseconds / 1000, (milliseconds % 1000) * 1000000L};
  while (nanosleep(&wait, &wait) != 0) {
  }
}

// dlsym's answer as a function pointer, in the way POSIX allows.
#define REAL(name, type)                          \
  static type real;                               \
  if (!real) *(void**)(&real) = dlsym(RTLD_NEXT, name)

static mode_t mode_of(int flags, va_list args) {
  return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? (mode_t)va_arg(args, int) : 0;
}

int open(const char* path, int flags, ...) {
  typedef int (*Open)(const char*, int, ...);
  REAL("open", Open);
  va_list args;
  va_start(args, flags);
  const mode_t mode = mode_of(flags, args);
  va_end(args);
  pause_for(path, "KV_SLOW_OPEN_MS");
  return real(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
  typedef int (*Open)(const char*, int, ...);
  REAL("open64", Open);
  va_list args;
  va_start(args, flags);
  const mode_t mode = mode_of(flags, args);
  va_end(args);
  pause_for(path, "KV_SLOW_OPEN_MS");
  return real(path, flags, mode);
}

int rename(const char* from, const char* to) {
  typedef int (*Rename)(const char*, const char*);
  REAL("rename", Rename);
  pause_for(to, "KV_SLOW_RENAME_MS");
  return real(from, to);
}
