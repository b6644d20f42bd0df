#include "platform/sdl/window.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "platform/sdl/art.h"
#include "platform/sdl/content.h"
#include "platform/sdl/image_library.h"
#include "platform/sdl/input.h"
#include "platform/sdl/stage_fit.h"

namespace lb::sdl {

namespace {

double nowMs() { return SDL_GetPerformanceCounter() * 1000.0 / SDL_GetPerformanceFrequency(); }

// Falling further behind than this (a stall, a debugger) skips the missed ticks instead of
// rushing through them.
constexpr double kMaxLagMs = 250;

bool nonEmpty(const char* s) { return s && *s; }

bool underButton(DisplayObject* o) {
  for (; o; o = o->parent())
    if (o->buttonMode) return true;
  return false;
}

}  // namespace

std::unique_ptr<Window> Window::open(const WindowConfig& config, std::string& error) {
  // Left to itself SDL falls back to a driver that shows nothing ("offscreen") when no display
  // answers, and the game would run where nobody can see it. So, unless SDL_VIDEODRIVER names a
  // driver, SDL tries only the display systems whose variables are set.
  bool driverChosen = nonEmpty(std::getenv("SDL_VIDEODRIVER"));
  if (!driverChosen) {
    std::string drivers;
    if (nonEmpty(std::getenv("DISPLAY"))) drivers = "x11";
    if (nonEmpty(std::getenv("WAYLAND_DISPLAY"))) drivers += drivers.empty() ? "wayland" : ",wayland";
    if (drivers.empty()) {
      error = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
      return nullptr;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = SDL_GetError();
    if (const char* d = std::getenv("DISPLAY"); nonEmpty(d)) error += std::string(" (DISPLAY=") + d + ")";
    SDL_Quit();
    return nullptr;
  }
  std::unique_ptr<Window> w(new Window());
  w->config_ = config;
  w->window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                                config.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w->window_) {
    error = SDL_GetError();
    return nullptr;
  }
  // The art is flat boxes, lines and text, which the CPU draws into the window's own framebuffer
  // well within a frame. A GL renderer would load a GL driver (and, without a GPU, its shader
  // compiler) that costs the start more time and memory than everything else the first frame
  // needs. SDL_RENDER_DRIVER and SDL_FRAMEBUFFER_ACCELERATION in the environment still choose
  // another; where the software one cannot open, SDL goes on to the others.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  w->renderer_ = SDL_CreateRenderer(w->window_, -1, 0);
  if (!w->renderer_) {
    error = SDL_GetError();
    return nullptr;
  }
  w->content_ = findContentFolder();
  w->art_ = std::make_unique<Art>(w->renderer_, w->content_);
  w->arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  w->hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  SDL_StartTextInput();
  return w;
}

Window::~Window() {
  art_.reset();
  if (arrow_) SDL_FreeCursor(arrow_);
  if (hand_) SDL_FreeCursor(hand_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

int Window::run(Player& player, const std::function<void()>& afterTick) {
  const PlayerConfig& pc = player.config();
  StageFit inputFit(pc.stageWidth, pc.stageHeight);
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  inputFit.resize(w, h);
  InputRouter router(player, inputFit);

  const double frameMs = 1000.0 / (pc.fps > 0 ? pc.fps : 24);
  double next = nowMs();
  bool open = true;
  int status = 0;
  while (open && !player.exitRequested()) {
    double wait = next - nowMs();
    SDL_Event e;
    if (wait > 0 ? SDL_WaitEventTimeout(&e, static_cast<int>(wait) + 1) : SDL_PollEvent(&e)) {
      do {
        noteWindowEvent(e);
        open = router.handle(e) && open;
      } while (SDL_PollEvent(&e));
      router.flush();
      if (!open) break;
    }
    if (nowMs() < next) continue;

    player.tick();
    if (afterTick) afterTick();
    ++ticks_;
    if (!config_.screenshotPath.empty() && config_.screenshotAfter > 0 && ticks_ == config_.screenshotAfter) {
      // The last frame: drawn afresh and read back; there is nothing left to present it for.
      draw(player);
      if (!screenshot()) status = 1;
      config_.screenshotPath.clear();
      break;
    }
    if (frame(player) && config_.quitAfterPresents > 0 && presents_ >= config_.quitAfterPresents) break;

    next += frameMs;
    if (nowMs() - next > kMaxLagMs) next = nowMs();
  }
  if (!config_.screenshotPath.empty()) {
    draw(player);
    if (!screenshot()) status = 1;
  }
  SDL_SetCursor(SDL_GetDefaultCursor());
  shownCursor_ = nullptr;
  return status;
}

void Window::noteWindowEvent(const SDL_Event& e) {
  if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) windowDamaged_ = true;
  if (e.type != SDL_WINDOWEVENT) return;
  switch (e.window.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: windowDamaged_ = true; break;
    default: break;
  }
}

void Window::draw(Player& player) {
  SDL_GetRendererOutputSize(renderer_, &drawnW_, &drawnH_);
  const PlayerConfig& pc = player.config();
  StageFit fit(pc.stageWidth, pc.stageHeight);
  fit.resize(drawnW_, drawnH_);
  art_->draw(player, fit);
}

bool Window::frame(Player& player, bool force) {
  SDL_Cursor* want = underButton(player.hitTest(player.pointer())) ? hand_ : arrow_;
  if (want && want != shownCursor_) SDL_SetCursor(shownCursor_ = want);

  // The tracker sees every tick, so that it always compares with the tick before.
  bool changed = tracker_.update(player);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  if (w != drawnW_ || h != drawnH_) changed = true;  // a resize whose event has not come yet
  if (!changed && !windowDamaged_ && !force) return false;
  windowDamaged_ = false;
  draw(player);
  SDL_RenderPresent(renderer_);
  ++presents_;
  if (config_.tracePresents) std::fprintf(stderr, "present at tick %ld size %dx%d\n", ticks_, drawnW_, drawnH_);
  return true;
}

bool Window::screenshot() {
  std::string error;
  if (saveScreenshot(renderer_, config_.screenshotPath, error)) return true;
  std::fprintf(stderr, "lockbox: cannot save the screenshot %s: %s\n", config_.screenshotPath.c_str(), error.c_str());
  return false;
}

bool saveScreenshot(SDL_Renderer* renderer, const std::string& path, std::string& error) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) {
    error = SDL_GetError();
    return false;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    error = SDL_GetError();
    return false;
  }
  const ImageLibrary* img = imageLibrary(error);
  bool ok = img && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) == 0 &&
            img->SavePNG(surface, path.c_str()) == 0;
  if (img && !ok) error = SDL_GetError();
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace lb::sdl
