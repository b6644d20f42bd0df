// Feeds arbitrary bytes to the record reader; what it accepts must write back and read the same.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/services/store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  auto values = lb::parseRecord(text);
  if (!values) return 0;
  auto again = lb::parseRecord(lb::formatRecord(*values));
  if (!again || again->size() != values->size()) std::abort();
  for (auto& [key, v] : *values) {
    auto it = again->find(key);
    if (it == again->end() || it->second.index() != v.index()) std::abort();
    if (auto* d = std::get_if<double>(&v)) {
      double e = std::get<double>(it->second);
      if (!(std::isnan(*d) ? std::isnan(e) : e == *d)) std::abort();
    } else if (std::get<bool>(v) != std::get<bool>(it->second)) {
      std::abort();
    }
  }
  return 0;
}
