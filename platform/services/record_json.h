// The JSON form of a record, as the file store reads and writes it (the format is described in
// store.h). Internal to the services: the store keeps the entries that are not values alongside.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/clip.h"  // lb::Value

namespace lb::record_json {

// How deep arrays and objects may nest in a record, the record itself counting as one. The game
// writes two levels (the record and its values); the rest is room for entries of a newer or
// hand-edited file. A deeper file is not a record: nothing reads or writes it recursively.
inline constexpr std::size_t kMaxNesting = 16;

struct Document {
  std::map<std::string, Value> values;
  nlohmann::json others = nlohmann::json::object();  // entries that are not values, kept verbatim
};

// nullopt unless `text` is one JSON object nested at most kMaxNesting deep; then `why` (when
// given) says what is wrong. Never throws, whatever the bytes.
std::optional<Document> parse(std::string_view text, std::string* why = nullptr);
std::string format(const Document& doc);

}  // namespace lb::record_json
