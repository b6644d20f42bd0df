// The record "room1": reading it at start-up, and its two write groups, the coin group
// (`storeobject`) and the progress group (`storeobject1`), each copying its keys in its own
// order and then saving the whole record.
#pragma once

#include "shell/state.h"

namespace lb {
class Record;
class Trace;
}  // namespace lb

namespace lb::shell {

inline constexpr const char* kStoreName = "room1";

// Reads every key in the start-up order. An absent key leaves its field at the start value; a
// key holding a value of the wrong kind (or coins that are not a count) does too, with a trace line.
void readStore(const Record& record, ShellState& state, Trace& trace);
void storeobject(Record& record, const ShellState& state);
void storeobject1(Record& record, const ShellState& state);

}  // namespace lb::shell
