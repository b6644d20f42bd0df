// What the art names a tile and a count by, on a small fixture level: a tile drawn as the parts it
// gathers (side4, parts itm5 .. itm7) keeps one name whatever part is picked up last, and so does
// its copy on the place that takes it whole; a slot that items fill in turn (side3: itm3, itm8)
// names the one it holds; a set's count (itm1, itm2, each on a tile of its own) says what it counts
// while its text keeps the bare number the game writes.
#include <string>

#include "fixture.h"
#include "scene/kinds/state_display_clip.h"

namespace lb::scene::test {
namespace {

Level namesLevel() {
  LevelBuilder b = skeleton(1, {4}, 8);
  b.counters(1);
  StateDisplayClip drawing{.name = "side4", .className = "side40_38"};
  for (int k = 5; k <= 7; ++k) drawing.parts.push_back({"p" + std::to_string(k), "itmtaken" + std::to_string(k)});
  Obj tile = drawing.obj();
  for (std::size_t i = 0; i < tile.children.size(); ++i) tile.children[i].place = Rect{2 + 8.5 * static_cast<double>(i), 3, 7, 14};
  b.slotDrawing("side4", std::move(tile));
  for (int k = 5; k <= 7; ++k)
    b.item({.name = "itm" + std::to_string(k), .slot = "side4", .extra = {show("side4.p" + std::to_string(k))}});
  b.item({.name = "itm8", .slot = "side3", .taken = "itmtaken8"});
  for (int k = 1; k <= 2; ++k) b.item({.name = "itm" + std::to_string(k), .counter = 0});
  b.view("img1").hotspots({"click4"});
  for (int k : {1, 2, 3, 6, 7, 5, 8}) b.view("img1").item("itm" + std::to_string(k));
  b.view("img4").add(target("box"));
  b.drop({.view = "img4", .target = "box", .slots = {"side4"}, .condition = all(family("itmtaken", 5, 7)),
          .effect = {hideSlot(), set("hit20")}});
  return b.build();
}

struct TileNamesTest : SceneFixture {
  std::string caption(const std::string& path) { return obj(path)->caption; }
};

TEST_F(TileNamesTest, ADrawnTileKeepsTheNameOfAllItsPartsAndSoDoesItsCopy) {
  play(namesLevel());
  for (const char* item : {"itm6", "itm7", "itm5"}) {
    SCOPED_TRACE(item);
    tap(item);
    EXPECT_EQ(caption("side4"), "itm5-7");
  }
  go("img4");
  ASSERT_EQ(obj("box")->hint.fits.size(), 1u);
  EXPECT_EQ(obj("box")->hint.fits.front().name, "itm5-7");
}

TEST_F(TileNamesTest, ASlotThatItemsFillInTurnNamesTheOneItHolds) {
  play(namesLevel());
  tap("itm8");
  EXPECT_EQ(caption("side3"), "itm8");
}

TEST_F(TileNamesTest, ASetsCountSaysWhatItCountsAndItsTextKeepsTheNumber) {
  play(namesLevel());
  tap("itm1");
  tap("itm2");
  auto* count = dynamic_cast<TextField*>(obj(counterText(0)));
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->caption, "itm1-2");
  EXPECT_EQ(count->text, "2");
}

}  // namespace
}  // namespace lb::scene::test
