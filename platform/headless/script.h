// The script reader: turns the text of a headless script into commands, one a line. A UTF-8
// byte-order mark at the start is skipped. Comments (a line whose first non-blank character is
// '#') and blank lines are skipped. Every line is checked
// before anything runs; a malformed line gives "line N: <line>: <reason>" (the line and the words
// the reason quotes as shownText shows them). Words are separated by
// blanks (spaces, tabs); the blanks at either end of a line are not part of it, also for the
// STRING of `expect text` and `expect trace`, which is otherwise the rest of the line as written.
//
// parseScript is a pure function of its input: any bytes give commands or errors, never a crash.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/clip.h"  // lb::Value

namespace lb {

enum class Op {
  Tap,            // tap NAME
  Taps,           // taps NAME K
  Drag,           // drag NAME TARGET
  Press,          // press NAME
  Move,           // move X Y
  Release,        // release
  Dial,           // dial PATH A B C ...
  Wait,           // wait N / wait Ns
  Settle,         // settle
  SettleManual,   // settle manual
  SettleAuto,     // settle auto
  KeyBack,        // key back
  Type,           // type NAME TEXT (the rest of the line)
  KeyBackspace,   // key backspace
  Idle,           // idle
  Present,        // present
  Deactivate,     // deactivate
  Activate,       // activate
  ExpectScreen,   // expect screen LABEL
  ExpectStage,    // expect stage LABEL
  ExpectView,     // expect view LABEL
  ExpectFlag,     // expect flag NAME V
  ExpectCoins,    // expect coins N
  ExpectStore,    // expect store KEY V (the record as the game holds it)
  ExpectSaved,    // expect saved KEY V (the record as its file stands on the disk)
  ExpectVisible,  // expect visible NAME yes|no
  ExpectFrame,    // expect frame NAME F
  ExpectMovable,  // expect movable NAME yes|no (a lock's piece as drawn: a tap would move it)
  ExpectText,     // expect text NAME STRING (the rest of the line)
  ExpectTrace,    // expect trace STRING (the rest of the line)
  ExpectUrl,      // expect url STRING
  ExpectTakes,    // expect takes TARGET SLOT... / expect takes TARGET nothing (the copies its mark shows)
  ExpectUses,     // expect uses SLOT N (the uses count its tile shows; 0: none)
};

struct Command {
  Op op = Op::Settle;
  int line = 0;                    // 1-based line number in the script
  std::string text;                // the line as written, without surrounding blanks
  std::vector<std::string> words;  // word arguments in order: NAME, TARGET, PATH, LABEL, KEY, STRING, TEXT, SLOT...
  std::vector<double> numbers;     // numeric arguments in order: K; X Y; A B C ...; N; F
  Value value = 0.0;               // expect flag/store/saved V (NaN for "nan"); expect visible, movable: yes = true
  bool seconds = false;            // wait Ns: numbers[0] is seconds, not ticks
};

struct Script {
  std::vector<Command> commands;
  std::vector<std::string> errors;  // one per malformed line, in line order
  bool ok() const { return errors.empty(); }
};

Script parseScript(std::string_view text);

// Upper bound for counts (taps, ticks, frame numbers) and for seconds in `wait Ns`.
inline constexpr int kMaxCount = 1000000;
inline constexpr double kMaxWaitSeconds = 36000;

// The largest script file read (a walkthrough is a few kilobytes).
inline constexpr std::size_t kMaxScriptBytes = std::size_t(64) << 20;

// A script line, or a word of it, as messages show it: whole up to `limit` bytes; longer, its
// first `limit` bytes (cut at a character's start) and its length, as "tap abc... (10485760 bytes)",
// so that a long line is never repeated whole. Reasons of failures, which quote the words of the
// line, are shown up to kShownReasonBytes.
inline constexpr std::size_t kShownLineBytes = 120;
inline constexpr std::size_t kShownReasonBytes = 2000;
std::string shownText(std::string_view text, std::size_t limit = kShownLineBytes);

// Numbers as scripts and failure messages write them: 0, 1, 25, 2.5, nan.
std::string formatNumber(double v);
// A value as `expect flag` / `expect store` / `expect saved` write it: true, false, or a number.
std::string formatValue(const Value& v);

}  // namespace lb
