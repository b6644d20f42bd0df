// What a level module file must be before dlopen maps it: a regular file holding a whole ELF
// header and program header table of this machine's kind, every loadable segment inside the file.
// dlopen maps segments without checking the file's length, and touching a page past the end of a
// cut-short file (a partial copy or install) kills the process with SIGBUS; a FIFO would block it.
#pragma once

#include <optional>
#include <string>

namespace lb {

// nullopt when `path` may be handed to dlopen; otherwise why not ("is cut short: ...").
std::optional<std::string> moduleFileProblem(const std::string& path);

}  // namespace lb
