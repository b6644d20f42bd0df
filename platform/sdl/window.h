// The game window: an 800 x 480 resizable window over which the stage is stretched (exact fit),
// running the player's frame clock on real time. After a tick it draws and presents a frame only
// when the picture changed: the stage (see DrawTracker), the window's size, or the window system
// asking for its content again (expose, a lost render target). A window at rest presents nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/draw_tracker.h"
#include "platform/core/player.h"

struct SDL_Window;
union SDL_Event;
struct SDL_Renderer;
struct SDL_Cursor;

namespace lb::sdl {

struct WindowConfig {
  int width = 800, height = 480;
  std::string title = "Lockbox";
  // When set, the window's picture is saved as PNG to this path when the loop ends, or after
  // `screenshotAfter` ticks, which then also ends the loop (0: only at the end).
  std::string screenshotPath;
  int screenshotAfter = 0;
  // When above 0, the loop ends once this many frames have been presented (a start-up measure
  // ends after the first).
  int quitAfterPresents = 0;
  // Prints "present at tick N size WxH" on standard error for every presented frame (for tests).
  bool tracePresents = false;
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

  // The window's part of a frame, after a tick: the cursor for what is under the pointer, and the
  // picture, drawn and presented when it changed or `force` is set. Returns whether it presented.
  // run() calls it after every tick; benchmarks drive it on their own clock.
  bool frame(Player& player, bool force = false);
  long presents() const { return presents_; }

 private:
  Window() = default;
  WindowConfig config_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::string content_;
  std::unique_ptr<Art> art_;
  SDL_Cursor* arrow_ = nullptr;
  SDL_Cursor* hand_ = nullptr;
  SDL_Cursor* shownCursor_ = nullptr;
  DrawTracker tracker_;
  int drawnW_ = 0, drawnH_ = 0;   // output size of the last presented frame
  bool windowDamaged_ = false;    // the window system asked for the content again
  long ticks_ = 0, presents_ = 0;

  void noteWindowEvent(const SDL_Event& e);
  void draw(Player& player);

  bool screenshot();
};

// Saves what `renderer` has drawn since its last present as a PNG file.
bool saveScreenshot(SDL_Renderer* renderer, const std::string& path, std::string& error);

}  // namespace lb::sdl
