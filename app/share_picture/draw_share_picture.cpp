// Draws the share picture the game sends with a share: no artwork ships, so the build draws a
// placeholder of its own, 800 x 800 (the size a share gives it), and writes it as PNG.
// Usage: lockbox_share_picture OUT.png
//
// The picture: a padlock, dark on a warm background, its shackle closed and its keyhole shown.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

namespace {

constexpr int kSize = 800;

struct Box {
  int x, y, w, h;
  Uint8 r, g, b;
};

// Back to front.
constexpr Box kShapes[] = {
    {0, 0, kSize, kSize, 0xE8, 0xB0, 0x4A},       // background
    {40, 40, kSize - 80, kSize - 80, 0xF2, 0xC9, 0x6B},  // panel
    {250, 130, 300, 300, 0x3B, 0x3F, 0x46},        // shackle, outside
    {310, 190, 180, 240, 0xF2, 0xC9, 0x6B},        // shackle, inside
    {190, 360, 420, 320, 0x3B, 0x3F, 0x46},        // body
    {210, 380, 380, 20, 0x5A, 0x60, 0x6A},         // body's top edge
    {370, 450, 60, 60, 0xE8, 0xB0, 0x4A},          // keyhole
    {385, 500, 30, 110, 0xE8, 0xB0, 0x4A},         // keyhole's slot
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
    return 2;
  }
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
  if (!picture) {
    std::fprintf(stderr, "lockbox_share_picture: cannot make a surface: %s\n", SDL_GetError());
    return 1;
  }
  for (const Box& b : kShapes) {
    SDL_Rect r{b.x, b.y, b.w, b.h};
    SDL_FillRect(picture, &r, SDL_MapRGBA(picture->format, b.r, b.g, b.b, 0xFF));
  }
  int failed = IMG_SavePNG(picture, argv[1]);
  if (failed) std::fprintf(stderr, "lockbox_share_picture: cannot write %s: %s\n", argv[1], IMG_GetError());
  SDL_FreeSurface(picture);
  return failed ? 1 : 0;
}
