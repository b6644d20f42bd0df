// The game window: an 800 x 480 resizable window over which the stage is stretched (exact fit),
// running the player's frame clock on real time and drawing after every tick.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/player.h"

struct SDL_Window;
struct SDL_Renderer;

namespace lb::sdl {

struct WindowConfig {
  int width = 800, height = 480;
  std::string title = "Lockbox";
  // When set, the window's picture is saved as PNG to this path when the loop ends, or after
  // `screenshotAfter` ticks, which then also ends the loop (0: only at the end).
  std::string screenshotPath;
  int screenshotAfter = 0;
};

class Art;

class Window {
 public:
  // Starts SDL video and opens the window; nullptr with `error` set when there is no display.
  static std::unique_ptr<Window> open(const WindowConfig& config, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  const std::string& contentFolder() const { return content_; }

  // Runs until the player asks to exit or the window is closed (SIGINT and SIGTERM close it too).
  // `afterTick` runs after every tick. Returns 0, or 1 when the screenshot could not be saved.
  int run(Player& player, const std::function<void()>& afterTick);

 private:
  Window() = default;
  WindowConfig config_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::string content_;
  std::unique_ptr<Art> art_;

  bool screenshot();
};

// Saves what `renderer` has drawn since its last present as a PNG file.
bool saveScreenshot(SDL_Renderer* renderer, const std::string& path, std::string& error);

}  // namespace lb::sdl
