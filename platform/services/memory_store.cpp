// The store double for tests: records live in memory as long as the store does.
#include <cstdio>

#include "platform/services/store.h"

namespace lb {

// Setting a value touches only the live map. A flush copies that map whole, so a change made after
// the last flush is missing from what saved() returns.
struct MemoryStore::Mem : Record {
  std::map<std::string, Value> values;
  std::map<std::string, Value> flushed;  // the values of the last flush
  int flushes = 0;

  std::optional<Value> get(const std::string& key) const override {
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
  }
  void set(const std::string& key, Value v) override { values[key] = v; }
  bool flush() override {
    ++flushes;
    flushed = values;
    return true;
  }
  const std::map<std::string, Value>& all() const override { return values; }
};

std::shared_ptr<Record> MemoryStore::open(const std::string& name) {
  if (!isRecordName(name)) {
    std::fprintf(stderr, "lockbox: refused record name \"%s\": use only letters, digits, '_' and '-'\n",
                 name.c_str());
    return nullptr;
  }
  // Indexing makes an empty entry for a new name, which the next line must fill. Opening the name
  // again gives the same record, with its values and flush count.
  auto& mem = records_[name];
  if (!mem) mem = std::make_shared<Mem>();
  return mem;
}

std::optional<std::map<std::string, Value>> MemoryStore::saved(const std::string& name, std::string& why) const {
  auto it = records_.find(name);
  // A record that was opened but not flushed has an entry too, so the count tells it from one
  // flushed while empty.
  if (it == records_.end() || it->second->flushes == 0) {
    why = "the record \"" + name + "\" was never flushed";
    return std::nullopt;
  }
  return it->second->flushed;
}

int MemoryStore::flushes(const std::string& name) const {
  auto it = records_.find(name);
  return it == records_.end() ? 0 : it->second->flushes;
}

}  // namespace lb
