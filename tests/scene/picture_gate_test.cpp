// The picture gate on a small fixture: main view img1 holds the target `board` with three
// pictures (side1 to side3, flags hit11 to hit13, pictures pic1 to pic3), a second target `shelf`,
// the gated hotspots click4 (to img4, with the click sound) and click6 (sent to img5), and a
// plain hotspot click7. side4 is a slot outside the set. Effect sounds are on, so a click shows.
#include <algorithm>
#include <vector>

#include "fixture.h"
#include "scene/kinds/picture_gate.h"
#include "scene/objects.h"

namespace lb::scene::test {
namespace {

PictureGate gate() {
  return {.view = "img1",
          .target = "board",
          .pictures = {{"side1", "hit11", "pic1"}, {"side2", "hit12", "pic2"}, {"side3", "hit13", "pic3"}},
          .hotspots = {{.hotspot = "click4", .click = true}, {.hotspot = "click6", .to = "img5"}}};
}

Level fixture() {
  LevelBuilder level = skeleton(1, {4, 5, 6, 7}, 4, SoundSet::EffectsOnly);
  level.nav("img1", {});
  level.view("img1").add(still("shelf", "target", 1));
  level.add(gate());
  level.view("img1").hotspots({"click7"});
  return level.build();
}

struct PictureGateTest : SceneFixture {
  void SetUp() override {
    play(fixture());
    player.run([&] {
      for (const char* s : {"side1", "side2", "side3", "side4"}) scene().showSlot(s);
    });
  }
  int clicks() {
    return static_cast<int>(std::count_if(sound.calls().begin(), sound.calls().end(),
                                          [](const auto& c) { return c.op == "play" && c.name == "snd1"; }));
  }
  void place(int picture) { drag("side" + std::to_string(picture), "board"); }
  // Taps both gated hotspots and says whether each moved (coming back after a move).
  std::vector<bool> gatedMoves() {
    std::vector<bool> moved;
    for (const char* spot : {"click4", "click6"}) {
      tap(spot);
      moved.push_back(view() != "img1");
      if (view() != "img1") tap("closebtn");
    }
    return moved;
  }
};

TEST_F(PictureGateTest, GatedHotspotsDoNothingUntilTheLastPictureIsInWhateverTheOrder) {
  const std::vector<std::vector<int>> orders = {{1, 2, 3}, {3, 1, 2}, {2, 3, 1}};
  for (const auto& order : orders) {
    SCOPED_TRACE(::testing::PrintToString(order));
    TearDown();
    if (root && root->parent()) root->parent()->removeChild(root.get());
    SetUp();
    for (std::size_t placed = 0; placed < order.size(); ++placed) {
      int before = clicks();
      EXPECT_EQ(gatedMoves(), (std::vector<bool>{false, false})) << placed << " pictures in";
      EXPECT_EQ(clicks(), before);
      EXPECT_EQ(view(), "img1");
      place(order[placed]);
    }
    int before = clicks();
    tap("click4");
    EXPECT_EQ(view(), "img4");
    EXPECT_EQ(clicks(), before + 1);
    tap("closebtn");
    before = clicks();
    tap("click6");
    EXPECT_EQ(view(), "img5");
    EXPECT_EQ(clicks(), before);  // click6 moves without a sound
  }
}

TEST_F(PictureGateTest, APlacedPictureIsShownItsSlotGoneAndTheViewShowsItAgainOnEntry) {
  EXPECT_FALSE(visible("pic1"));
  EXPECT_FALSE(visible("pic2"));
  place(2);
  EXPECT_EQ(flag("hit12"), 1);
  EXPECT_FALSE(scene().slot("side2")->visible);
  EXPECT_TRUE(visible("pic2"));
  EXPECT_FALSE(visible("pic1"));
  tap("click7");
  tap("closebtn");
  ASSERT_EQ(view(), "img1");
  EXPECT_TRUE(visible("pic2"));
  EXPECT_FALSE(visible("pic1"));
  EXPECT_FALSE(visible("pic3"));
}

TEST_F(PictureGateTest, AWrongTargetOrASlotOutsideTheSetChangesNothingAndTheSlotGoesHome) {
  struct Case {
    const char* slot;
    const char* target;
  };
  for (Case c : {Case{"side1", "shelf"}, Case{"side4", "board"}, Case{"side3", "click7"}}) {
    SCOPED_TRACE(std::string(c.slot) + " on " + c.target);
    DisplayObject* slot = scene().slot(c.slot);
    double x = slot->x, y = slot->y;
    drag(c.slot, c.target);
    EXPECT_TRUE(slot->visible);
    EXPECT_EQ(slot->x, x);
    EXPECT_EQ(slot->y, y);
    for (const char* f : {"hit11", "hit12", "hit13"}) EXPECT_EQ(flag(f), 0) << f;
    for (const char* p : {"pic1", "pic2", "pic3"}) EXPECT_FALSE(visible(p)) << p;
  }
}

TEST(PictureGateTables, AGateNeedsAViewATargetPicturesAndHotspotsThatLeadSomewhere) {
  EXPECT_NO_THROW(fixture());
  for (auto change : std::vector<void (*)(PictureGate&)>{
           [](PictureGate& g) { g.view = ""; }, [](PictureGate& g) { g.target = ""; },
           [](PictureGate& g) { g.pictures.clear(); }, [](PictureGate& g) { g.pictures[1].shows = ""; },
           [](PictureGate& g) { g.hotspots.clear(); }, [](PictureGate& g) { g.hotspots[0].hotspot = "gate"; }}) {
    PictureGate g = gate();
    change(g);
    LevelBuilder level = skeleton(1, {4, 5, 6, 7}, 4);
    EXPECT_THROW(level.add(g), LevelError);
  }
}

}  // namespace
}  // namespace lb::scene::test
