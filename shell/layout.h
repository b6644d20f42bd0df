// The shell's placeholder artwork: every symbol of the main timeline and its panels, with sizes,
// positions, roles and texts, so that the window shows a usable interface without artwork.
// Behaviour (frame scripts) is attached by the shell to these symbols by class name.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/core/clip.h"

namespace lb::shell {

// Frames of the main timeline "Main": the splash has no label.
inline constexpr int kSplashFrame = 1;
inline constexpr const char* kTitleLabel = "mainpage";
inline constexpr const char* kStripLabel = "level";
inline constexpr const char* kGameLabel = "game";

using SymbolTable = std::map<std::string, std::shared_ptr<Symbol>>;

// The symbols by class name; "Main" is the main timeline.
SymbolTable makeShellSymbols();

}  // namespace lb::shell
