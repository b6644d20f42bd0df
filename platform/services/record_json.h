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

struct Document {
  std::map<std::string, Value> values;
  nlohmann::json others = nlohmann::json::object();  // entries that are not values, kept verbatim
};

// nullopt unless `text` is one JSON object. Never throws, whatever the bytes.
std::optional<Document> parse(std::string_view text);
std::string format(const Document& doc);

}  // namespace lb::record_json
