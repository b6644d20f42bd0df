// Preloaded into the real executable by saves_synced_test.sh: every fsync and fdatasync (with the
// path of the descriptor it syncs) and every rename is written as one line to the file named by
// LOCKBOX_SYNC_LOG, then the real call is made. It sees the calls the game itself makes, below
// the store's sync seam, so a sync that does nothing shows as a rename with no sync before it.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void logLine(const std::string& line) {
  const char* file = std::getenv("LOCKBOX_SYNC_LOG");
  if (!file || !*file) return;
  int fd = ::open(file, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return;
  std::string text = line + "\n";
  (void)!::write(fd, text.data(), text.size());
  ::close(fd);
}

std::string pathOf(int fd) {
  char link[64], path[4096];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  ssize_t n = ::readlink(link, path, sizeof path - 1);
  return n > 0 ? std::string(path, static_cast<std::size_t>(n)) : "fd " + std::to_string(fd);
}

template <typename Fn>
Fn next(const char* name) {
  return reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int fsync(int fd) {
  static auto real = next<int (*)(int)>("fsync");
  logLine("sync " + pathOf(fd));
  return real(fd);
}

extern "C" int fdatasync(int fd) {
  static auto real = next<int (*)(int)>("fdatasync");
  logLine("sync " + pathOf(fd));
  return real(fd);
}

extern "C" int rename(const char* from, const char* to) {
  static auto real = next<int (*)(const char*, const char*)>("rename");
  int result = real(from, to);
  if (result == 0) logLine(std::string("rename ") + from + " " + to);
  return result;
}
