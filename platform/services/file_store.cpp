// The desktop store: one JSON file per record, saved atomically.
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>

#include "platform/services/record_json.h"
#include "platform/services/store.h"

namespace lb {

namespace {

namespace fs = std::filesystem;

// How many names "<name>.corrupt", "<name>.corrupt.1" .. ".999" a record kept aside may take.
constexpr int kAsideNames = 1000;

// rename() that fails with EEXIST instead of replacing what stands at `to`. A file system that
// cannot refuse so (EINVAL) gets the plain rename: the caller has looked that `to` is free.
bool renameNoReplace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  return errno == EINVAL && std::rename(from.c_str(), to.c_str()) == 0;
}

void report(const std::string& line) { std::fprintf(stderr, "lockbox: %s\n", line.c_str()); }

std::string errorText(int err) { return std::strerror(err); }

// What a file that is not a regular file is, for the line saying why it was not read ("" : unknown).
std::string kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "";
}

std::string tooLarge(const std::string& size) {
  return "it holds " + size + " bytes, more than the " + std::to_string(kMaxRecordBytes) + " a record may hold";
}

// Why a file of this kind and size is no record, or "".
std::string notARecord(const struct stat& st) {
  if (!S_ISREG(st.st_mode)) {
    std::string kind = kindOf(st.st_mode);
    return kind.empty() ? "it is not a regular file" : "it is " + kind + ", not a regular file";
  }
  if (static_cast<std::uintmax_t>(st.st_size) > kMaxRecordBytes) return tooLarge(std::to_string(st.st_size));
  return "";
}

// What reading a record's file found.
enum class FileRead { Read, Missing, Unreadable };

// Reads a record file whole. Only a regular file of at most kMaxRecordBytes is read, and it is
// opened without blocking, so that a FIFO or a device in its place (a link to /dev/zero, say)
// neither holds the start nor is read without end. A link to a regular file is followed. `why`
// says what is wrong with an unreadable file.
FileRead readFile(const std::string& path, std::string& out, std::string& why) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return FileRead::Missing;  // a new install, or no folder yet
    why = errorText(errno);
    return FileRead::Unreadable;
  }
  if (why = notARecord(st); !why.empty()) return FileRead::Unreadable;
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return FileRead::Missing;
    why = errorText(errno);
    return FileRead::Unreadable;
  }
  // Looked at again through the descriptor: the name may have changed hands since the stat.
  why = ::fstat(fd, &st) == 0 ? notARecord(st) : errorText(errno);
  char buf[8192];
  while (why.empty()) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n > 0) {
      out.append(buf, static_cast<std::size_t>(n));
      if (out.size() > kMaxRecordBytes) why = tooLarge("over " + std::to_string(kMaxRecordBytes));
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      why = errorText(errno);
    }
  }
  ::close(fd);
  return why.empty() ? FileRead::Read : FileRead::Unreadable;
}

// Reads and parses a record's file: the one reader of a record opened and of one looked at as
// saved.
FileRead readRecordFile(const std::string& file, record_json::Document& doc, std::string& why) {
  std::string text;
  if (FileRead read = readFile(file, text, why); read != FileRead::Read) return read;
  auto parsed = record_json::parse(text, &why);
  if (!parsed) return FileRead::Unreadable;
  doc = std::move(*parsed);
  return FileRead::Read;
}

bool writeAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

class FileRecord : public Record {
 public:
  FileRecord(const fs::path& folder, const std::string& name, SyncToDisk sync)
      : folder_(folder), name_(name), file_((folder / (name + ".json")).string()), sync_(std::move(sync)) {
    load();
  }

  std::optional<Value> get(const std::string& key) const override {
    auto it = doc_.values.find(key);
    if (it == doc_.values.end()) return std::nullopt;
    return it->second;
  }

  void set(const std::string& key, Value v) override {
    doc_.values[key] = v;
    doc_.others.erase(key);
  }

  const std::map<std::string, Value>& all() const override { return doc_.values; }

