// Collection views on small fixtures. The egg form: close-ups img4 and img5 hold three member
// items whose slots side1..side3 open collection view img8; each egg opened there offers a new
// item whose pick-up takes the place of its member slot. Then the other forms: parts played open,
// a flag for the complete set, and a whole item of eleven parts.
#include <string>

#include "fixture.h"
#include "scene/kinds/collection_view.h"

namespace lb::scene::test {
namespace {

std::string n(const char* prefix, int k) { return prefix + std::to_string(k); }

// Members itm1..itmN in close-ups img4 (1 to 6) and img5 (7 on), slots side1..sideN.
LevelBuilder members(int count, int slots = 12) {
  LevelBuilder b = skeleton(1, {4, 5, 6, 8}, slots);
  b.flags(60, 40);
  b.view("img1").hotspots({"click4", "click5", "click6"});
  for (int k = 1; k <= count; ++k) b.view(k <= 6 ? "img4" : "img5").item(n("itm", k));
  return b;
}

CollectionView eggs() {
  CollectionView c;
  c.view = "img8";
  for (int k = 1; k <= 3; ++k) {
    c.memberSlots.push_back(n("side", k));
    c.parts.push_back({.name = n("egg", k), .taken = n("itmtaken", k), .flag = n("hit", 10 + k),
                       .yield = n("itm", 3 + k), .hides = n("side", k)});
  }
  return c;
}

struct CollectionTest : SceneFixture {
  void take(int k) {
    go(k <= 6 ? "img4" : "img5");
    tap(n("itm", k));
  }
  // A press and release at the point, whatever takes it.
  void touch(Point p) {
    player.press(p.x, p.y);
    player.release(p.x, p.y);
    settle();
  }
};

TEST_F(CollectionTest, AnyMemberSlotOpensTheViewWithThePartsOfTheMembersTaken) {
  LevelBuilder b = members(3);
  b.add(eggs());
  play(b.build());
  take(1);
  take(3);
  tap("side3");
  ASSERT_EQ(view(), "img8");
  EXPECT_TRUE(visible("egg1"));
  EXPECT_FALSE(visible("egg2"));
  EXPECT_TRUE(visible("egg3"));
  // A hidden part takes no tap: a touch at its place reaches something else.
  Point place = centre("egg2");
  EXPECT_NE(player.hitTest(place), obj("egg2"));
  touch(place);
  EXPECT_EQ(flag("hit12"), 0);
  EXPECT_EQ(clip("egg2").currentFrame(), 1);
  tap("closebtn");
  tap("side1");
  EXPECT_EQ(view(), "img8");
}

TEST_F(CollectionTest, AnEggOpensOnceAndOffersItsItemUntilTakenAlsoOverSeveralVisits) {
  LevelBuilder b = members(3);
  b.add(eggs());
  play(b.build());
  take(1);
  take(2);
  tap("side1");
  tap("egg1");
  EXPECT_EQ(flag("hit11"), 1);
  EXPECT_EQ(clip("egg1").currentFrame(), 2);
  EXPECT_TRUE(scene().inputOn());  // an egg never locks input
  ASSERT_TRUE(visible("egg1.itm4"));
  // A second tap on the open egg (beside its bird) changes nothing.
  Rect egg = obj("egg1")->ownBounds();
  touch({egg.x + 2, egg.y + 2});
  EXPECT_EQ(clip("egg1").currentFrame(), 2);
  EXPECT_TRUE(visible("egg1.itm4"));

  // Left without its bird and entered again: open, with the bird still offered.
  tap("closebtn");
  tap("side2");
  EXPECT_EQ(clip("egg1").currentFrame(), 2);
  ASSERT_TRUE(visible("egg1.itm4"));
  tap("egg1.itm4");
  EXPECT_EQ(flag("itmtaken4"), 1);
  EXPECT_TRUE(visible("side4"));
  EXPECT_FALSE(visible("side1"));

  // After the bird is taken its egg stays open and empty; the view still opens from side2.
  tap("closebtn");
  tap("side2");
  EXPECT_EQ(view(), "img8");
  EXPECT_TRUE(visible("egg1"));
  EXPECT_EQ(clip("egg1").currentFrame(), 2);
  EXPECT_FALSE(visible("egg1.itm4"));
}

TEST_F(CollectionTest, WhenTheLastBirdIsTakenNoMemberSlotIsLeft) {
  LevelBuilder b = members(3);
  b.add(eggs());
  play(b.build());
  for (int k = 1; k <= 3; ++k) take(k);
  tap("side2");
  for (int k = 3; k >= 1; --k) {
    tap(n("egg", k));
    tap(n("egg", k) + "." + n("itm", 3 + k));
  }
  for (int k = 1; k <= 3; ++k) {
    EXPECT_FALSE(visible(n("side", k)));
    EXPECT_TRUE(visible(n("side", 3 + k)));
  }
}

// A yield whose slot the level gives itself (an object-slot scene's item, say).
TEST_F(CollectionTest, AYieldKeepsTheSlotTheLevelGaveIt) {
  LevelBuilder b = members(3);
  b.item({.name = "itm4", .slot = "side9", .taken = "itmtaken4", .counter = -1, .hides = {}, .extra = {}});
  b.add(eggs());
  play(b.build());
  take(1);
  tap("side1");
  tap("egg1");
  tap("egg1.itm4");
  EXPECT_TRUE(visible("side9"));
  EXPECT_FALSE(visible("side4"));
  EXPECT_FALSE(visible("side1"));
}

TEST_F(CollectionTest, PlayedPartsAreRedrawnAtTheirOpenFrame) {
  LevelBuilder b = members(3);
  CollectionView c = eggs();
  for (auto& p : c.parts) p.yield.clear(), p.hides.clear();
  c.tap = CollectionView::Tap::Play;
  c.openFrame = 35;
  b.add(c);
  play(b.build());
  take(2);
  tap("side2");
  tap("egg2");
  EXPECT_EQ(flag("hit12"), 1);
  EXPECT_EQ(clip("egg2").currentFrame(), 35);
  // Opened once: a further tap does not play it again.
  tapNow("egg2");
  EXPECT_EQ(clip("egg2").currentFrame(), 35);
  EXPECT_FALSE(clip("egg2").isPlaying());
  tap("closebtn");
  tap("side2");
  EXPECT_EQ(clip("egg2").currentFrame(), 35);
  EXPECT_FALSE(clip("egg2").isPlaying());
}

TEST_F(CollectionTest, PartsWorkedElsewhereTakeNoTapAndAreRedrawnFromTheirFlags) {
  LevelBuilder b = members(3);
  CollectionView c = eggs();
  for (auto& p : c.parts) p.yield.clear(), p.hides.clear();
  c.tap = CollectionView::Tap::None;
  c.openFrame = 6;
  b.add(c);
  play(b.build());
  take(1);
  tap("side1");
  EXPECT_FALSE(obj("egg1")->buttonMode);
  tap("egg1");
  EXPECT_EQ(clip("egg1").currentFrame(), 1);
  EXPECT_EQ(flag("hit11"), 0);
  player.run([&] { scene().put("hit11", 1); });  // as the level's own drop on the part would
  tap("closebtn");
  tap("side1");
  EXPECT_EQ(clip("egg1").currentFrame(), 6);
}

TEST_F(CollectionTest, TheAllTakenFlagIsSetOnlyByAnEntryWithEveryMemberTaken) {
  LevelBuilder b = members(3);
  CollectionView c = eggs();
  for (auto& p : c.parts) p.flag.clear(), p.yield.clear(), p.hides.clear();
  c.tap = CollectionView::Tap::None;
  c.allTakenFlag = "hit20";
  b.add(c);
  play(b.build());
  take(1);
  take(2);
  tap("side1");
  EXPECT_EQ(flag("hit20"), 0);
  tap("closebtn");
  take(3);
  EXPECT_EQ(flag("hit20"), 0);  // the last pick-up elsewhere sets nothing
  tap("closebtn");
  tap("side3");
  EXPECT_EQ(flag("hit20"), 1);
}

TEST_F(CollectionTest, ElevenPartsGiveWayToTheWholeItemWhichReplacesEveryMemberSlot) {
  LevelBuilder b = members(11, 22);
  CollectionView c;
  c.view = "img8";
  for (int k = 1; k <= 11; ++k) {
    c.memberSlots.push_back(n("side", k));
    c.parts.push_back({.name = n("pap", k), .taken = n("itmtaken", k)});
  }
  c.tap = CollectionView::Tap::None;
  c.whole = CollectionView::Whole{.item = "itm22", .backdrop = "pap"};
  Obj backdrop;
  backdrop.name = "pap";
  backdrop.role = "clip";
  b.view("img8").add(backdrop);
  b.add(c);
  play(b.build());
  for (int k = 1; k <= 10; ++k) take(k);
  tap("side4");
  for (int k = 1; k <= 11; ++k) EXPECT_EQ(visible(n("pap", k)), k <= 10) << k;
  EXPECT_TRUE(visible("pap"));
  EXPECT_FALSE(visible("itm22"));
  tap("closebtn");
  take(11);
  tap("side11");
  for (int k = 1; k <= 11; ++k) EXPECT_FALSE(visible(n("pap", k))) << k;
  EXPECT_FALSE(visible("pap"));
  ASSERT_TRUE(visible("itm22"));
  tap("itm22");
  EXPECT_TRUE(visible("side22"));
  for (int k = 1; k <= 11; ++k) EXPECT_FALSE(visible(n("side", k))) << k;
}

TEST(CollectionViewTables, FaultsAreNamed) {
  struct Case {
    const char* fault;
    CollectionView view;
  };
  auto with = [](auto change) {
    CollectionView c = eggs();
    change(c);
    return c;
  };
  for (const Case& c : {Case{"no view", with([](CollectionView& v) { v.view = ""; })},
                        Case{"no member slot", with([](CollectionView& v) { v.memberSlots.clear(); })},
                        Case{"no parts", with([](CollectionView& v) { v.parts.clear(); })},
                        Case{"takes a tap but has no open flag", with([](CollectionView& v) {
                               v.parts[0].flag.clear();
                               v.parts[0].yield.clear();
                             })},
                        Case{"yields an item but has no open flag", with([](CollectionView& v) {
                               v.tap = CollectionView::Tap::None;
                               v.parts[1].flag.clear();
                             })}}) {
    SCOPED_TRACE(c.fault);
    LevelBuilder b = members(3);
    try {
      b.add(c.view);
      ADD_FAILURE() << "accepted";
    } catch (const LevelError& e) {
      EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace lb::scene::test
