// Level 4's inventory beyond the plain pick-up (item K shows slot K and sets itmtakenK): the four
// counted snails, the container pick-ups, the water items that clear their clip's lying flag, the
// inspect slots, the collection view of the snails and the two-part combine of "img38".
#include "level04.h"
#include "scene/kinds/collection_view.h"
#include "scene/kinds/inspect_combine.h"
#include "scene/objects.h"
#include "scene/steps.h"

namespace level04 {

using namespace lb::scene;

namespace {

// Set counter 0 (countNum in txt): the four snails.
constexpr int kSnails = 0;

void snails(LevelBuilder& level) {
  for (const auto& item : family("itm", 1, 4)) level.item({.name = item, .counter = kSnails});
  CollectionView view;
  view.view = "img16";
  view.memberSlots = family("side", 1, 4);
  for (int k = 1; k <= 4; ++k)
    view.parts.push_back({.name = "snail" + std::to_string(k),
                          .taken = "itmtaken" + std::to_string(k),
                          .flag = "hit" + std::to_string(15 + k)});
  view.tap = CollectionView::Tap::Pose;
  level.add(view);
}

// side7 and side8 both open "img38"; the target is itm12 itself, hidden until both are in.
void combine(LevelBuilder& level) {
  for (Obj& snake : parts({"snake1", "snake2"})) level.view("img38").add(std::move(snake));
  level.add(InspectCombine{.container = "side7",
                           .view = "img38",
                           .target = "itm12",
                           .parts = {{.slot = "side7", .flag = "hit23", .shows = "snake1", .keep = true},
                                     {.slot = "side8", .flag = "hit24", .shows = "snake2"}},
                           .item = "itm12",
                           .hidesMarks = true});
  level.inspect("side8", "img38");
}

}  // namespace

void addPickUps(LevelBuilder& level) {
  level.counters(1);
  snails(level);
  // Taking the candle's item uses up the slot whose inspect view holds the candle.
  level.item({.name = "itm18", .hides = {"side16"}});
  // A water item taken no longer lies at the spot of the pours.
  for (int k = 0; k < 3; ++k)
    level.item({.name = "itm" + std::to_string(13 + k), .extra = {set("hit" + std::to_string(26 + k), 0)}});
  combine(level);
  level.inspect("side16", "img23");
  level.inspect("side21", "img27");
  level.inspect("side22", "img29");
}

}  // namespace level04
