#include "platform/services/record_json.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/services/store.h"

namespace lb::record_json {

namespace {

using nlohmann::json;

constexpr double kExactIntegerLimit = 9007199254740992.0;  // 2^53

std::optional<Value> decode(const json& j) {
  if (j.is_boolean()) return Value{j.get<bool>()};
  if (j.is_number()) return Value{j.get<double>()};
  if (j.is_string()) {
    const auto& s = j.get_ref<const std::string&>();
    if (s == "nan") return Value{std::nan("")};
    if (s == "inf") return Value{HUGE_VAL};
    if (s == "-inf") return Value{-HUGE_VAL};
  }
  return std::nullopt;
}

json encode(const Value& v) {
  if (const bool* b = std::get_if<bool>(&v)) return *b;
  double d = std::get<double>(v);
  if (std::isnan(d)) return "nan";
  if (std::isinf(d)) return d > 0 ? "inf" : "-inf";
  // Whole numbers read better without ".0"; -0 must keep its fraction to keep its sign.
  if (d == std::trunc(d) && std::fabs(d) < kExactIntegerLimit && !(d == 0 && std::signbit(d)))
    return static_cast<std::int64_t>(d);
  return d;
}

// Follows JSON text a character at a time and tells which belong to a string (its quotes too).
struct StringSpans {
  bool inString = false, escaped = false;
  bool in(char c) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      return true;
    }
    return inString = c == '"';
  }
};

// Whether arrays and objects nest deeper than `limit` in `text`, brackets in strings not counted.
// In valid JSON every other bracket is structure; for other text the answer does not matter.
bool nestsDeeper(std::string_view text, std::size_t limit) {
  std::size_t depth = 0;
  StringSpans strings;
  for (char c : text) {
    if (strings.in(c)) continue;
    if (c == '[' || c == '{') {
      if (++depth > limit) return true;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return false;
}

// Whether `s` is a number as JSON writes it: -? (0 | [1-9][0-9]*) (.[0-9]+)? ([eE][+-]?[0-9]+)?
bool isJsonNumber(std::string_view s) {
  std::size_t i = 0;
  auto digits = [&] {
    std::size_t from = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    return i > from;
  };
  if (i < s.size() && s[i] == '-') ++i;
  if (i < s.size() && s[i] == '0')
    ++i;
  else if (!digits())
    return false;
  if (i < s.size() && s[i] == '.' && (++i, !digits())) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (!digits()) return false;
  }
  return i == s.size();
}

// Whether the JSON reader takes the JSON number `number` as an infinity: it reads a number through
// strtod, with the locale's decimal point in place of '.'.
bool beyondADouble(std::string_view number) {
  std::string s(number);
  if (auto dot = s.find('.'); dot != std::string::npos) s[dot] = *std::localeconv()->decimal_point;
  return std::isinf(std::strtod(s.c_str(), nullptr));
}

// JSON sets no bound on a number, but the JSON reader refuses one beyond a double's range, and the
// whole text with it. Each such number where a value stands (after ':' in an object, first or after
// ',' in an array) is given as the infinity of its sign, written as the record format writes it
// ("inf", "-inf"), so that only its own entry is wrong. Nothing else changes: text that is no JSON
// stays so (a key, or a run of number characters that is no JSON number, is left as it is).
std::string overflowsAsInfinities(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::vector<bool> inArray;  // the open arrays and objects, innermost last
  char last = 0;              // the last character outside strings that is not white space
  StringSpans strings;
  auto numberChar = [](char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
  };
  for (std::size_t i = 0; i < text.size();) {
    char c = text[i];
    if (strings.in(c)) {
      if (!strings.inString) last = c;  // a string's closing quote
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      std::size_t end = i;
      while (end < text.size() && numberChar(text[end])) ++end;
      std::string_view run = text.substr(i, end - i);
      bool valueHere = last == ':' || ((last == '[' || last == ',') && !inArray.empty() && inArray.back());
      if (valueHere && isJsonNumber(run) && beyondADouble(run))
        out += c == '-' ? "\"-inf\"" : "\"inf\"";
      else
        out += run;
      last = run.back();
      i = end;
      continue;
    } else {
      if (c == '[' || c == '{')
        inArray.push_back(c == '[');
      else if ((c == ']' || c == '}') && !inArray.empty())
        inArray.pop_back();
      if (c != ' ' && c != '\t' && c != '\n' && c != '\r') last = c;
    }
    out += c;
    ++i;
  }
  return out;
}

}  // namespace

std::optional<Document> parse(std::string_view text, std::string* why) {
  auto refuse = [why](const std::string& reason) -> std::optional<Document> {
    if (why) *why = reason;
    return std::nullopt;
  };
  // The JSON reader stops at a NUL byte as at the end; a record never contains one.
  if (text.find('\0') != std::string_view::npos) return refuse("not a valid record");
  // Checked before anything is built: copying and writing a JSON value recurse on its depth.
  if (nestsDeeper(text, kMaxNesting))
    return refuse("nested deeper than " + std::to_string(kMaxNesting) + " levels");
  try {
    json j = json::parse(overflowsAsInfinities(text), nullptr, /*allow_exceptions=*/false);
    if (!j.is_object()) return refuse("not a valid record");  // also covers a parse error (discarded)
    Document doc;
    for (auto& [key, value] : j.items()) {
      if (auto v = decode(value))
        doc.values[key] = *v;
      else
        doc.others[key] = std::move(value);
    }
    return doc;
  } catch (const std::exception&) {  // out of memory on absurd input: not a record either
    return refuse("not a valid record");
  }
}

std::string format(const Document& doc) {
  json j = doc.others;
  for (auto& [key, value] : doc.values) j[key] = encode(value);
  // Keys set by code are not checked for UTF-8; replace bad bytes rather than throw.
  return j.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

}  // namespace lb::record_json

namespace lb {

std::optional<std::map<std::string, Value>> parseRecord(const std::string& text) {
  auto doc = record_json::parse(text);
  if (!doc) return std::nullopt;
  return std::move(doc->values);
}

std::string formatRecord(const std::map<std::string, Value>& values) {
  return record_json::format({values, nlohmann::json::object()});
}

}  // namespace lb
