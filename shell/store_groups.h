// The record "room1": reading it at start-up, and copying its two write groups into it, the coin
// group and the progress group, each in its own order. Saving the record is the shell's: one save
// for each action, whichever groups it writes.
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
void copyCoinGroup(Record& record, const ShellState& state);
void copyProgressGroup(Record& record, const ShellState& state);

}  // namespace lb::shell
