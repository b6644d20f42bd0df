// Local key-value store, opened by name. Values are numbers (NaN included) or Booleans.
// The desktop store keeps each record as "<name>.json" in one folder and saves it atomically
// (temporary file synced to disk, renamed over the old one, then the folder synced). A save whose
// file cannot be synced fails and leaves the old record in place. A file that cannot be read (not
// one JSON object, or arrays and objects nested more than 16 deep) is moved aside to
// "<name>.corrupt" (or, when that is taken by an earlier copy, "<name>.corrupt.N") and the record
// starts empty, with one line on standard error. So is a file that is not a regular file (a folder,
// a FIFO, a link to a device: the link itself is moved) or holds more than kMaxRecordBytes; such a
// file is never read from, nor does opening it block. A name is taken when something stands there
// and free only when nothing does; when that cannot be told (the folder cannot be searched), or
// every name is taken, the file cannot be moved aside: it stays as it is, the line says what
// stopped it, and the record is then never saved over it.
//
// Record names are plain names: letters, digits, '_' and '-' (at most 64); open() refuses any
// other name (a path, "..") with a line on standard error and returns nullptr.
//
// File format: one JSON object, key -> value. A Boolean is a JSON Boolean; a number is a JSON
// number (whole numbers below 2^53 are written without a fraction, -0 as -0.0, others in the
// shortest form that reads back to the same double). JSON has no NaN or infinity, so those are
// written as the strings "nan", "inf" and "-inf". A number too large for a double (1e400) is read
// as the infinity of its sign, as those strings are, also inside other entries. Entries holding
// anything else (null, other strings, arrays ...) are not values: get() does not see them, but the
// file store writes them back unchanged, so a newer or hand-edited file loses nothing.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/clip.h"  // lb::Value

namespace lb {

class Record {
 public:
  virtual ~Record() = default;
  virtual std::optional<Value> get(const std::string& key) const = 0;
  virtual void set(const std::string& key, Value v) = 0;
  // Writes the record out; false (with a line on standard error) if it could not be saved.
  virtual bool flush() = 0;
  virtual const std::map<std::string, Value>& all() const = 0;
};

class Store {
 public:
  virtual ~Store() = default;
  virtual std::shared_ptr<Record> open(const std::string& name) = 0;
  // The record `name` as its last save left it (the file store: its file as it stands on the disk
  // now, read by the same reader as open(); the memory store: the values of its last flush), for
  // checks that a save reached the disk. It only reads: an unreadable file stays where it is.
  // nullopt, with the reason in `why`, when nothing was saved or it cannot be read.
  virtual std::optional<std::map<std::string, Value>> saved(const std::string& name, std::string& why) const = 0;
};

// The largest record file the file store reads: far above any record the game writes (a few
// kilobytes: some 3.4 KB on a new install).
inline constexpr std::size_t kMaxRecordBytes = 1 << 20;

// A plain record name: 1 to 64 letters, digits, '_' or '-'.
bool isRecordName(const std::string& name);

// How the file store makes a save durable: called with the written temporary file before it is
// renamed, then with the folder after the rename; true when the data reached the disk. The default
// is fsync. A folder that cannot be synced (some file systems cannot) does not fail the save: the
// record is complete on disk by then.
using SyncToDisk = std::function<bool(int fd, const std::string& path)>;
bool fsyncToDisk(int fd, const std::string& path);

// JSON files in `folder` (created if missing, when a record is first saved).
std::unique_ptr<Store> makeFileStore(const std::string& folder, SyncToDisk sync = fsyncToDisk);
// The per-user data folder: $XDG_DATA_HOME/lockbox or ~/.local/share/lockbox.
std::string defaultStoreFolder();
// In memory, for tests: records live as long as the store; counts flushes.
class MemoryStore : public Store {
 public:
  std::shared_ptr<Record> open(const std::string& name) override;
  std::optional<std::map<std::string, Value>> saved(const std::string& name, std::string& why) const override;
  int flushes(const std::string& name) const;

 private:
  struct Mem;
  std::map<std::string, std::shared_ptr<Mem>> records_;
};

// Reading and writing the record format; exposed for tests and fuzzing.
// parseRecord returns nullopt for anything that is not a valid record.
std::optional<std::map<std::string, Value>> parseRecord(const std::string& text);
std::string formatRecord(const std::map<std::string, Value>& values);

}  // namespace lb
