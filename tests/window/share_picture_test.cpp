// The share picture the build draws next to the level modules: a PNG of the size a share gives
// it, with the padlock on its background (not a blank picture).
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <string>

namespace {

Uint32 pixelAt(SDL_Surface* s, int x, int y) {
  const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
  return reinterpret_cast<const Uint32*>(row)[x];
}

TEST(SharePicture, TheBuildDrawsAPadlockPictureOfTheShareSizeBesideTheLevels) {
  const std::string path = std::string(LOCKBOX_BINARY_DIR) + "/levels/icon.png";
  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_TRUE(loaded) << path << ": " << IMG_GetError();
  SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->w, 800);
  EXPECT_EQ(picture->h, 800);
  const Uint32 background = pixelAt(picture, 5, 5), body = pixelAt(picture, 250, 600),
               keyhole = pixelAt(picture, 400, 480), shackleInside = pixelAt(picture, 400, 250);
  EXPECT_NE(background, body);
  EXPECT_NE(body, keyhole);
  EXPECT_NE(shackleInside, pixelAt(picture, 280, 250));  // the shackle's side
  SDL_FreeSurface(picture);
}

}  // namespace
