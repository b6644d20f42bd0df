// Feeds arbitrary bytes to the script reader: any input gives commands or line errors.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/headless/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  lb::Script script = lb::parseScript(text);
  for (auto& c : script.commands)
    if (c.line < 1) std::abort();
  return 0;
}
