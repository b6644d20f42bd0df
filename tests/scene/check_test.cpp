// The check of the tables at load, the layout rules, and a level made a module from its tables.
#include "fixture.h"
#include "scene/layout.h"
#include "scene/module.h"
#include "scene/objects.h"

namespace lb::scene::test {
namespace {

LevelBuilder base() {
  LevelBuilder b = skeleton(2, {4, 5}, 4);
  b.nav("img1", {{"rightbtn", "img2"}});
  b.view("img1").hotspots({"click4", "click5"});
  b.view("img4").add(oneShot("door", "door_1", 10));
  return b;
}

std::vector<std::string> problems(LevelBuilder b) { return checkTables(b.build()); }

bool mentions(const std::vector<std::string>& found, const std::string& text) {
  return std::any_of(found.begin(), found.end(),
                     [&](const std::string& p) { return p.find(text) != std::string::npos; });
}

TEST(TableCheck, ASoundLevelHasNoProblems) { EXPECT_TRUE(problems(base()).empty()); }

TEST(TableCheck, EachFaultNamesTheLevelTableAndEntry) {
  struct Case {
    const char* what;
    std::function<void(LevelBuilder&)> breakIt;
    const char* message;
  };
  std::vector<Case> cases = {
      {"an unknown instance name in a view's set-up", [](LevelBuilder& b) { b.view("img4").step(pose("nothere", 2)); },
       "level 99, views, img4 set-up (pose nothere at 2): unknown instance name \"nothere\" in view img4"},
      {"a frame beyond a clip's frames", [](LevelBuilder& b) { b.view("img4").step(pose("door", 12)); },
       "level 99, views, img4 set-up (pose door at 12): frame 12 is beyond the 10 frames of door"},
      {"an undeclared flag", [](LevelBuilder& b) { b.view("img4").step(set("hit99")); },
       "level 99, views, img4 set-up (hit99 = 1): undeclared flag \"hit99\""},
      {"a hotspot to an unknown view", [](LevelBuilder& b) { b.view("img1").hotspot({.name = "x", .to = "img77"}); },
       "level 99, views, img1 set-up (hotspot x): unknown view \"img77\""},
      {"a move to an unknown view",
       [](LevelBuilder& b) {
         b.nav("img2", {{"leftbtn", "img9"}});
       },
       "level 99, navigation, img2 leftbtn: unknown view \"img9\""},
      {"a drop of an unknown slot",
       [](LevelBuilder& b) { b.drop({.view = "img4", .target = "door", .slots = {"side9"}, .effect = {hideSlot()}}); },
       "level 99, drops, entry 1 (img4: side9 on door): unknown slot \"side9\""},
      {"a drop in an unknown view",
       [](LevelBuilder& b) { b.drop({.view = "img8", .target = "door", .slots = {"side1"}}); },
       "level 99, drops, entry 1 (img8: side1 on door): unknown view \"img8\""},
      {"a frame step beyond the clip's frames",
       [](LevelBuilder& b) { b.view("img5").add(oneShot("lid", "lid_1", 5).at(8, {set("hit4")})); },
       "level 99, clips, lid frame 8: frame 8 is beyond the 5 frames of lid"},
      {"a clip that starts a clip its view does not hold",
       [](LevelBuilder& b) { b.view("img5").add(chainClip("ekey", "ekey_1", 15, "edoor")); },
       "level 99, clips, ekey frame 15 (play edoor from 2): unknown instance name \"edoor\" in view img5"},
      {"an item with no pick-up rule",
       [](LevelBuilder& b) { b.view("img5").add(reveal("chest", "chest_1", 5, {"key"})); },
       "level 99, clips, chest frame 5 (arm items): item \"key\" has no pick-up rule"},
      {"an item beyond the slots", [](LevelBuilder& b) { b.view("img5").item("itm7"); },
       "level 99, items, itm7: unknown slot \"side7\""},
      {"a start view that is no main view", [](LevelBuilder& b) { b.startView("img4"); },
       "level 99, views, start view: \"img4\" is not a main view"},
      {"a view used but not declared", [](LevelBuilder& b) { b.view("img9").hotspots({"click4"}); },
       "level 99, views, img9: view \"img9\" is used but not declared"},
      {"an inspect slot to an unknown view", [](LevelBuilder& b) { b.inspect("side1", "img6"); },
       "level 99, inspect slots, side1: unknown view \"img6\""},
      {"a timeline picture without a name", [](LevelBuilder& b) { b.timelinePicture(still("", "picture", 1)); },
       "level 99, timeline, (no name): a picture needs an instance name"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    LevelBuilder b = base();
    c.breakIt(b);
    auto found = problems(std::move(b));
    EXPECT_TRUE(mentions(found, c.message)) << (found.empty() ? "no problem found" : found.front());
  }
}

// A pick-up's further steps run in the view that drew the item: they may name that view's
// objects (also for an item inside a clip), never those of another view or of none.
TEST(TableCheck, APickUpsStepsSeeTheObjectsOfTheViewsThatDrawTheItem) {
  struct Case {
    const char* what;
    std::function<void(LevelBuilder&)> place;
    Path hidden;
    const char* message;  // "" when sound
  };
  auto inImg4 = [](LevelBuilder& b) { b.view("img4").item("itm1"); };
  std::vector<Case> cases = {
      {"an object of its view", inImg4, "door", ""},
      {"a part of the clip it lies in",
       [](LevelBuilder& b) { b.view("img5").add(reveal("chest", "chest_1", 5, {"itm1"}).add(still("lid", "part", 1))); },
       "chest.lid", ""},
      {"a persistent object", inImg4, "rightbtn", ""},
      {"an object of no view", inImg4, "nothere",
       "level 99, items, itm1 (hide nothere): unknown instance name \"nothere\" in view img4"},
      {"an object of another view", inImg4, "click4",
       "level 99, items, itm1 (hide click4): unknown instance name \"click4\" in view img4"},
      {"an object of only one of the two views that draw it",
       [](LevelBuilder& b) {
         b.view("img4").item("itm1");
         b.view("img5").item("itm1");
       },
       "door", "level 99, items, itm1 (hide door): unknown instance name \"door\" in view img5"},
      {"an item drawn by no view", [](LevelBuilder&) {}, "door",
       "level 99, items, itm1 (hide door): unknown instance name \"door\""},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    LevelBuilder b = base();
    c.place(b);
    b.item({.name = "itm1", .extra = {hide(c.hidden)}});
    auto found = problems(std::move(b));
    if (*c.message)
      EXPECT_TRUE(mentions(found, c.message)) << (found.empty() ? "no problem found" : found.front());
    else
      EXPECT_TRUE(found.empty()) << found.front();
  }
}

// ---------------------------------------------------------------------------------------------

std::vector<std::string> layoutOf(LevelBuilder b) { return checkLayout(*compile(b.build())); }

TEST(LayoutCheck, EveryViewIsLaidOutByTheRules) {
  LevelBuilder b = base();
  // A busy view: 60 objects of every kind, with copies named to be drawn under their hotspots
  // (laid beside them) and a lid over an item.
  ViewBuilder& v = b.view("img5");
  for (int k = 1; k <= 20; ++k) v.hotspot({.name = "spot" + std::to_string(k), .to = "img1"});
  for (int k = 1; k <= 20; ++k) {
    Obj copy = oneShot("copy" + std::to_string(k), "copy", 5).asPicture();
    copy.under = "spot" + std::to_string(k);
    v.add(copy);
  }
  for (int k = 1; k <= 3; ++k) v.item("itm" + std::to_string(k));
  Obj lid = oneShot("lid", "lid_1", 5);
  lid.role = "prop";
  lid.covers = "itm1";
  v.add(lid);
  v.prop({.name = "lid", .flag = "hit9", .effect = {hide("lid")}, .redraw = {hideIf("lid", {"hit9"})}});
  for (int k = 1; k <= 15; ++k) v.add(oneShot("box" + std::to_string(k), "box", 4));
  auto found = layoutOf(std::move(b));
  EXPECT_TRUE(found.empty()) << found.front();
}

TEST(LayoutCheck, FaultsOfPlacement) {
  {
    LevelBuilder b = base();
    Obj item;
    item.name = "itm1";
    item.role = "item";
    item.place = Rect{300, 200, 40, 40};
    Obj panel;
    panel.name = "panel";
    panel.role = "clip";
    panel.place = Rect{280, 180, 100, 100};
    b.view("img5").add(item).add(panel);
    EXPECT_TRUE(
        mentions(layoutOf(std::move(b)), "level 99, views, img5: itm1 lies under panel"));
  }
  {
    LevelBuilder b = base();
    Obj t;
    t.name = "bin";
    t.role = "target";
    t.place = Rect{0, 0, 60, 60};
    b.view("img5").add(t);
    b.drop({.view = "img5", .target = "bin", .slots = {"side1"}});
    EXPECT_TRUE(
        mentions(layoutOf(std::move(b)), "level 99, views, img5: the home of side1 lies over bin, which accepts it"));
  }
  {
    // Lids by fixed places: one over the centre of itm1 only, one over itm1 but not over itm2.
    struct Case {
      CoverList covers;
      Rect lid;
      const char* message;
    };
    const Case cases[] = {
        {{"itm1"}, {310, 210, 40, 40}, "level 99, views, img5: lid does not lie over all of itm1"},
        {{"itm1", "itm2"}, {290, 190, 60, 60}, "level 99, views, img5: lid does not lie over all of itm2"},
        {{"itm1", "itm9"}, {290, 190, 60, 60}, "level 99, views, img5: lid does not lie over itm9"},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.message);
      LevelBuilder b = base();
      ViewBuilder& v = b.view("img5");
      v.item("itm1").item("itm2");
      v.def().objects[0].place = Rect{300, 200, 40, 40};
      v.def().objects[1].place = Rect{400, 200, 40, 40};
      Obj lid = oneShot("lid", "lid_1", 5);
      lid.covers = c.covers;
      lid.place = c.lid;
      v.add(lid);
      auto found = layoutOf(std::move(b));
      std::string all;
      for (auto& f : found) all += f + "\n";
      EXPECT_TRUE(mentions(found, c.message)) << (found.empty() ? "no problem found" : all);
    }
  }
  {
    // A picture of the timeline lies over every view of the scene.
    LevelBuilder b = base();
    Obj ad = still("ad", "picture", 1);
    ad.place = Rect{0, 0, 800, 480};
    b.timelinePicture(ad);
    EXPECT_TRUE(mentions(layoutOf(std::move(b)), "level 99, views, img1: click4 lies under ad"));
  }
  {
    LevelBuilder b = base();
    for (int k = 1; k <= 400; ++k) b.view("img5").hotspot({.name = "spot" + std::to_string(k), .to = "img1"});
    EXPECT_TRUE(mentions(layoutOf(std::move(b)), "level 99, views, img5: its objects do not fit"));
  }
}

// Only a declared cover may lie over or under what takes taps, however little of it it hides.
TEST(LayoutCheck, NothingButACoverMeetsATapTarget) {
  struct Case {
    const char* what;
    Rect picture;  // a picture at a fixed place of img5, drawn after the hotspot and the item
    bool coversItem;
    const char* message;  // "": no problem
  };
  // The hotspot lies at (300, 200, 96, 72), the item at (500, 200, 44, 44).
  const Case cases[] = {
      {"a corner of the hotspot, not its centre", {380, 260, 40, 40}, false, "img5: spot lies under pic"},
      {"the item's edge", {530, 230, 40, 40}, false, "img5: itm1 lies under pic"},
      {"the item, as its declared cover", {496, 196, 52, 52}, true, ""},
      {"edge to edge with the hotspot", {396, 200, 40, 40}, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LevelBuilder b = base();
    ViewBuilder& v = b.view("img5");
    v.hotspot({.name = "spot", .to = "img1"}).item("itm1");
    v.def().objects[0].place = Rect{300, 200, 96, 72};
    v.def().objects[1].place = Rect{500, 200, 44, 44};
    Obj pic = still("pic", "picture", 1);
    pic.place = c.picture;
    if (c.coversItem) pic.covers = "itm1";
    v.add(pic);
    auto found = layoutOf(std::move(b));
    if (*c.message)
      EXPECT_TRUE(mentions(found, c.message)) << (found.empty() ? "no problem found" : found.front());
    else
      EXPECT_TRUE(found.empty()) << found.front();
  }
  {
    // Drawn before the hotspot, under it: named from the hotspot's side.
    LevelBuilder b = base();
    ViewBuilder& v = b.view("img5");
    Obj pic = still("pic", "picture", 1);
    pic.place = Rect{320, 220, 40, 40};
    v.add(pic).hotspot({.name = "spot", .to = "img1"});
    v.def().objects[1].place = Rect{300, 200, 96, 72};
    EXPECT_TRUE(mentions(layoutOf(std::move(b)), "img5: spot lies over pic"));
  }
}

// Timeline pictures without a place stand in the gaps of the bottom band, clear of its buttons;
// more than the gaps hold is a layout fault.
TEST(LayoutCheck, TimelinePicturesStandInTheFreePartsOfTheBottomBand) {
  {
    LevelBuilder b = base();
    for (int k = 1; k <= 8; ++k) {
      Obj p = still("pic" + std::to_string(k), "picture", 1);
      p.w = p.h = 36;
      b.timelinePicture(p);
    }
    auto compiled = compile(b.build());
    EXPECT_TRUE(checkLayout(*compiled).empty()) << checkLayout(*compiled).front();
    ScreenGeometry g = screenGeometry(compiled->content);
    for (const Obj& p : compiled->content.timelinePictures) {
      ASSERT_TRUE(p.place) << p.name;
      for (const char* button : {"leftbtn", "downbtn", "rightbtn"})
        EXPECT_FALSE(p.place->overlaps(g.button(button))) << p.name << " over " << button;
    }
  }
  {
    LevelBuilder b = base();
    for (int k = 1; k <= 40; ++k) b.timelinePicture(still("pic" + std::to_string(k), "picture", 1));
    EXPECT_TRUE(mentions(layoutOf(std::move(b)), "pictures do not fit the free parts of the bottom band"));
  }
}

// What the layout does so that nothing meets a tap target: a copy named to be drawn under a
// hotspot stands beside it, and a holder's fixed places shrink with the holder in a crowded view.
TEST(Layout, KeepsWhatIsDrawnApartFromTapTargets) {
  std::vector<Obj> objects;
  Obj spot;
  spot.name = "spot";
  spot.role = "hotspot";
  Obj copy = still("copy", "picture", 1);
  copy.under = "spot";
  Obj holder = still("board", "prop", 1);
  holder.w = 200;
  holder.h = 150;
  Obj piece = still("piece", "picture", 1);
  piece.place = Rect{170, 120, 30, 30};  // its lower right corner
  holder.add(piece);
  objects = {spot, copy, holder};
  for (int k = 1; k <= 40; ++k) objects.push_back(still("box" + std::to_string(k), "prop", 1));
  AreaLayout laid = layOutArea(objects, Rect{100, 56, 694, 364});
  ASSERT_LT(laid.scale, 1.0);  // crowded: shrunk
  auto find = [&](const std::string& name) -> const LaidOut& {
    for (const LaidOut& lo : laid.objects)
      if (lo.obj->name == name) return lo;
    throw std::runtime_error("no " + name);
  };
  EXPECT_FALSE(find("spot").rect.overlaps(find("copy").rect));
  const LaidOut& board = find("board");
  ASSERT_EQ(board.children.size(), 1u);
  const Rect& p = board.children[0].rect;  // relative to the board
  EXPECT_LE(p.x + p.w, board.rect.w + 1e-9);
  EXPECT_LE(p.y + p.h, board.rect.h + 1e-9);
  EXPECT_NEAR(p.w, 30 * laid.scale, 1e-9);
}

// However crowded its view or small its asked size, a thing keeps room for its name, and its shape.
TEST(Layout, AThingStaysLargeEnoughForItsName) {
  std::vector<Obj> objects;
  Obj tiny = still("tiny", "part", 1);
  tiny.w = tiny.h = 12;
  objects.push_back(tiny);
  for (int k = 1; k <= 60; ++k) objects.push_back(still("box" + std::to_string(k), "prop", 1));
  AreaLayout laid = layOutArea(objects, Rect{100, 56, 694, 364});
  ASSERT_LT(laid.scale, 0.7);
  for (const LaidOut& lo : laid.objects) {
    SCOPED_TRACE(lo.obj->name);
    EXPECT_GE(lo.rect.w, 34 - 1e-9);
    EXPECT_GE(lo.rect.h, 24 - 1e-9);
  }
  EXPECT_DOUBLE_EQ(laid.objects.front().rect.w, laid.objects.front().rect.h);  // the square stays square
}

using Covers = SceneFixture;

TEST_F(Covers, ACoverBlocksWhatItCoversUntilItIsOpened) {
  LevelBuilder b = base();
  ViewBuilder& v = b.view("img5");
  v.item("itm1");
  Obj lid = oneShot("lid", "lid_1", 5);
  lid.role = "prop";
  lid.covers = "itm1";
  v.add(lid);
  v.prop({.name = "lid", .flag = "hit9", .effect = {hide("lid")}, .redraw = {hideIf("lid", {"hit9"})}});
  play(b.build());
  tap("click5");
  tap("itm1");  // the tap lands on the lid
  EXPECT_EQ(flag("itmtaken1"), 0);
  EXPECT_FALSE(visible("lid"));
  tap("itm1");
  EXPECT_EQ(flag("itmtaken1"), 1);
}

// A lid over two items: the layout sets them side by side under it and stretches it over both;
// no point of either takes a tap until the lid has opened, then each is taken through it.
TEST_F(Covers, ALidOverSeveralItemsBlocksEachUntilItIsOpened) {
  LevelBuilder b = base();
  ViewBuilder& v = b.view("img5");
  v.item("itm1").item("itm2").item("itm3");
  // A door that something else opens: closed, it takes taps and does nothing with them; open, it
  // lets them through.
  Obj lid = smallClip("lid", "lid_1", 5, Form::LockFree).at(5, {letTapsThrough()});
  lid.covers = {"itm1", "itm2"};
  v.add(lid);
  play(b.build());  // the layout check runs on load
  tap("click5");
  Rect over = obj("lid")->bounds();
  for (const char* item : {"itm1", "itm2"}) {
    Rect r = obj(item)->bounds();
    EXPECT_TRUE(over.x <= r.x && over.y <= r.y && r.x + r.w <= over.x + over.w && r.y + r.h <= over.y + over.h)
        << item << " lies partly outside the lid";
    for (Point p : {r.centre(), Point{r.x + 1, r.y + 1}, Point{r.x + r.w - 1, r.y + r.h - 1}}) {
      player.press(p.x, p.y);
      player.release(p.x, p.y);
      settle();
      ASSERT_EQ(flag(std::string("itmtaken") + item[3]), 0) << "a tap on " << item << " took it";
    }
  }
  EXPECT_EQ(flag("itmtaken1"), 0);
  EXPECT_EQ(flag("itmtaken2"), 0);
  EXPECT_FALSE(obj("itm1")->bounds().overlaps(obj("itm2")->bounds()));
  tap("itm3");  // beside the lid: takeable at once
  EXPECT_EQ(flag("itmtaken3"), 1);
  player.run([&] { clip("lid").gotoAndPlay(2); });
  settle();
  EXPECT_TRUE(visible("lid"));
  tap("itm1");
  tap("itm2");
  EXPECT_EQ(flag("itmtaken1"), 1);
  EXPECT_EQ(flag("itmtaken2"), 1);
}

// ---------------------------------------------------------------------------------------------

Level moduleLevel() { return base().build(); }

}  // namespace
}  // namespace lb::scene::test

#define LOCKBOX_LEVEL_NUMBER 2  // as the build defines it for a level's module
LOCKBOX_SCENE_LEVEL(lb::scene::test::moduleLevel)

namespace lb::scene::test {
namespace {

using Module = SceneFixture;

TEST_F(Module, ALevelBecomesAModuleFromItsTablesInOneLine) {
  const LevelModuleApi* api = lockbox_level();
  ASSERT_EQ(api->abiVersion, kLevelAbiVersion);
  EXPECT_EQ(api->level, 2);
  root = api->createRoot();
  auto second = api->createRoot();
  EXPECT_NE(root, second);  // fresh on every load
  player.stage().addChild(root);
  settle();
  tap("startbtn");
  EXPECT_EQ(view(), "img1");
}

}  // namespace
}  // namespace lb::scene::test
