// The level-table rows on a small fixture: main view img1 with close-ups img4 (a prop and the item
// it lets out), img5 (a drop target and the clip it starts, shown in img1 too) and img6 (a clue).
#include <algorithm>
#include <map>

#include "fixture.h"
#include "scene/kinds/dial_lock.h"
#include "scene/objects.h"
#include "scene/rows.h"

namespace lb::scene::test {
namespace {

const ClipTable& fixtureClips() {
  static const ClipTable table = [] {
    ClipTable t(99);
    t.plain({{"door", "prop", 10, "Door_1"}});
    t.oneShots({{"pot", "Pot_1", 6, ""}});
    t.stills({{"pothit", "target", 1}});
    t.miniatures({{"click5", "Mini_1", 3, {"itm2"}}});
    return t;
  }();
  return table;
}

Obj fixtureClip(const std::string& name) { return fixtureClips()(name); }

Level rowsLevel() {
  LevelBuilder b = skeleton(1, {4, 5, 6});
  addHotspots(b, {{"img1", {"click4", "click5"}, {"click5"}, {{"click5", "img6"}}}}, fixtureClip);
  // click7 rests on frame 2 once the prop has played, and is gone once the pot has.
  addHotspotRows(b, {{"img1", "click7", "img5", "hit4", "hit3"}});
  addHidden(b, {{"img1", "click4", "hit6"}});
  addCopies(b, {{"img1", "door", "click4", "hit3", 10}}, fixtureClip);
  addMiniatures(b, {{"img1", "click5", "hit4", 3, {2}}});
  // img1's picture of the item the prop lets out: shown once it has played, until the item is taken.
  addPictures(b, {{"img1", "itm1", "click4", {"hit3"}, 1}});
  addProps(b, {{"img4", "door", "hit3", 10}}, fixtureClip);
  addItems(b, {{"img4", 1, {"hit3"}}});
  addPosed(b, {{"img5", "pot", "hit4", 6, "img1", "pothit"}}, fixtureClip);
  addDrops(b, {{.view = "img5", .target = "pothit", .slot = "side1", .flag = "hit4", .plays = "pot"}});
  addClues(b, {{"img6", "hit6"}});
  return b.build();
}

struct RowsTest : SceneFixture {};

TEST_F(RowsTest, ATableLevelPlaysThroughItsRows) {
  play(rowsLevel());
  ASSERT_EQ(view(), "img1");
  EXPECT_EQ(clip("click7").currentFrame(), 1);
  EXPECT_FALSE(visible("itm1"));

  // The prop plays once and sets its flag; the item it lets out is offered on the next entry.
  tap("click4");
  EXPECT_EQ(view(), "img4");
  EXPECT_FALSE(visible("itm1"));
  tap("door");
  EXPECT_EQ(flag("hit3"), 1);
  EXPECT_EQ(clip("door").currentFrame(), 10);
  tap("closebtn");
  EXPECT_EQ(clip("door").currentFrame(), 10);  // the main view's picture copy, posed
  EXPECT_EQ(clip("click7").currentFrame(), 2);
  EXPECT_TRUE(visible("itm1"));  // the picture
  tap("click4");
  EXPECT_EQ(clip("door").currentFrame(), 10);
  ASSERT_TRUE(visible("itm1"));
  tap("itm1");
  EXPECT_EQ(flag("itmtaken1"), 1);
  tap("closebtn");
  EXPECT_FALSE(visible("itm1"));

  // The drop starts the pot through its target; the main view shows the pot posed, the hotspot
  // gone and the miniature on its last frame with its item's picture.
  tap("click7");
  EXPECT_EQ(view(), "img5");
  player.run([&] { scene().showSlot("side1"); });
  drag("side1", "pothit");
  EXPECT_EQ(flag("hit4"), 1);
  EXPECT_EQ(clip("pot").currentFrame(), 6);
  EXPECT_FALSE(visible("side1"));
  tap("closebtn");
  EXPECT_EQ(clip("pot").currentFrame(), 6);
  EXPECT_FALSE(visible("click7"));
  EXPECT_EQ(clip("click5").currentFrame(), 3);
  EXPECT_TRUE(visible("click5.itm2"));

  // click5 leads where its row says; the clue view sets its flag, which hides click4.
  tap("click5");
  EXPECT_EQ(view(), "img6");
  EXPECT_EQ(flag("hit6"), 1);
  tap("closebtn");
  EXPECT_FALSE(visible("click4"));
}

// Pictures that are not items (item 0) go only by their flags; a picture's role is its row's.
// Items offered by name (a level whose items are not numbered) come and go like numbered ones.
TEST_F(RowsTest, NamedPicturesAndItemsFollowTheirFlags) {
  LevelBuilder b = skeleton(1, {4});
  addHotspots(b, {{"img1", {"click4"}}});
  addPictures(b, {{"img1", "coin1", "click4", {"hit3"}, 0, "picture"}, {"img1", "itm2", "click4", {}, 2}});
  addNamedItems(b, {{"img4", "itm3", {"hit3"}}, {"img4", "itm2"}});
  play(b.build());
  EXPECT_EQ(obj("coin1")->role, "picture");
  EXPECT_EQ(obj("itm2")->role, "part");
  EXPECT_FALSE(visible("coin1"));
  EXPECT_TRUE(visible("itm2"));  // no flags: shown until taken
  tap("click4");
  EXPECT_FALSE(visible("itm3"));
  tap("itm2");
  EXPECT_EQ(flag("itmtaken2"), 1);
  scene().put("hit3", 1);
  tap("closebtn");
  EXPECT_TRUE(visible("coin1"));
  EXPECT_FALSE(visible("itm2"));
  tap("click4");
  ASSERT_TRUE(visible("itm3"));
  tap("itm3");
  EXPECT_EQ(flag("itmtaken3"), 1);
  tap("closebtn");
  EXPECT_TRUE(visible("coin1"));  // not an item: taking things never hides it
}

// A picture of several frames rests on its frame once its pose flag is 1, whatever its show
// flags; a size draws it at that size rather than its role's.
TEST_F(RowsTest, APictureIsPosedByItsFlagAndDrawnAtItsSize) {
  LevelBuilder b = skeleton(1, {4});
  addHotspots(b, {{"img1", {"click4"}}});
  addPictures(b, {{.view = "img1", .name = "wood", .near = "click4", .frames = 3, .posedBy = "hit3", .frame = 3},
                  {.view = "img1", .name = "nut", .near = "click4", .when = {"hit5"}, .size = 24},
                  {.view = "img1", .name = "bolt", .near = "click4", .when = {"hit5"}}});
  play(b.build());
  EXPECT_TRUE(visible("wood"));  // no flags: always shown
  EXPECT_EQ(clip("wood").totalFrames(), 3);
  EXPECT_EQ(clip("wood").currentFrame(), 1);
  EXPECT_EQ(clip("nut").totalFrames(), 1);
  EXPECT_FALSE(visible("nut"));
  EXPECT_LT(obj("nut")->bounds().w, obj("bolt")->bounds().w);
  EXPECT_EQ(obj("nut")->bounds().w, obj("nut")->bounds().h);
  scene().put("hit3", 1);
  scene().put("hit5", 1);
  tap("click4");
  tap("closebtn");
  EXPECT_EQ(clip("wood").currentFrame(), 3);
  EXPECT_TRUE(visible("nut"));
}

TEST(ClipTable, MakesEachClipAfreshByItsRowAndNamesWhatItLacks) {
  ClipTable t(7);
  t.partSize = 20;
  t.reveals({{"box", "", "prop", 12, {"itm3"}, Form::Standard, {"lid"}}});
  t.holders({{"shelf", "Shelf_2", {"itm4", "itm5"}}});
  Obj box = t("box");
  EXPECT_EQ(box.className, "box");
  EXPECT_EQ(box.role, "prop");
  EXPECT_EQ(box.frames, 12);
  ASSERT_EQ(box.children.size(), 2u);  // the item inside, then the part
  EXPECT_EQ(box.children[1].name, "lid");
  EXPECT_EQ(box.children[1].w, 20);
  EXPECT_TRUE(box.children[1].visible);
  t("box").children.clear();
  EXPECT_EQ(t("box").children.size(), 2u);
  t.lids({{"drawer", "", "itm6", 4}, {"flap", "prop", "itm7", 2}});
  Obj drawer = t("drawer");
  EXPECT_EQ(drawer.role, smallClip("x", "x", 4, Form::LockFree).role);  // no role: the pattern's own
  EXPECT_EQ(drawer.frames, 4);
  EXPECT_EQ(drawer.covers, CoverList{"itm6"});
  ASSERT_EQ(drawer.steps.count(4), 1u);  // its open frame lets taps through to the item
  EXPECT_EQ(drawer.steps.at(4).back().text, letTapsThrough().text);
  EXPECT_EQ(t("flap").role, "prop");
  Obj shelf = t("shelf");
  EXPECT_EQ(shelf.className, "Shelf_2");
  EXPECT_EQ(shelf.role, itemHolder("x", "X", {}).role);  // no role given: the pattern's own
  EXPECT_TRUE(t.has("shelf"));
  EXPECT_FALSE(t.has("door"));
  try {
    t("door");
    ADD_FAILURE() << "no error for a missing clip";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "level 7 has no clip door");
  }
}

// Clip rows that set a flag where they open: a holder (frame 2), a reveal clip (its last frame)
// and a lid (its open frame), each set off by a drop in img4. The flag stands before the items
// are armed, whatever frame the clip reaches it by (played, or posed on a later entry).
Level flaggedRowsLevel() {
  ClipTable t(99);
  t.holders({{"shelf", "Shelf_1", {"itm1"}, "target", 2, "hit1"}});
  t.reveals({{.name = "box", .className = "Box_1", .role = "target", .last = 6, .items = {"itm2"}, .flag = "hit2"}});
  t.lids({{.name = "flap", .role = "target", .item = "itm3", .open = 3, .flag = "hit3"}});
  LevelBuilder b = skeleton(1, {4}, 7);
  b.view("img1").hotspots({"click4"});
  ViewBuilder& v = b.view("img4");
  v.item("itm3");
  for (const char* name : {"shelf", "box", "flap"}) v.add(t(name));
  addPosed(b, {{"img4", "shelf", "hit1", 2}, {"img4", "box", "hit2", 6}, {"img4", "flap", "hit3", 3}}, t);
  addDrops(b, {{.view = "img4", .target = "shelf", .slot = "side5", .posed = true},
               {.view = "img4", .target = "box", .slot = "side6"},
               {.view = "img4", .target = "flap", .slot = "side7"}});
  return b.build();
}

TEST_F(RowsTest, ClipRowsSetTheirFlagWhereTheyOpenBeforeArmingTheirItems) {
  struct Case {
    const char* clip;
    int frame;
    const char* flag;
    bool armsItems;
  };
  ClipTable t(99);
  t.holders({{"shelf", "", {"itm1"}, "", 2, "hit1"}, {"bare", "", {}, "", 2, "hit4"}});
  t.reveals({{.name = "box", .className = "", .role = "", .last = 6, .items = {"itm2"}, .flag = "hit2"}});
  t.lids({{.name = "flap", .role = "", .item = "itm3", .open = 3, .flag = "hit3"}});
  for (const Case& c : {Case{"shelf", 2, "hit1", true}, Case{"bare", 2, "hit4", false}, Case{"box", 6, "hit2", true},
                        Case{"flap", 3, "hit3", false}}) {
    SCOPED_TRACE(c.clip);
    const Obj made = t(c.clip);
    const Steps& end = made.steps.at(c.frame);
    std::vector<std::string> texts;
    for (const Step& s : end) texts.push_back(s.text);
    auto flagAt = std::find(texts.begin(), texts.end(), set(c.flag).text);
    ASSERT_NE(flagAt, texts.end());
    EXPECT_EQ(texts.front(), rest().text);
    // Just before the arming step, which stays the frame's last; else the frame's last step.
    EXPECT_EQ(flagAt - texts.begin(), static_cast<long>(texts.size()) - (c.armsItems ? 2 : 1));
  }

  play(flaggedRowsLevel());
  tap("click4");
  scene().showSlot("side5");
  scene().showSlot("side6");
  scene().showSlot("side7");
  drag("side5", "shelf");
  EXPECT_EQ(flag("hit1"), 1);
  tap("shelf.itm1");
  EXPECT_EQ(flag("itmtaken1"), 1);
  drag("side6", "box");
  EXPECT_EQ(clip("box").currentFrame(), 6);
  EXPECT_EQ(flag("hit2"), 1);
  drag("side7", "flap");
  EXPECT_EQ(flag("hit3"), 1);
  EXPECT_EQ(flag("itmtaken2"), 0);
  // Posed again on the next entry, each still stands open; what was taken stays hidden.
  tap("closebtn");
  tap("click4");
  EXPECT_EQ(clip("shelf").currentFrame(), 2);
  EXPECT_FALSE(visible("shelf.itm1"));
  EXPECT_TRUE(visible("box.itm2"));
  tap("box.itm2");
  EXPECT_EQ(flag("itmtaken2"), 1);
  tap("itm3");  // the lid posed open lets the tap through
  EXPECT_EQ(flag("itmtaken3"), 1);
}

// A view lock of img4 that needs hit5, opens the door and offers item 2 once solved.
TEST_F(RowsTest, AViewLockOpensOnlyWithItsNeedsAndOffersItsPrizeThen) {
  LevelBuilder b = skeleton(1, {4});
  addHotspots(b, {{"img1", {"click4"}}});
  b.view("img4").add(still("door", "clip", 3));
  addViewLocks(b, {{"img4", "aol", {2, 3}, {"hit5"}, "hit6", {pose("door", 3)}, {}, {pose("door", 3)}, {2}, 3}});
  play(b.build());
  tap("click4");
  EXPECT_FALSE(visible("itm2"));
  tap("aol1");
  taps("aol2", 2);
  EXPECT_EQ(flag("hit6"), 0);  // its need is not met
  scene().put("hit5", 1);
  tap("aol2");  // round to frame 1
  EXPECT_EQ(flag("hit6"), 0);
  taps("aol2", 2);  // on its target again, and now the need holds
  EXPECT_EQ(flag("hit6"), 1);
  EXPECT_EQ(clip("door").currentFrame(), 3);
  tap("closebtn");
  tap("click4");
  EXPECT_EQ(clip("door").currentFrame(), 3);
  ASSERT_TRUE(visible("itm2"));
  tap("itm2");
  EXPECT_EQ(flag("itmtaken2"), 1);
}

TEST_F(RowsTest, AViewLockOfPlacedPiecesThatHidesThemWhenSolved) {
  LevelBuilder b = skeleton(1, {4});
  addHotspots(b, {{"img1", {"click4"}}});
  addViewLocks(b, {{.view = "img4", .prefix = "ron", .targets = {2, 2}, .solved = "hit6", .pieceFrames = 3,
                    .hidesPieces = true, .placed = {"hit7", "hit8"}}});
  play(b.build());
  scene().put("hit7", 1);
  tap("click4");
  EXPECT_TRUE(visible("ron1"));
  EXPECT_FALSE(visible("ron2"));  // not placed yet: the lock cannot open
  tap("ron1");
  EXPECT_EQ(flag("hit6"), 0);
  scene().put("hit8", 1);
  tap("closebtn");
  tap("click4");
  ASSERT_TRUE(visible("ron2"));
  tap("ron1");
  tap("ron2");
  EXPECT_EQ(flag("hit6"), 1);
  tap("closebtn");
  tap("click4");
  EXPECT_FALSE(visible("ron1"));
  EXPECT_FALSE(visible("ron2"));
}

std::vector<std::string> texts(const Steps& steps) {
  std::vector<std::string> out;
  for (const Step& s : steps) out.push_back(s.text);
  return out;
}

TEST(SingleDrop, EffectsRunInTheirFixedOrder) {
  struct Case {
    SingleDrop drop;
    std::vector<std::string> effect;
  };
  const Case cases[] = {
      {{"img4", "door", "side1", "hit3"}, {"play door from 2", "hide the slot", "hit3 = 1"}},
      {{"img4", "door", "side1"}, {"play door from 2", "hide the slot"}},
      {{.view = "img4", .target = "pothit", .slot = "side1", .plays = "pot", .from = 3, .keepsSlot = true},
       {"play pot from 3"}},
      {{.view = "img4", .target = "door", .slot = "side1", .flag = "hit3", .posed = true, .also = {show("lamp")}},
       {"pose door at 2", "show lamp", "hide the slot", "hit3 = 1"}},
  };
  for (const Case& c : cases) {
    DropTest t = c.drop.test();
    EXPECT_EQ(t.slots, std::vector<std::string>{"side1"});
    EXPECT_EQ(texts(t.effect), c.effect);
  }
  SingleDrop guarded{.view = "img4", .target = "door", .slot = "side1", .condition = {{"hit5", 0}}};
  ASSERT_EQ(guarded.test().condition.size(), 1u);
  EXPECT_EQ(guarded.test().condition[0].field, "hit5");
}

TEST(BoxRow, PlaysItselfOpenBetweenItsFirstAndFurtherSteps) {
  BoxRow plain{"door1", "Box_1", {"img4", "img1"}, "aol", {3, 5}, {"hit2"}, "hit3", "itm1"};
  DialBox box = plain.box();
  EXPECT_TRUE(box.rule.effect.empty());  // the box plays itself from frame 2
  EXPECT_EQ(box.views, (std::vector<std::string>{"img4", "img1"}));
  EXPECT_EQ(box.last, 15);
  EXPECT_EQ(box.rule.pieceFrames, 10);
  EXPECT_EQ(box.prize, std::vector<std::string>{"itm1"});
  ASSERT_EQ(box.rule.needs.size(), 1u);
  EXPECT_EQ(box.rule.needs[0].field, "hit2");

  BoxRow paying = plain;
  paying.first = {show("lamp")};
  paying.also = {hideSlots({"side2"})};
  std::vector<std::string> effect = texts(paying.box().rule.effect);
  ASSERT_EQ(effect.size(), 3u);
  EXPECT_EQ(effect[0], "show lamp");
  EXPECT_EQ(effect[1], "play itself from 2");
  EXPECT_EQ(dialBoxesOf({plain, paying}).size(), 2u);

  BoxRow gate = plain;
  gate.prize = "";
  EXPECT_TRUE(gate.box().prize.empty());
  EXPECT_EQ(gate.box().clip().children.size(), 2u);  // its two pieces, no item
}

// A box row that is unguarded, holds two prizes and shows only a picture in img1, laid
// out beside the close-up's hotspot.
TEST_F(RowsTest, ABoxRowCarriesItsGuardPrizesAndPictureCopy) {
  BoxRow row{.name = "door1",
             .className = "Box_1",
             .views = {"img4", "img1"},
             .prefix = "aol",
             .targets = {2, 3},
             .needs = {},
             .solved = "hit3",
             .prize = "itm1",
             .last = 6,
             .pieceFrames = 3,
             .guard = Guard::Unguarded,
             .pictureCopies = true,
             .morePrizes = {"itm2"},
             .copiesNear = "click4"};
  EXPECT_EQ(row.box().prize, (std::vector<std::string>{"itm1", "itm2"}));
  EXPECT_EQ(row.box().copiesNear, "click4");
  LevelBuilder b = skeleton(1, {4});
  b.view("img1").hotspots({"click4"});
  b.add(row.box());
  play(b.build());

  tap("door1.aol1");  // the picture takes no taps
  EXPECT_EQ(clip("door1.aol1").currentFrame(), 1);
  tap("click4");
  taps("door1.aol1", 3);  // on round from its last frame
  EXPECT_EQ(clip("door1.aol1").currentFrame(), 1);
  tap("door1.aol1");
  taps("door1.aol2", 2);
  EXPECT_EQ(flag("hit3"), 1);
  EXPECT_EQ(clip("door1").currentFrame(), 6);
  tap("door1.aol1");  // unguarded: still steps once solved
  EXPECT_EQ(clip("door1.aol1").currentFrame(), 3);
  tap("door1.itm1");
  tap("door1.itm2");
  EXPECT_EQ(flag("itmtaken1"), 1);
  EXPECT_EQ(flag("itmtaken2"), 1);
  tap("closebtn");
  EXPECT_EQ(clip("door1").currentFrame(), 6);  // the picture, posed open
  EXPECT_EQ(scene().find("door1.itm1"), nullptr);  // without the prizes taken in the close-up
  EXPECT_EQ(scene().find("door1.itm2"), nullptr);
}

// A code written in a view: one without needs is always shown; one with needs is hidden until
// they all hold, and shown on the entry after that, every time.
TEST_F(RowsTest, ACodeIsShownOnceItsNeedsHold) {
  LevelBuilder b = skeleton(1, {4, 5, 6, 7});
  addHotspots(b, {{"img1", {"click4", "click5"}}});
  // The codes written must open locks of the level; each is named by its lock.
  b.add(DialLock{.view = "img6", .rule = {.prefix = "aol", .targets = {6, 3}, .solved = "hit20", .guard = Guard::Unguarded}});
  b.add(DialLock{.view = "img7", .rule = {.prefix = "bol", .targets = {2, 7, 5}, .solved = "hit21", .guard = Guard::Unguarded}});
  addCodes(b, {{"img4", "6 3"}, {"img5", "2 7 5", {"hit3", "hit4"}}});
  play(b.build());
  tap("click4");
  ASSERT_TRUE(visible("code"));
  EXPECT_EQ(dynamic_cast<TextField*>(obj("code"))->text, "aol: 6 3");
  tap("closebtn");
  tap("click5");
  EXPECT_FALSE(visible("code"));
  EXPECT_EQ(dynamic_cast<TextField*>(obj("code"))->text, "bol: 2 7 5");
  scene().put("hit3", 1);
  tap("closebtn");
  tap("click5");
  EXPECT_FALSE(visible("code"));  // one need of two
  scene().put("hit4", 1);
  EXPECT_FALSE(visible("code"));  // shown on entry, not at once
  tap("closebtn");
  tap("click5");
  EXPECT_TRUE(visible("code"));
  tap("closebtn");
  tap("click5");
  EXPECT_TRUE(visible("code"));
}

}  // namespace
}  // namespace lb::scene::test
