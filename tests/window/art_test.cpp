#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "platform/sdl/art.h"
#include "tests/platform/temp_dir.h"

namespace lb::sdl {
namespace {

// Draws into a software renderer on a plain surface: no display needed.
struct ArtTest : ::testing::Test {
  Player player;
  test::TempDir content;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  StageFit fit{800, 480};

  void target(int w, int h) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    fit.resize(w, h);
  }
  ~ArtTest() override {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
  Rgb pixel(int x, int y) const {
    Uint32 v = static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
    return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
  }
  DisplayObject& add(const char* className, const char* role, double x, double y, double w, double h,
                     DisplayObject* parent = nullptr) {
    auto o = std::make_shared<DisplayObject>();
    o->className = className;
    o->name = className;
    o->role = role;
    o->x = x, o->y = y, o->w = w, o->h = h;
    DisplayObject& ref = *o;
    (parent ? *parent : player.stage()).addChild(o);
    return ref;
  }
  void draw() {
    Art art(renderer, content.path.string());
    art.draw(player, fit);
  }
};

TEST_F(ArtTest, BackgroundFillsItsStretchedAreaInItsClassColour) {
  target(400, 480);  // half as wide: exact fit squeezes x only
  add("RoomBg", "background", 400, 0, 400, 480);
  draw();
  EXPECT_EQ(pixel(300, 240), classColour("RoomBg"));  // stage x 600
  EXPECT_NE(pixel(100, 240), classColour("RoomBg"));  // stage x 200: outside it
}

TEST_F(ArtTest, AnOpenedLidShowsWhatLiesUnderIt) {
  target(800, 480);
  add("Token", "background", 100, 100, 100, 100);  // a plain fill: its colour is exact
  DisplayObject& lid = add("Lid", "prop", 80, 80, 140, 140);
  draw();
  EXPECT_EQ(pixel(150, 125), classColour("Lid"));  // closed: the lid hides the item
  lid.role = "opened";
  draw();
  EXPECT_EQ(pixel(150, 125), classColour("Token"));  // open: only its outline is drawn
}

TEST_F(ArtTest, HiddenObjectsAndTheirChildrenAreNotDrawn) {
  target(800, 480);
  DisplayObject& hidden = add("Lid", "background", 0, 0, 400, 480);
  add("UnderLid", "background", 0, 0, 100, 100, &hidden);
  hidden.visible = false;
  draw();
  EXPECT_NE(pixel(50, 50), classColour("Lid"));
  EXPECT_NE(pixel(50, 50), classColour("UnderLid"));
}

TEST_F(ArtTest, AlphaMultipliesDownTheTree) {
  target(800, 480);
  add("White", "background", 0, 0, 800, 480);
  DisplayObject& parent = add("Parent", "", 0, 0, 0, 0);  // no area of its own
  parent.alpha = 0.5;
  add("Child", "background", 0, 0, 100, 100, &parent);
  draw();
  // The child is drawn half transparent over the background, as its parent is.
  Rgb under = classColour("White"), over = classColour("Child"), seen = pixel(50, 50);
  EXPECT_NEAR(seen.r, (under.r + over.r) / 2.0, 3);
  EXPECT_NEAR(seen.g, (under.g + over.g) / 2.0, 3);
  EXPECT_NEAR(seen.b, (under.b + over.b) / 2.0, 3);
}

TEST_F(ArtTest, ArtworkReplacesTheBoxAndAFrameFileWinsForThatFrame) {
  target(800, 480);
  auto png = [&](const std::string& name, Uint8 r, Uint8 g, Uint8 b) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, r, g, b));
    ASSERT_EQ(IMG_SavePNG(s, (content / name).c_str()), 0);
    SDL_FreeSurface(s);
  };
  png("Door.png", 10, 200, 30);
  png("Door_2.png", 200, 10, 30);
  auto door = std::make_shared<Symbol>();
  door->className = "Door";
  door->frames = 3;
  door->w = 100;
  door->h = 100;
  auto a = Clip::create(door);
  auto b = Clip::create(door);
  b->x = 200;
  b->gotoAndStop(2);
  player.stage().addChild(a);
  player.stage().addChild(b);
  draw();
  EXPECT_EQ(pixel(50, 50), (Rgb{10, 200, 30}));
  EXPECT_EQ(pixel(250, 50), (Rgb{200, 10, 30}));
}

}  // namespace
}  // namespace lb::sdl
