// A reversed row of fourteen swap tiles inside an object-slot scene: close-up img6 of main view
// img1 holds the board `side12`, which holds the scene's input while a swap moves. Solved, it
// sets `hit24` and plays its opening at once (input off from frame 2 to 15); frame 15 offers
// `matchstick` (obj1, itmtaken) and `stone11` (obj2, itmtaken1). The scene poses a solved board
// at 15 from `hit24` on every entry.
#include <algorithm>

#include "fixture.h"
#include "scene/kinds/object_slot_scene.h"
#include "scene/kinds/swap_board.h"
#include "scene/objects.h"

namespace lb::scene::test {
namespace {

constexpr int kTiles = 14;

SwapBoard rowBoard() {
  SwapBoard b = reversedRow("side12", "row_90", kTiles, 7);
  b.holdsInput = true;
  b.solvedNow = {set("hit24"), play(own(), 2)};
  b.last = 15;
  b.form = Form::Standard;
  b.prize = {"matchstick", "stone11"};
  return b;
}

Level fixture() {
  LevelBuilder b(96);
  b.add(ObjectSlotScene{.sceneClass = "rect_96",
                        .slotCount = 2,
                        .progressFlags = 30,
                        .takenFlags = 1,
                        .closeUps = {6, 7},
                        .moves = {{"img1", {{"leftbtn", "img2"}}}, {"img2", {{"rightbtn", "img1"}}}},
                        .items = {{"matchstick", "obj1", "itmtaken"}, {"stone11", "obj2", "itmtaken1"}}});
  b.view("img1").hotspots({"click6", "click7"});
  b.view("img6").add(rowBoard().obj()).step(poseIf("side12", {"hit24"}, 15));
  return b.build();
}

struct SwapRowTest : SceneFixture {
  void SetUp() override {
    play(fixture());
    tap("click6");
  }
  std::string tile(int k) { return "side12.mc.a" + std::to_string(k); }
  void press(int k) {
    Point c = centre(tile(k));
    player.press(c.x, c.y);
    player.release(c.x, c.y);
    player.tick();
  }
  // Tile `first` pressed, then `second`, and the move let run to its end.
  void swap(int first, int second) {
    press(first);
    press(second);
    settle();
  }
  std::vector<int> pictures() {
    std::vector<int> out;
    for (int k = 1; k <= kTiles; ++k) out.push_back(clip(tile(k)).currentFrame());
    return out;
  }
  // Bubble sort by swaps of tiles side by side, stopping before the move that would solve.
  int sortAllButTheLastSwap() {
    int swaps = 0;
    const int total = kTiles * (kTiles - 1) / 2;
    for (bool moved = true; moved;) {
      moved = false;
      for (int k = 1; k < kTiles; ++k) {
        std::vector<int> p = pictures();
        if (p[static_cast<std::size_t>(k - 1)] < p[static_cast<std::size_t>(k)]) continue;
        if (swaps == total - 1) return swaps;
        swap(k, k + 1);
        ++swaps;
        moved = true;
      }
    }
    return swaps;
  }
  // The one pair of tiles still out of order.
  std::pair<int, int> lastPair() {
    std::vector<int> p = pictures();
    for (int k = 1; k < kTiles; ++k)
      if (p[static_cast<std::size_t>(k - 1)] > p[static_cast<std::size_t>(k)]) return {k, k + 1};
    return {0, 0};
  }
};

TEST_F(SwapRowTest, TheRowStartsReversedAndEveryTileSwapsOnlyWithTheTilesBesideIt) {
  std::vector<int> reversed;
  for (int k = kTiles; k >= 1; --k) reversed.push_back(k);
  EXPECT_EQ(pictures(), reversed);
  struct Case {
    const char *name;
    int first, second;
    bool swaps;
  };
  for (Case c : {Case{"the first tile with the second", 1, 2, true}, Case{"the last with the one before", 14, 13, true},
                 Case{"a middle tile with the one after", 7, 8, true}, Case{"a middle tile with the one before", 7, 6, true},
                 Case{"the first with the third", 1, 3, false}, Case{"the last with the first", 14, 1, false},
                 Case{"the first with the last", 1, 14, false}, Case{"a tile with itself", 5, 5, false}}) {
    SCOPED_TRACE(c.name);
    std::vector<int> before = pictures();
    swap(c.first, c.second);
    std::vector<int> after = before;
    if (c.swaps) std::swap(after[static_cast<std::size_t>(c.first - 1)], after[static_cast<std::size_t>(c.second - 1)]);
    EXPECT_EQ(pictures(), after);
    EXPECT_EQ(flag("hit24"), 0);
    EXPECT_TRUE(scene().inputOn());
    // No selection is left behind: the next two presses make a pair of their own.
    EXPECT_FALSE(obj(tile(c.first))->glow || obj(tile(c.second))->glow);
  }
}

TEST_F(SwapRowTest, OnlyTheSwapThatPutsEveryTileOnItsPictureSolvesAndItsOpeningTakesTheInput) {
  EXPECT_EQ(sortAllButTheLastSwap(), kTiles * (kTiles - 1) / 2 - 1);
  EXPECT_EQ(flag("hit24"), 0);
  EXPECT_EQ(clip("side12").currentFrame(), 1);
  auto [a, b] = lastPair();
  ASSERT_EQ(b, a + 1);
  press(a);
  press(b);
  // The close button tapped on every tick until the opening is over is refused.
  for (int i = 0; i < 60 && clip("side12").currentFrame() < 15; ++i) {
    EXPECT_FALSE(scene().inputOn()) << "tick " << i;
    tapNow("closebtn");
  }
  settle();
  EXPECT_EQ(view(), "img6");
  EXPECT_EQ(flag("hit24"), 1);
  EXPECT_EQ(clip("side12").currentFrame(), 15);
  EXPECT_TRUE(scene().inputOn());
  // The opened board shows no tiles to press.
  EXPECT_EQ(scene().find("side12.mc"), nullptr);
  // The prizes in either order, each once.
  tap("side12.stone11");
  EXPECT_EQ(flag("itmtaken1"), 1);
  EXPECT_TRUE(scene().slot("obj2")->visible);
  EXPECT_FALSE(scene().slot("obj1")->visible);
  tap("closebtn");
  tap("click6");
  EXPECT_EQ(clip("side12").currentFrame(), 15);
  EXPECT_FALSE(visible("side12.stone11"));
  EXPECT_TRUE(visible("side12.matchstick"));
  tap("side12.matchstick");
  EXPECT_EQ(flag("itmtaken"), 1);
  EXPECT_TRUE(scene().slot("obj1")->visible);
}

TEST_F(SwapRowTest, LeavingTheViewLosesTheArrangementButNeverASwapHalfMade) {
  swap(3, 4);
  press(9);
  press(10);
  // The view cannot be left while the swap moves.
  tapNow("closebtn");
  settle();
  EXPECT_EQ(view(), "img6");
  tap("closebtn");
  tap("click6");
  std::vector<int> reversed;
  for (int k = kTiles; k >= 1; --k) reversed.push_back(k);
  EXPECT_EQ(pictures(), reversed);
  EXPECT_FALSE(visible("side12.hide_mc1"));
  EXPECT_TRUE(scene().inputOn());
}

}  // namespace
}  // namespace lb::scene::test
