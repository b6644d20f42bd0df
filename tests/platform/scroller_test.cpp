#include "platform/core/scroller.h"

#include <gtest/gtest.h>

#include "platform/core/player.h"

namespace lb {
namespace {

// A strip 5900 wide in bounds 2400 wide: its x rests between -3500 and 0.
struct ScrollerTest : ::testing::Test {
  Player player;
  ObjectPtr strip = std::make_shared<DisplayObject>();
  Scroller scroller{player};

  void SetUp() override {
    strip->w = 5900;
    strip->h = 375;
    player.stage().addChild(strip);
    scroller.setContent(strip);
    scroller.setBounds(2400, 375);
  }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) player.tick();
  }
  void settle() {
    for (int i = 0; i < 200 && scroller.moving(); ++i) player.tick();
  }
  // A drag from x0 to x1 in `steps` moves, one frame apart.
  void drag(double x0, double x1, int steps = 10) {
    scroller.beginDrag({x0, 200});
    for (int i = 1; i <= steps; ++i) {
      player.tick();
      scroller.dragTo({x0 + (x1 - x0) * i / steps, 200});
    }
  }
};

TEST_F(ScrollerTest, ContentFollowsOnlyOnceThePointerLeavesTheHoldArea) {
  scroller.beginDrag({400, 200});
  scroller.dragTo({391, 200});
  EXPECT_EQ(strip->x, 0);
  EXPECT_FALSE(scroller.dragged());
  scroller.dragTo({400, 260});  // vertical movement does not count on a horizontal scroller
  EXPECT_FALSE(scroller.dragged());
  scroller.dragTo({380, 200});  // 20 px: 10 past the hold area
  EXPECT_TRUE(scroller.dragged());
  EXPECT_EQ(strip->x, -10);
  scroller.dragTo({300, 200});
  EXPECT_EQ(strip->x, -90);
  EXPECT_EQ(strip->y, 0);
}

TEST_F(ScrollerTest, PastEitherEndTheContentFollowsAtHalfMovementAndComesBack) {
  struct Case {
    double startX, pointerFrom, pointerTo, pulledTo, restsAt;
  };
  const Case cases[] = {
      {0, 100, 310, 100, 0},              // 210 px right from the start: 200 past the hold area, half of it
      {-3500, 500, 290, -3600, -3500},    // 210 px left from the far end
  };
  for (const Case& c : cases) {
    strip->x = c.startX;
    scroller.beginDrag({c.pointerFrom, 200});
    scroller.dragTo({c.pointerTo, 200});
    EXPECT_DOUBLE_EQ(strip->x, c.pulledTo) << c.startX;
    scroller.release();
    EXPECT_TRUE(scroller.moving());
    ticks(static_cast<int>(0.8 * 24));  // the return takes the scroller's 0.8 s
    EXPECT_FALSE(scroller.moving());
    EXPECT_EQ(strip->x, c.restsAt) << c.startX;
  }
}

TEST_F(ScrollerTest, StickingToTheEdgesStopsTheContentAtItsEnds) {
  ScrollerSettings s = scroller.settings();
  s.stickToEdges = true;
  scroller.setSettings(s);
  scroller.beginDrag({100, 200});
  scroller.dragTo({400, 200});
  EXPECT_EQ(strip->x, 0);
}

TEST_F(ScrollerTest, AThrowCarriesOnWithTheReleaseSpeedAndRestsWithinBounds) {
  strip->x = -1400;
  drag(600, 400);  // 200 px over ten frames: 480 px/s to the left
  double released = strip->x;
  scroller.release();
  settle();
  EXPECT_LT(strip->x, released);
  EXPECT_GE(strip->x, -3500);

  // A violent flick from near the end stops at the end, exactly.
  strip->x = -3000;
  scroller.beginDrag({700, 200});
  scroller.dragTo({100, 200});  // all at once: counted as one frame
  scroller.release();
  settle();
  EXPECT_EQ(strip->x, -3500);

  // Thrown back towards the start it rests on 0 exactly.
  strip->x = -300;
  scroller.beginDrag({100, 200});
  scroller.dragTo({700, 200});
  scroller.release();
  settle();
  EXPECT_EQ(strip->x, 0);
}

TEST_F(ScrollerTest, ThrowsEaseOutExponentially) {
  strip->x = -3000;
  scroller.beginDrag({700, 200});
  scroller.dragTo({100, 200});
  double from = strip->x;
  scroller.release();
  player.tick();
  double firstStep = from - strip->x;
  double total = from - (-3500);
  // One frame of 0.8 s at 24 frames a second: an exponential ease-out covers most of the way.
  EXPECT_NEAR(firstStep / total, ease(Ease::ExpoOut, 1.0 / 19), 1e-9);
}

TEST_F(ScrollerTest, ATapWithoutMovementNeitherDragsNorThrows) {
  strip->x = -700;
  scroller.beginDrag({300, 200});
  scroller.dragTo({305, 200});
  scroller.release();
  EXPECT_FALSE(scroller.dragged());
  EXPECT_FALSE(scroller.moving());
  EXPECT_EQ(strip->x, -700);
}

TEST_F(ScrollerTest, ANewDragStopsAThrowOrSlideWhereTheContentIs) {
  scroller.slideTo(-700, 0, 0.5, Ease::QuadOut);
  ticks(3);
  ASSERT_TRUE(scroller.moving());
  double between = strip->x;
  EXPECT_LT(between, 0);
  EXPECT_GT(between, -700);
  scroller.beginDrag({400, 200});
  EXPECT_FALSE(scroller.moving());
  ticks(20);
  EXPECT_EQ(strip->x, between);
  scroller.dragTo({350, 200});
  EXPECT_DOUBLE_EQ(strip->x, between - 40);
  EXPECT_TRUE(scroller.dragged());

  // The next drag starts afresh: not dragged until it leaves the hold area.
  scroller.release();
  scroller.beginDrag({400, 200});
  EXPECT_FALSE(scroller.dragged());
}

TEST_F(ScrollerTest, ASlideEndsExactlyOnItsTarget) {
  strip->x = -700;
  scroller.slideTo(-1400, 0, 0.5, Ease::QuadOut);
  settle();
  EXPECT_EQ(strip->x, -1400);
}

TEST_F(ScrollerTest, MotionStopsWithTheContent) {
  scroller.slideTo(-700, 0, 0.5, Ease::QuadOut);
  player.stage().removeChild(strip.get());
  ticks(20);  // the slide's owner is gone: nothing runs on it
  EXPECT_FALSE(scroller.moving());
}

}  // namespace
}  // namespace lb
