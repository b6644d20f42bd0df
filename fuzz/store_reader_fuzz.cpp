// Feeds arbitrary bytes to the file store as its record "room1" and saves the record back through
// the store's own save, entries it does not understand and all. What the reader accepts must be
// written back and read the same, values and other entries alike; the written text must be what
// the writer makes of it again.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/services/record_json.h"
#include "platform/services/store.h"

namespace {

namespace fs = std::filesystem;

// A scratch folder for one input, removed with what is in it when the input is done.
struct ScratchFolder {
  fs::path path;
  ScratchFolder() {
    fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "lockbox-store-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    path = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool sameValue(const lb::Value& a, const lb::Value& b) {
  if (a.index() != b.index()) return false;
  if (const bool* x = std::get_if<bool>(&a)) return *x == std::get<bool>(b);
  double x = std::get<double>(a), y = std::get<double>(b);
  return std::isnan(x) ? std::isnan(y) : x == y && std::signbit(x) == std::signbit(y);
}

bool sameDocument(const lb::record_json::Document& a, const lb::record_json::Document& b) {
  if (a.values.size() != b.values.size() || a.others != b.others) return false;
  for (auto& [key, v] : a.values) {
    auto it = b.values.find(key);
    if (it == b.values.end() || !sameValue(v, it->second)) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  // What the store will not read (no record, or a file over its bound) it keeps aside with a line
  // on standard error, and saves nothing of: only records go on to the save.
  auto read = lb::record_json::parse(text);
  if (!read || size > lb::kMaxRecordBytes) return 0;
  ScratchFolder folder;
  const fs::path file = folder.path / "room1.json";
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
  }
  {
    // The sync is the one step left out: it makes a save durable, not different.
    auto store = lb::makeFileStore(folder.path.string(), [](int, const std::string&) { return true; });
    auto record = store->open("room1");
    if (!record || !record->flush()) std::abort();
  }
  std::string saved = readAll(file);
  auto again = lb::record_json::parse(saved);
  if (!again || !sameDocument(*read, *again)) std::abort();
  if (lb::record_json::format(*again) != saved) std::abort();
  return 0;
}
