#include "platform/sdl/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

#include "platform/sdl/art.h"
#include "platform/sdl/content.h"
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
  w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED);
  if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!w->renderer_) {
    error = SDL_GetError();
    return nullptr;
  }
  IMG_Init(IMG_INIT_PNG);
  w->content_ = findContentFolder();
  w->art_ = std::make_unique<Art>(w->renderer_, w->content_);
  SDL_StartTextInput();
  return w;
}

Window::~Window() {
  art_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  IMG_Quit();
  SDL_Quit();
}

int Window::run(Player& player, const std::function<void()>& afterTick) {
  const PlayerConfig& pc = player.config();
  StageFit inputFit(pc.stageWidth, pc.stageHeight), drawFit(pc.stageWidth, pc.stageHeight);
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  inputFit.resize(w, h);
  InputRouter router(player, inputFit);
  SDL_Cursor* arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  SDL_Cursor* hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  SDL_Cursor* shown = nullptr;

  const double frameMs = 1000.0 / (pc.fps > 0 ? pc.fps : 24);
  double next = nowMs();
  long ticks = 0;
  bool open = true;
  int status = 0;
  while (open && !player.exitRequested()) {
    double wait = next - nowMs();
    SDL_Event e;
    if (wait > 0 ? SDL_WaitEventTimeout(&e, static_cast<int>(wait) + 1) : SDL_PollEvent(&e)) {
      do open = router.handle(e) && open;
      while (SDL_PollEvent(&e));
      router.flush();
      if (!open) break;
    }
    if (nowMs() < next) continue;

    player.tick();
    if (afterTick) afterTick();
    ++ticks;
    SDL_Cursor* want = underButton(player.hitTest(player.pointer())) ? hand : arrow;
    if (want && want != shown) SDL_SetCursor(shown = want);

    SDL_GetRendererOutputSize(renderer_, &w, &h);
    drawFit.resize(w, h);
    art_->draw(player, drawFit);
    if (!config_.screenshotPath.empty() && config_.screenshotAfter > 0 && ticks == config_.screenshotAfter) {
      if (!screenshot()) status = 1;
      config_.screenshotPath.clear();
      open = false;
    }
    SDL_RenderPresent(renderer_);

    next += frameMs;
    if (nowMs() - next > kMaxLagMs) next = nowMs();
  }
  if (!config_.screenshotPath.empty()) {
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    drawFit.resize(w, h);
    art_->draw(player, drawFit);
    if (!screenshot()) status = 1;
  }
  SDL_SetCursor(SDL_GetDefaultCursor());
  SDL_FreeCursor(arrow);
  SDL_FreeCursor(hand);
  return status;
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
  bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) == 0 &&
            IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) error = SDL_GetError();
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace lb::sdl
