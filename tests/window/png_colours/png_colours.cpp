// png_colours FILE [WIDTH HEIGHT]: prints a PNG's size and how many distinct colours it has.
// Exits 0 when it has more than one colour (and the given size), 1 otherwise.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <unordered_set>

int main(int argc, char** argv) {
  if (argc != 2 && argc != 4) {
    std::fprintf(stderr, "usage: png_colours FILE [WIDTH HEIGHT]\n");
    return 2;
  }
  IMG_Init(IMG_INIT_PNG);
  SDL_Surface* loaded = IMG_Load(argv[1]);
  if (!loaded) {
    std::fprintf(stderr, "png_colours: cannot read %s: %s\n", argv[1], IMG_GetError());
    return 1;
  }
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!s) {
    std::fprintf(stderr, "png_colours: cannot convert %s: %s\n", argv[1], SDL_GetError());
    return 1;
  }
  std::unordered_set<Uint32> colours;
  for (int y = 0; y < s->h; ++y) {
    const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) colours.insert(row[x] | 0xff000000u);
  }
  std::printf("%s: %d x %d, %zu colours\n", argv[1], s->w, s->h, colours.size());
  bool ok = colours.size() > 1;
  if (argc == 4 && (s->w != std::atoi(argv[2]) || s->h != std::atoi(argv[3]))) {
    std::printf("png_colours: expected %s x %s\n", argv[2], argv[3]);
    ok = false;
  }
  SDL_FreeSurface(s);
  IMG_Quit();
  return ok ? 0 : 1;
}
