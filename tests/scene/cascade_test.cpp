// A cascade on a small fixture: c1, c2 and c3 in close-up img4, four frames each, started by side1
// dropped on c1 (flag hit5); main view img1 shows pictures of the three, posed by the same flag.
#include "scene/kinds/cascade.h"

#include "fixture.h"
#include "scene/rows.h"

namespace lb::scene::test {
namespace {

Cascade cascade() {
  return {.links = {{"c1", "iron_1"}, {"c2"}, {"c3", "iron_3"}}, .last = 4, .role = "target"};
}

Level cascadeLevel() {
  LevelBuilder b = skeleton(1, {4, 5});
  Cascade c = cascade();
  ViewBuilder& main = b.view("img1");
  main.hotspots({"click4", "click5"});
  for (const auto& l : c.links) main.add(c.clip(l.name).asPicture());
  main.step(c.restore(all({"hit5"})));
  ViewBuilder& close = b.view("img4");
  for (const auto& l : c.links) close.add(c.clip(l.name));
  close.step(c.restore(all({"hit5"})));
  addDrops(b, {{"img4", "c1", "side1", "hit5"}});
  return b.build();
}

struct CascadeTest : SceneFixture {
  void SetUp() override {
    play(cascadeLevel());
    player.run([&] { scene().showSlot("side1"); });
    go("img4");
  }
  std::vector<int> frames() { return {clip("c1").currentFrame(), clip("c2").currentFrame(), clip("c3").currentFrame()}; }
  bool anyPlaying() { return clip("c1").isPlaying() || clip("c2").isPlaying() || clip("c3").isPlaying(); }
};

TEST_F(CascadeTest, TheLinksPlayInTurnWithInputOffFromTheFirstLockToTheLastLinksEnd) {
  dragTo("side1", centre("c1"), false);
  EXPECT_EQ(flag("hit5"), 1);
  // Frame by frame: which link plays, and whether the scene takes input.
  std::vector<std::vector<int>> seen;
  bool inputEverOn = false;
  for (int i = 0; i < 12 && anyPlaying(); ++i) {
    seen.push_back(frames());
    inputEverOn = inputEverOn || scene().inputOn();
    tapNow("closebtn");  // ignored while the cascade holds input
  }
  // Each link waits on frame 1 until the one before reaches its last frame, which starts it.
  EXPECT_EQ(seen, (std::vector<std::vector<int>>{{3, 1, 1}, {4, 2, 1}, {4, 3, 1}, {4, 4, 2}, {4, 4, 3}}));
  EXPECT_FALSE(inputEverOn);
  EXPECT_EQ(view(), "img4");
  settle();
  EXPECT_EQ(frames(), (std::vector<int>{4, 4, 4}));
  EXPECT_FALSE(anyPlaying());
  EXPECT_TRUE(scene().inputOn());  // one unlock after three locks
}

TEST_F(CascadeTest, AViewEnteredAfterTheCascadeShowsItAtRestWithInputOnAndNothingPlaying) {
  drag("side1", "c1");
  for (const char* where : {"img1", "img4"}) {
    SCOPED_TRACE(where);
    player.run([&] { scene().go(where); });
    ASSERT_EQ(view(), where);
    // Straight after the entry, before any tick: nothing replays.
    EXPECT_EQ(frames(), (std::vector<int>{4, 4, 4}));
    EXPECT_FALSE(anyPlaying());
    EXPECT_TRUE(scene().inputOn());
  }
}

TEST_F(CascadeTest, BeforeItsFlagTheCascadeRestsOnFrameOne) {
  tap("closebtn");
  tap("click4");
  EXPECT_EQ(frames(), (std::vector<int>{1, 1, 1}));
  EXPECT_TRUE(scene().inputOn());
}

TEST(CascadeTables, AFaultyCascadeIsRefusedWithItsFirstLink) {
  struct Case {
    const char* name;
    void (*spoil)(Cascade&);
  };
  for (Case c : {Case{"one link", [](Cascade& k) { k.links.resize(1); }},
                 Case{"a link twice", [](Cascade& k) { k.links[2].name = "c2"; }},
                 Case{"no frame to play", [](Cascade& k) { k.last = 2; }},
                 Case{"an unknown link", [](Cascade& k) { k.links[1].name = "c9"; }}}) {
    SCOPED_TRACE(c.name);
    Cascade k = cascade();
    c.spoil(k);
    try {
      k.clip("c2");
      ADD_FAILURE() << "accepted";
    } catch (const LevelError& e) {
      EXPECT_NE(std::string(e.what()).find("cascade c1"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace lb::scene::test
