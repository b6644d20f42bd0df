/*
 * Turns script text into commands and error messages, driven by one table of command forms.
 * parseScript() cuts the text into lines and tokens, findSyntax() picks the table row by the
 * leading words, and readArguments() checks the remaining tokens against that row's parameters
 * while filling the command. The helpers hand a failure up as a reason string, with nullopt
 * meaning success. A bad line adds an error and parsing goes on, so one pass reports the bad lines
 * together. Tokens are views into the caller's text; the command keeps copies.
 */
#include "platform/headless/script.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

namespace lb {
namespace {

// What one argument of a command must be.
enum class Arg {
  Name,      // an instance name or dotted path: non-empty parts separated by '.'
  Word,      // any single word (a label, field, key, address)
  Count,     // a whole number, 1 .. kMaxCount
  Frame,     // a frame number, 1 .. kMaxCount
  Frames,    // one or more frame numbers, to the end of the line
  Names,     // one or more names, to the end of the line
  Whole,     // a whole number, 0 .. kMaxCount
  Coord,     // any finite number
  Number,    // any finite number
  Value,     // a number, true, false or nan
  YesNo,     // yes or no
  Duration,  // N ticks or Ns seconds
  Rest,      // the rest of the line as written
};

struct Param {
  Arg kind;
  // Stands for the argument in both the usage text and the error messages.
  const char* placeholder;
};

struct Syntax {
  const char* head;  // one or two words
  Op op;
  // Rest, Frames and Names use up the line, so they must come last in a row: a parameter after
  // them would always be reported missing.
  std::vector<Param> params;
};

// Built once and never changed, so the row pointers that findSyntax() returns stay valid. A new
// command needs a row here and an Op; rows that share a first word may stand in any order.
const std::vector<Syntax>& syntaxTable() {
  static const std::vector<Syntax> table = {
      {"tap", Op::Tap, {{Arg::Name, "NAME"}}},
      {"taps", Op::Taps, {{Arg::Name, "NAME"}, {Arg::Count, "K"}}},
      {"drag", Op::Drag, {{Arg::Name, "NAME"}, {Arg::Name, "TARGET"}}},
      {"press", Op::Press, {{Arg::Name, "NAME"}}},
      {"move", Op::Move, {{Arg::Coord, "X"}, {Arg::Coord, "Y"}}},
      {"release", Op::Release, {}},
      {"dial", Op::Dial, {{Arg::Name, "PATH"}, {Arg::Frames, "A B C ..."}}},
      {"wait", Op::Wait, {{Arg::Duration, "N|Ns"}}},
      {"settle", Op::Settle, {}},
      {"settle manual", Op::SettleManual, {}},
      {"settle auto", Op::SettleAuto, {}},
      {"key back", Op::KeyBack, {}},
      {"key backspace", Op::KeyBackspace, {}},
      {"type", Op::Type, {{Arg::Name, "NAME"}, {Arg::Rest, "TEXT"}}},
      {"idle", Op::Idle, {}},
      {"present", Op::Present, {}},
      {"deactivate", Op::Deactivate, {}},
      {"activate", Op::Activate, {}},
      {"expect screen", Op::ExpectScreen, {{Arg::Word, "LABEL"}}},
      {"expect stage", Op::ExpectStage, {{Arg::Word, "LABEL"}}},
      {"expect view", Op::ExpectView, {{Arg::Word, "LABEL"}}},
      {"expect flag", Op::ExpectFlag, {{Arg::Word, "NAME"}, {Arg::Value, "V"}}},
      {"expect coins", Op::ExpectCoins, {{Arg::Number, "N"}}},
      {"expect store", Op::ExpectStore, {{Arg::Word, "KEY"}, {Arg::Value, "V"}}},
      {"expect saved", Op::ExpectSaved, {{Arg::Word, "KEY"}, {Arg::Value, "V"}}},
      {"expect visible", Op::ExpectVisible, {{Arg::Name, "NAME"}, {Arg::YesNo, "yes|no"}}},
      {"expect frame", Op::ExpectFrame, {{Arg::Name, "NAME"}, {Arg::Frame, "F"}}},
      {"expect movable", Op::ExpectMovable, {{Arg::Name, "NAME"}, {Arg::YesNo, "yes|no"}}},
      {"expect text", Op::ExpectText, {{Arg::Name, "NAME"}, {Arg::Rest, "STRING"}}},
      {"expect trace", Op::ExpectTrace, {{Arg::Rest, "STRING"}}},
      {"expect url", Op::ExpectUrl, {{Arg::Word, "STRING"}}},
      {"expect takes", Op::ExpectTakes, {{Arg::Name, "TARGET"}, {Arg::Names, "SLOT...|nothing"}}},
      {"expect uses", Op::ExpectUses, {{Arg::Name, "SLOT"}, {Arg::Whole, "N"}}},
  };
  return table;
}

// The carriage return is here so that lines ending in CR LF parse like the others; the line feed
// is not, as parseScript() has already split on it.
constexpr std::string_view kBlanks = " \t\r\v\f";

std::string_view trim(std::string_view s) {
  auto first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  auto last = s.find_last_not_of(kBlanks);
  return s.substr(first, last - first + 1);
}

struct Token {
  std::string_view word;
  std::size_t offset;  // in the trimmed line
};

// The offsets let a Rest argument keep its inner blanks: in "type box a  b" the token "a" is at
// offset 9, and the text taken from there is "a  b" with both spaces.
std::vector<Token> tokenize(std::string_view line) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (true) {
    i = line.find_first_not_of(kBlanks, i);
    if (i == std::string_view::npos) break;
    auto end = line.find_first_of(kBlanks, i);
    if (end == std::string_view::npos) end = line.size();
    tokens.push_back({line.substr(i, end - i), i});
    i = end;
  }
  return tokens;
}

std::string inQuotes(std::string_view s) { return "\"" + shownText(s) + "\""; }

std::string usage(const Syntax& s) {
  std::string u = s.head;
  for (const auto& p : s.params) u += std::string(" ") + p.placeholder;
  return u;
}

// A finite decimal number written in full ("3", "-2.5", "1e3"); nullopt otherwise.
std::optional<double> parseFinite(std::string_view s) {
  if (s.empty()) return std::nullopt;
  double v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars stops at the first character it cannot use, so "3x" is caught by the end test; it
  // also accepts "inf" and "nan", which isfinite turns away.
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// A whole number of digits only; nullopt if not one, kMaxCount + 1 if larger than kMaxCount.
std::optional<long> parseWhole(std::string_view s) {
  if (s.empty() || s.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  // Leading zeros do not count towards the length: "0000000012" is 12. At most nine digits are
  // then converted, which fit a 32-bit long, so the conversion cannot overflow.
  auto digits = s.find_first_not_of('0');
  if (digits == std::string_view::npos) return 0;
  if (s.size() - digits > 9) return long(kMaxCount) + 1;
  long v = 0;
  std::from_chars(s.data() + digits, s.data() + s.size(), v);
  return v > kMaxCount ? long(kMaxCount) + 1 : v;
}

bool validName(std::string_view s) {
  // Only the dots are checked: "a.b" passes, while ".", "a." and "a..b" would each leave an empty
  // part.
  if (s.empty() || s.front() == '.' || s.back() == '.') return false;
  return s.find("..") == std::string_view::npos;
}

// Reads one bounded whole number (min .. kMaxCount) into `out`; returns the reason on failure.
std::optional<std::string> readWhole(std::string_view tok, const char* placeholder, long min, double& out) {
  auto v = parseWhole(tok);
  if (!v) return std::string(placeholder) + " is not a whole number: " + inQuotes(tok);
  if (*v < min) return std::string(placeholder) + " must be at least " + std::to_string(min) + ": " + inQuotes(tok);
  if (*v > kMaxCount) return std::string(placeholder) + " must be at most " + std::to_string(kMaxCount) + ": " + inQuotes(tok);
  // `out` is written only on success.
  out = double(*v);
  return std::nullopt;
}

// Parses the arguments of `syntax` from tokens[next...] into `cmd`; returns the reason on failure.
std::optional<std::string> readArguments(const Syntax& syntax, std::string_view line,
                                         const std::vector<Token>& tokens, std::size_t next, Command& cmd) {
  for (const auto& param : syntax.params) {
    // This also ensures that the kinds that run to the end of the line get at least one token.
    if (next >= tokens.size())
      return std::string("missing ") + param.placeholder + " (usage: " + usage(syntax) + ")";
    std::string_view tok = tokens[next].word;
    switch (param.kind) {
      case Arg::Rest:
        cmd.words.emplace_back(line.substr(tokens[next].offset));
        next = tokens.size();
        // Moving `next` to the end marks the whole line as used, so the extra-argument test below
        // stays quiet. The `continue` goes to the loop over the parameters and skips the step past
        // one token.
        continue;
      case Arg::Frames:
        for (; next < tokens.size(); ++next) {
          double f = 0;
          if (auto why = readWhole(tokens[next].word, "frame", 1, f)) return why;
          cmd.numbers.push_back(f);
        }
        continue;
      case Arg::Names:
        // The word "nothing" gets no special treatment here: it is a valid name and is stored like
        // a slot's.
        for (; next < tokens.size(); ++next) {
          if (!validName(tokens[next].word))
            return std::string("SLOT is not a valid name: ") + inQuotes(tokens[next].word);
          cmd.words.emplace_back(tokens[next].word);
        }
        continue;
      case Arg::Whole: {
        double v = 0;
        if (auto why = readWhole(tok, param.placeholder, 0, v)) return why;
        cmd.numbers.push_back(v);
        break;
      }
      case Arg::Name:
        if (!validName(tok)) return std::string(param.placeholder) + " is not a valid name: " + inQuotes(tok);
        cmd.words.emplace_back(tok);
        break;
      case Arg::Word:
        cmd.words.emplace_back(tok);
        break;
      case Arg::Count:
      case Arg::Frame: {
        double v = 0;
        if (auto why = readWhole(tok, param.placeholder, 1, v)) return why;
        cmd.numbers.push_back(v);
        break;
      }
      case Arg::Coord:
      case Arg::Number: {
        auto v = parseFinite(tok);
        if (!v) return std::string(param.placeholder) + " is not a number: " + inQuotes(tok);
        cmd.numbers.push_back(*v);
        break;
      }
      // The type is kept: "true" is stored as a bool and "1" as a double. "nan" needs its own
      // branch because parseFinite() takes finite numbers only.
      case Arg::Value:
        if (tok == "true" || tok == "false") {
          cmd.value = tok == "true";
        } else if (tok == "nan") {
          cmd.value = std::nan("");
        } else if (auto v = parseFinite(tok)) {
          cmd.value = *v;
        } else {
          return std::string(param.placeholder) + " must be a number, true, false or nan: " + inQuotes(tok);
        }
        break;
      case Arg::YesNo:
        if (tok != "yes" && tok != "no") return "expected yes or no, found " + inQuotes(tok);
        cmd.value = tok == "yes";
        break;
      case Arg::Duration:
        // "2.5s" gives 2.5 with `seconds` set, and "30" gives 30 without it. A lone "s" has no
        // number before it, so it falls to the whole-number branch and gets that branch's hint on
        // writing seconds.
        if (tok.size() > 1 && tok.back() == 's') {
          auto v = parseFinite(tok.substr(0, tok.size() - 1));
          if (!v || *v < 0) return "seconds must be a number of at least 0: " + inQuotes(tok);
          if (*v > kMaxWaitSeconds)
            return "seconds must be at most " + formatNumber(kMaxWaitSeconds) + ": " + inQuotes(tok);
          cmd.numbers.push_back(*v);
          cmd.seconds = true;
        } else {
          double v = 0;
          if (auto why = readWhole(tok, "N", 0, v)) return *why + " (seconds are written like 2.5s)";
          cmd.numbers.push_back(v);
        }
        break;
    }
    // Only the kinds that take a single token get here.
    ++next;
  }
  // A word that fits no two-word head ends up here too: "settle now" matches "settle" and leaves
  // "now" over.
  if (next < tokens.size())
    return "extra argument " + inQuotes(tokens[next].word) + " (usage: " + usage(syntax) + ")";
  return std::nullopt;
}

// Finds the command a line starts with: the longest head (two words before one) that matches.
const Syntax* findSyntax(const std::vector<Token>& tokens, std::size_t& headWords) {
  // One word first would take "settle manual" for "settle" with an extra argument. The two words
  // are joined by a single space, so any run of blanks between them matches. `headWords` tells the
  // caller where the arguments begin.
  for (std::size_t words : {2u, 1u}) {
    if (tokens.size() < words) continue;
    std::string head(tokens[0].word);
    if (words == 2) head += " " + std::string(tokens[1].word);
    for (const auto& s : syntaxTable()) {
      if (head == s.head) {
        headWords = words;
        return &s;
      }
    }
  }
  return nullptr;
}

// Called when no row matched, with at least one token. "expect" and "key" have no row of their
// own, so alone or with an unknown second word they come here and get a message listing what may
// follow.
std::string unknownCommand(const std::vector<Token>& tokens) {
  std::string_view first = tokens[0].word;
  if (first == "expect") {
    if (tokens.size() < 2)
      return "missing what to expect (screen, stage, view, flag, coins, store, saved, visible, frame, text, trace, url, takes, uses)";
    return "unknown expectation " + inQuotes(tokens[1].word) +
           " (screen, stage, view, flag, coins, store, saved, visible, frame, text, trace, url, takes, uses)";
  }
  if (first == "key") {
    if (tokens.size() < 2) return "missing the key (usage: key back, key backspace)";
    return "unknown key " + inQuotes(tokens[1].word) + " (usage: key back, key backspace)";
  }
  return "unknown command " + inQuotes(first);
}

}  // namespace

Script parseScript(std::string_view text) {
  // An editor may save a byte-order mark: it would otherwise stick to the first command's name.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  Script script;
  int number = 0;
  std::size_t start = 0;
  // Without a final newline, `end` is the text's size and `start` passes it, which ends the loop.
  // With one, a last empty line is read and skipped.
  while (start <= text.size()) {
    auto end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = trim(text.substr(start, end - start));
    // Blank and comment lines are counted too, so that the numbers agree with those an editor
    // shows.
    ++number;
    start = end + 1;
    // A '#' starts a comment only at the head of a line; further on it is part of an argument.
    if (line.empty() || line.front() == '#') continue;

    auto tokens = tokenize(line);
    Command cmd;
    cmd.line = number;
    // The full line is kept, trimmed but not shortened: the monkey parses it again to play a
    // walkthrough and compares it with the lines it ran.
    cmd.text = std::string(line);
    std::size_t headWords = 0;
    std::optional<std::string> error;
    if (const Syntax* syntax = findSyntax(tokens, headWords)) {
      cmd.op = syntax->op;
      error = readArguments(*syntax, line, tokens, headWords, cmd);
    } else {
      error = unknownCommand(tokens);
    }
    if (error)
      script.errors.push_back("line " + std::to_string(number) + ": " + shownText(cmd.text) + ": " + *error);
    else
      script.commands.push_back(std::move(cmd));
  }
  return script;
}

std::string shownText(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return std::string(text);
  // text[cut] is the first byte dropped; if it continues a character, the cut would split that
  // character. Three steps back are enough, as a UTF-8 character has at most four bytes. With
  // limit 5, "abcd" followed by a two-byte character and "x" is cut at 4 and shown as "abcd... (7
  // bytes)". The added ending is not counted in the limit.
  std::size_t cut = limit;
  // Back to the start of a UTF-8 character: continuation bytes are 10xxxxxx.
  for (int i = 0; i < 3 && cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80; ++i) --cut;
  return std::string(text.substr(0, cut)) + "... (" + std::to_string(text.size()) + " bytes)";
}

std::string formatNumber(double v) {
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
  // Without this, negative zero would print as "-0".
  if (v == 0) return "0";  // also -0
  char buf[32];
  // Fifteen significant digits hide binary rounding: 0.1 + 0.2 prints as "0.3". The longest such
  // number, with sign and exponent, fits the buffer.
  std::snprintf(buf, sizeof buf, "%.15g", v);
  return buf;
}

std::string formatValue(const Value& v) {
  if (const bool* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
  return formatNumber(std::get<double>(v));
}

}  // namespace lb
