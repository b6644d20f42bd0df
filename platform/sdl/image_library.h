// SDL_image, opened at its first use (a picture of the content folder, a screenshot) rather than
// linked: the first frame of the placeholder art needs none of its codecs.
#pragma once

#include <SDL_image.h>

#include <string>

namespace lb::sdl {

struct ImageLibrary {
  decltype(&::IMG_LoadTexture) LoadTexture = nullptr;
  decltype(&::IMG_SavePNG) SavePNG = nullptr;
};

// nullptr when the library or one of its functions is missing; `error` then says why.
const ImageLibrary* imageLibrary(std::string& error);

}  // namespace lb::sdl
