// Local key-value store, opened by name. Values are numbers (NaN included) or Booleans.
// The desktop store keeps each record as "<name>.json" in one folder and saves it atomically
// (temporary file, flush, rename). A file that cannot be read is moved aside to
// "<name>.corrupt" and the record starts empty, with one line on standard error.
#pragma once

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
};

// JSON files in `folder` (created if missing).
std::unique_ptr<Store> makeFileStore(const std::string& folder);
// The per-user data folder: $XDG_DATA_HOME/lockbox or ~/.local/share/lockbox.
std::string defaultStoreFolder();
// In memory, for tests: records live as long as the store; counts flushes.
class MemoryStore : public Store {
 public:
  std::shared_ptr<Record> open(const std::string& name) override;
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
