// Interchangeable sockets on small fixtures: any slot of the set in any socket, one slot per
// socket, the two places of the fill condition, hidden sockets that still take drops, group
// indicators, the step and play fills, the opening tap, the counted form, copies in a main view.
#include "fixture.h"
#include "scene/kinds/dial_lock.h"
#include "scene/kinds/sockets.h"

namespace lb::scene::test {
namespace {

// Close-up img5: two sockets that show themselves (red group); img6: one socket with a separate
// part (blue group); img7: an empty view. Main view img1 draws copies of the parts and indicators.
Sockets skulls(Sockets::Guard guard = Sockets::Guard::Inside) {
  Sockets s;
  s.slots = {"side1", "side2", "side3"};
  s.sockets = {{.view = "img5", .target = "skull1", .filled = "hit11"},
               {.view = "img5", .target = "skull2", .filled = "hit12"},
               {.view = "img6", .target = "skullhit", .filled = "hit13", .parts = {"skull3"}}};
  s.guard = guard;
  s.groups = {{{"skull1", "skull2"}, "red"}, {{"skullhit"}, "blue"}};
  s.copies = {"img1"};
  return s;
}

Level withSockets(const Sockets& s, int counters = 0) {
  LevelBuilder b = skeleton(1, {5, 6, 7});
  b.counters(counters);
  b.add(s);
  return b.build();
}

struct SocketsTest : SceneFixture {
  // Starts a fresh load (a second one in the same test replaces the first).
  void start(Level level) {
    if (root && root->parent()) root->parent()->removeChild(root.get());
    play(std::move(level));
  }
  void carry(std::initializer_list<const char*> slots) {
    player.run([&] {
      for (const char* s : slots) scene().showSlot(s);
    });
  }
  // The point between two objects of a row, where a slot dropped overlaps both.
  Point between(const std::string& a, const std::string& b) {
    Rect ra = obj(a)->bounds(), rb = obj(b)->bounds();
    return {(ra.x + ra.w + rb.x) / 2, ra.centre().y};
  }
};

TEST_F(SocketsTest, AnySlotFillsAnySocketAndEachSocketTakesOne) {
  struct Case {
    const char* first;   // dropped on skull1
    const char* second;  // dropped on skull2
  };
  for (Case c : {Case{"side1", "side2"}, Case{"side2", "side1"}, Case{"side3", "side1"}}) {
    SCOPED_TRACE(std::string(c.first) + " then " + c.second);
    start(withSockets(skulls()));
    carry({"side1", "side2", "side3"});
    go("img5");
    EXPECT_FALSE(visible("skull1"));  // hidden until filled, and still a drop target
    drag(c.first, "skull1");
    EXPECT_EQ(flag("hit11"), 1);
    EXPECT_TRUE(visible("skull1"));
    EXPECT_FALSE(visible(c.first));
    // The filled socket takes no second slot: the slot comes back home, still carried.
    Point home = centre(c.second);
    drag(c.second, "skull1");
    EXPECT_TRUE(visible(c.second));
    EXPECT_EQ(centre(c.second).x, home.x);
    EXPECT_EQ(flag("hit12"), 0);
    drag(c.second, "skull2");
    EXPECT_EQ(flag("hit12"), 1);
    EXPECT_FALSE(visible(c.second));
  }
}

TEST_F(SocketsTest, ASlotOverTwoSocketsFillsAtMostOne) {
  struct Case {
    Sockets::Guard guard;
    bool firstFilled;
    double hit11, hit12;  // after the drop between the two sockets
  };
  // Guarded inside, the first socket overlapped decides even when it is full; as a condition,
  // the first empty one is filled. Both empty: the first in order, only.
  for (Case c : {Case{Sockets::Guard::Inside, true, 1, 0}, Case{Sockets::Guard::Condition, true, 1, 1},
                 Case{Sockets::Guard::Inside, false, 1, 0}, Case{Sockets::Guard::Condition, false, 1, 0}}) {
    SCOPED_TRACE(std::string(c.guard == Sockets::Guard::Inside ? "inside" : "condition") +
                 (c.firstFilled ? ", first filled" : ", both empty"));
    start(withSockets(skulls(c.guard)));
    carry({"side1", "side2"});
    go("img5");
    if (c.firstFilled) drag("side1", "skull1");
    dragTo("side2", between("skull1", "skull2"));
    EXPECT_EQ(flag("hit11"), c.hit11);
    EXPECT_EQ(flag("hit12"), c.hit12);
    EXPECT_EQ(visible("side2"), c.firstFilled && c.hit12 == 0);
  }
}

TEST_F(SocketsTest, ASlotOutsideTheSetOrInAnotherViewDoesNothing) {
  start(withSockets(skulls()));
  carry({"side1", "side4"});
  go("img5");
  Point skull1 = centre("skull1");
  drag("side4", "skull1");
  EXPECT_EQ(flag("hit11"), 0);
  EXPECT_TRUE(visible("side4"));
  go("img7");  // nothing of img5 is there: the same place takes nothing
  dragTo("side1", skull1);
  go("img5");
  EXPECT_EQ(flag("hit11"), 0);
  EXPECT_TRUE(visible("side1"));
  EXPECT_FALSE(visible("skull1"));
}

TEST_F(SocketsTest, IndicatorsShowWhenTheirGroupIsCompleteAndOnEveryLaterEntry) {
  start(withSockets(skulls()));
  carry({"side1", "side2", "side3"});
  for (const char* p : {"skull1", "skull2", "skull3", "red", "blue"}) EXPECT_FALSE(visible(p)) << p;  // img1 copies
  go("img5");
  drag("side2", "skull2");
  EXPECT_FALSE(visible("red"));
  drag("side1", "skull1");
  EXPECT_TRUE(visible("red"));
  go("img6");
  EXPECT_FALSE(visible("skull3"));
  EXPECT_TRUE(visible("skullhit"));
  drag("side3", "skullhit");  // a group of one: its indicator comes with its single fill
  EXPECT_TRUE(visible("skull3"));
  EXPECT_TRUE(visible("blue"));
  go("img5");
  EXPECT_TRUE(visible("skull1"));
  EXPECT_TRUE(visible("skull2"));
  EXPECT_TRUE(visible("red"));
  go("img1");
  for (const char* p : {"skull1", "skull2", "skull3", "red", "blue"}) EXPECT_TRUE(visible(p)) << p;
}

TEST_F(SocketsTest, StepAndPlayFillsRestAndAreRedrawnAtTheirRestFrames) {
  Sockets faces;
  faces.slots = {"side1", "side2"};
  faces.sockets = {{.view = "img5", .target = "face1", .filled = "hit11"}};
  faces.fill = Sockets::Fill::Step;
  Sockets st;
  st.slots = {"side3", "side4"};
  st.sockets = {{.view = "img6", .target = "st1", .filled = "hit12"},
                {.view = "img6", .target = "st2", .filled = "hit13", .rest = 8}};
  st.fill = Sockets::Fill::Play;
  st.rest = 21;
  st.copies = {"img1"};
  LevelBuilder b = skeleton(1, {5, 6, 7});
  b.add(faces).add(st);
  start(b.build());
  carry({"side1", "side3", "side4"});
  go("img5");
  drag("side1", "face1");
  EXPECT_EQ(clip("face1").currentFrame(), 2);
  go("img6");
  drag("side4", "st2");
  drag("side3", "st1");
  EXPECT_EQ(clip("st1").currentFrame(), 21);
  EXPECT_EQ(clip("st2").currentFrame(), 8);
  EXPECT_FALSE(clip("st1").isPlaying());
  go("img5");
  EXPECT_EQ(clip("face1").currentFrame(), 2);
  go("img6");
  EXPECT_EQ(clip("st1").currentFrame(), 21);
  EXPECT_EQ(clip("st2").currentFrame(), 8);
  go("img1");
  EXPECT_EQ(clip("st1").currentFrame(), 21);
  EXPECT_EQ(clip("st2").currentFrame(), 8);
}

TEST_F(SocketsTest, WithTheOpeningTapOnlyAnOpenSocketIsFilled) {
  Sockets tusks;
  tusks.slots = {"side1", "side2"};
  tusks.sockets = {{.view = "img5", .target = "tusk1", .filled = "hit11", .open = "hit21"},
                   {.view = "img5", .target = "tusk2", .filled = "hit12", .open = "hit22"}};
  tusks.fill = Sockets::Fill::Play;
  tusks.rest = 9;
  start(withSockets(tusks));
  carry({"side1", "side2"});
  go("img5");
  drag("side1", "tusk1");  // never tapped: refused, the slot stays
  EXPECT_EQ(flag("hit11"), 0);
  EXPECT_TRUE(visible("side1"));
  tap("tusk1");
  tap("tusk2");
  EXPECT_EQ(flag("hit21"), 1);
  EXPECT_EQ(clip("tusk1").currentFrame(), 2);
  drag("side1", "tusk1");
  EXPECT_EQ(flag("hit11"), 1);
  EXPECT_EQ(clip("tusk1").currentFrame(), 9);
  tap("tusk1");  // a filled socket's tap does nothing
  EXPECT_EQ(clip("tusk1").currentFrame(), 9);
  go("img6");
  go("img5");  // filled wins over open
  EXPECT_EQ(clip("tusk1").currentFrame(), 9);
  EXPECT_EQ(clip("tusk2").currentFrame(), 2);
}

TEST_F(SocketsTest, ACountedSetCountsEachFillDownAndHidesTheTextAtZero) {
  Sockets s = skulls();
  s.counter = 0;
  LevelBuilder b = skeleton(1, {5, 6, 7});
  b.counters(1);
  b.item({.name = "itm1", .counter = 0}).item({.name = "itm2", .counter = 0});
  b.view("img7").item("itm1").item("itm2");
  b.add(s);
  start(b.build());
  go("img7");
  tap("itm1");
  tap("itm2");
  EXPECT_EQ(static_cast<TextField*>(obj("txt"))->text, "2");
  go("img5");
  drag("side1", "skull1");
  EXPECT_EQ(static_cast<TextField*>(obj("txt"))->text, "1");
  EXPECT_TRUE(visible("txt"));
  drag("side2", "skull2");
  EXPECT_EQ(flag("countNum"), 0);
  EXPECT_FALSE(visible("txt"));
}

TEST_F(SocketsTest, ALockReadsItsGroupAtTheTapAfterTheGroupIsComplete) {
  Sockets s;
  s.slots = {"side1", "side2"};
  s.sockets = {{.view = "img5", .target = "skull1", .filled = "hit11"},
               {.view = "img5", .target = "skull2", .filled = "hit12"}};
  LevelBuilder b = skeleton(1, {5, 6, 7});
  b.add(s);
  b.add(DialLock{.view = "img5",
                 .rule = {.prefix = "gol", .targets = {2, 1}, .needs = all({"hit11", "hit12"}), .solved = "hit20"}});
  start(b.build());
  carry({"side1", "side2"});
  go("img5");
  tap("gol1");  // the pattern is right, the group is not complete
  EXPECT_EQ(flag("hit20"), 0);
  drag("side1", "skull1");
  drag("side2", "skull2");
  EXPECT_EQ(flag("hit20"), 0);  // a fill does not open the lock
  tap("gol1");                  // round to frame 1
  EXPECT_EQ(flag("hit20"), 0);
  tap("gol1");                  // on its target again, the group complete
  EXPECT_EQ(flag("hit20"), 1);
}

}  // namespace
}  // namespace lb::scene::test