  bool flush() override {
    if (keepAside_) {
      report("not saving record \"" + name_ + "\": " + file_ +
             " could not be read nor moved aside, and saving would overwrite it");
      return false;
    }
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) return failed("cannot create the folder " + folder_.string() + ": " + ec.message());
    return save(record_json::format(doc_));
  }

 private:
  fs::path folder_;
  std::string name_;
  std::string file_;
  SyncToDisk sync_;
  record_json::Document doc_;
  bool keepAside_ = false;  // the unreadable file is still in place: never overwrite it

  // Moves the unreadable file to "<name>.corrupt", or to the first free "<name>.corrupt.N". A name
  // is taken when something stands there: a file, a folder or a link (also one that leads nowhere)
  // kept aside before is never replaced. It is free only when looking at it finds nothing (ENOENT);
  // when the look fails otherwise (the folder cannot be searched, say) nothing is moved. The move
  // itself refuses to replace, so that a file made there meanwhile is kept too. Returns the name
  // moved to, or "" with `why` saying what stopped it.
  std::string moveAside(std::string& why) const {
    std::string base = (folder_ / (name_ + ".corrupt")).string();
    for (int n = 0; n < kAsideNames; ++n) {
      std::string candidate = n == 0 ? base : base + "." + std::to_string(n);
      struct stat st {};
      if (::lstat(candidate.c_str(), &st) == 0) continue;
      if (errno != ENOENT) {
        why = "the folder " + folder_.string() + " could not be searched: " + errorText(errno);
        return "";
      }
      if (renameNoReplace(file_, candidate)) return candidate;
      if (errno != EEXIST) {
        why = errorText(errno);
        return "";
      }
    }
    why = errorText(EEXIST);
    return "";
  }

  void load() {
    std::string why;
    if (readRecordFile(file_, doc_, why) != FileRead::Unreadable) return;
    std::string stopped;
    if (std::string aside = moveAside(stopped); !aside.empty()) {
      report("record file " + file_ + " could not be read (" + why + "); moved it to " + aside +
             " and started the record \"" + name_ + "\" empty");
    } else {
      keepAside_ = true;
      std::string base = (folder_ / (name_ + ".corrupt")).string();
      report("record file " + file_ + " could not be read (" + why + ") nor moved to " + base + " or " + base +
             ".N (" + stopped + "); started the record \"" + name_ + "\" empty and will not save it");
    }
  }

  bool failed(const std::string& what) {
    report("could not save record \"" + name_ + "\": " + what);
    return false;
  }

  // Temporary file, synced to disk, renamed over the old one: a crash or a power loss at any moment
  // leaves the old record or the new one, never a mix.
  bool save(const std::string& text) {
    std::string tmp = file_ + ".tmp";
    ::unlink(tmp.c_str());  // left over from a crash: start it afresh
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return failed("cannot create " + tmp + ": " + errorText(errno));
    // The first step that fails, with errno's value then (0 when a sync failed without one).
    const char* step = nullptr;
    int err = 0;
    errno = 0;
    if (!writeAll(fd, text)) step = "write";
    else if (!sync_(fd, tmp)) step = "sync";
    if (step) err = errno;
    if (::close(fd) != 0 && !step) {
      step = "close";
      err = errno;
    }
    if (step) {
      ::unlink(tmp.c_str());
      return failed("cannot " + std::string(step) + " " + tmp + ": " + (err ? errorText(err) : "failed"));
    }
    if (std::rename(tmp.c_str(), file_.c_str()) != 0) {
      err = errno;
      ::unlink(tmp.c_str());
      return failed("cannot rename " + tmp + " to " + file_ + ": " + errorText(err));
    }
    // Make the rename itself durable. Some file systems cannot sync a folder; the record is
    // complete on disk either way, so that is not a failure.
    int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
      sync_(dir, folder_.string());
      ::close(dir);
    }
    return true;
  }
};

class FileStore : public Store {
 public:
  FileStore(std::string folder, SyncToDisk sync)
      : folder_(folder.empty() ? "." : std::move(folder)), sync_(std::move(sync)) {}

  std::shared_ptr<Record> open(const std::string& name) override {
    if (!isRecordName(name)) {
      report("refused record name \"" + name + "\": use only letters, digits, '_' and '-'");
      return nullptr;
    }
    // One live record per name, so that two users of "room1" never overwrite each other.
    if (auto live = open_[name].lock()) return live;
    auto record = std::make_shared<FileRecord>(folder_, name, sync_);
    open_[name] = record;
    return record;
  }

  std::optional<std::map<std::string, Value>> saved(const std::string& name, std::string& why) const override {
    if (!isRecordName(name)) {
      why = "\"" + name + "\" is not a record name";
      return std::nullopt;
    }
    const std::string file = (folder_ / (name + ".json")).string();
    record_json::Document doc;
    switch (readRecordFile(file, doc, why)) {
      case FileRead::Read: return std::move(doc.values);
      case FileRead::Missing: why = "no file " + file; break;
      case FileRead::Unreadable: why = file + " cannot be read (" + why + ")"; break;
    }
    return std::nullopt;
  }

 private:
  fs::path folder_;
  SyncToDisk sync_;
  std::map<std::string, std::weak_ptr<Record>> open_;
};

}  // namespace

bool isRecordName(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  for (char c : name) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!plain) return false;
  }
  return true;
}

bool fsyncToDisk(int fd, const std::string&) { return ::fsync(fd) == 0; }

std::unique_ptr<Store> makeFileStore(const std::string& folder, SyncToDisk sync) {
  return std::make_unique<FileStore>(folder, sync ? std::move(sync) : SyncToDisk(fsyncToDisk));
}

std::string defaultStoreFolder() {
  // XDG: a relative $XDG_DATA_HOME is to be ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return std::string(xdg) + "/lockbox";
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) home = pw->pw_dir;
  }
  if (home && *home) return std::string(home) + "/.local/share/lockbox";
  return "lockbox";  // no home at all: next to where we were started
}

}  // namespace lb
