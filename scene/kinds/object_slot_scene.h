// The object-slot scene: the standard scene with other names. Its inventory slots are `obj1`,
// `obj2`, ... (the `side` family names room fixtures: drop targets, dial boxes, reveal clips);
// its first progress flag is `hit` and its first taken flag `itmtaken`, both unnumbered, and the
// main-view flags of its five main views are `hit`, `hit1` .. `hit4`; items are named after their
// things and a table ties each to its slot and taken flag; the sound set is effects-only (click
// and pick-up sounds). Views, close button, hotspots, drops and inspect taps are the standard
// scene's.
#pragma once

#include <string>
#include <vector>

#include "scene/builder.h"

namespace lb::scene {

struct ObjectSlotScene {
  // An item, the slot its pick-up shows, its taken flag, the slots it takes along and the
  // counter its pick-up raises (a counted pick-up; -1: none).
  struct Item {
    std::string name;
    std::string slot;
    std::string taken;
    std::vector<std::string> hides{};
    int counter = -1;
  };
  // A carried slot whose tap opens an inspect view.
  struct Inspect {
    std::string slot;
    std::string view;
  };

  std::string sceneClass;
  int slotCount = 0;        // obj1 .. objM
  int progressFlags = 0;    // hit, hit1 .. hitH
  int takenFlags = 0;       // itmtaken, itmtaken1 .. itmtakenT
  int mainViews = 5;        // img1 .. imgN; their flags hit, hit1 .. hit(N-1)
  std::vector<int> closeUps{};  // the numbers K of the close-ups imgK (frame K + 4N + 4)
  std::string startView = "img1";
  std::vector<NavRow> moves{};
  std::vector<Inspect> inspects{};
  std::vector<Item> items{};
  int counters = 0;  // countNum/txt, countNum1/txt1 ...

  // The numbered flag families with their unnumbered first member: flag("hit", 0) is "hit".
  static std::string flag(const std::string& prefix, int k) { return k == 0 ? prefix : prefix + std::to_string(k); }
  void addTo(LevelBuilder& level) const;
};

}  // namespace lb::scene
