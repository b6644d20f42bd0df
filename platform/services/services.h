// The services an app run is given: real ones in the window, doubles in tests.
#pragma once

#include <string>

namespace lb {

class Store;
class LevelLoader;
class Sound;
class WebOpener;
class Advertising;
class Sharing;

struct Services {
  Store* store = nullptr;
  LevelLoader* loader = nullptr;
  Sound* sound = nullptr;
  WebOpener* web = nullptr;
  Advertising* ads = nullptr;
  Sharing* sharing = nullptr;
  std::string levelFolder;  // where the level modules and "icon.png" live
};

}  // namespace lb
