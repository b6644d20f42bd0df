// Where the optional artwork and sounds live: $LOCKBOX_CONTENT, else <exe dir>/content, else
// <exe dir>/../content (the source tree's content/ when running build/lockbox).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace lb::sdl {

// The first of the candidate folders that exists, or "" when there is none.
std::string findContentFolder();

// A content file name made from a class or sound name: only letters, digits, '_' and '-' are
// allowed, so that a name can never reach outside the content folder.
bool safeContentName(std::string_view name);

// "<folder>/<stem><ext>" for the first extension whose file exists, or "".
std::string findContentFile(const std::string& folder, const std::string& stem,
                            std::initializer_list<const char*> extensions);

}  // namespace lb::sdl
