// The pick-up rules of level 1 beyond the plain one (item K shows slot K and sets itmtakenK), the
// inspect slots and the two set counters.
#include "level01.h"
#include "scene/steps.h"

namespace level01 {

using namespace lb::scene;

namespace {

// Set counter 0 (countNum in txt): the nine pieces of the placed-piece lock of "img30".
constexpr int kDialPieces = 0;
// Set counter 1 (countNum1 in txt1): the five parts of tree1 in "img36".
constexpr int kTreeParts = 1;

}  // namespace

void addPickUps(LevelBuilder& level) {
  level.counters(2);
  for (const char* item : {"itm6", "itm7", "itm8", "itm10", "itm12", "itm13", "itm14", "itm15", "itm16"})
    level.item({.name = item, .counter = kDialPieces});
  for (const auto& item : family("itm", 19, 23)) level.item({.name = item, .counter = kTreeParts});
  // The item that comes out of the ice replaces the container slot whose inspect view holds it.
  level.item({.name = "itm29", .hides = {"side28"}});

  level.inspect("side5", "img12");
  level.inspect("side17", "img28");
  level.inspect("side27", "img46");
  level.inspect("side28", "img48");
}

}  // namespace level01
