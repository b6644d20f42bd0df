/*
 * Binds two SDL_image functions on the first call and gives every later call the same outcome, so
 * a failed load is not tried again.
 */
#include "platform/sdl/image_library.h"

#include "platform/sdl/run_time_library.h"

namespace lb::sdl {

const ImageLibrary* imageLibrary(std::string& error) {
  static RunTimeLibrary lib(LOCKBOX_IMAGE_LIBRARY);
  static const ImageLibrary* loaded = []() -> const ImageLibrary* {
    static ImageLibrary img;
    bool all = lib.bind(img.LoadTexture, "IMG_LoadTexture") && lib.bind(img.SavePNG, "IMG_SavePNG");
    return all ? &img : nullptr;
  }();
  if (!loaded) error = lib.error();
  return loaded;
}

}  // namespace lb::sdl
