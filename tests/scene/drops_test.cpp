// Slots, the drag and the release handler: drop tests that do not hold, view groups, the tap
// after a drag, and the kinds made of drop tests (drop sets, tools, counters, combines).
#include "fixture.h"
#include "scene/kinds/drop_set.h"
#include "scene/kinds/inspect_combine.h"
#include "scene/kinds/reusable_tool.h"

namespace lb::scene::test {
namespace {

LevelBuilder dropsLevel() {
  LevelBuilder b = skeleton(1, {4, 5, 6, 7, 8}, 20, SoundSet::Full);
  b.flags(60, 20);
  b.counters(2);
  b.view("img1").hotspots({"click4", "click5", "click6", "click8"});
  b.view("img4").add(target("tree")).add(target("w1")).add(target("k1"));
  b.view("img5").add(target("tree")).add(target("w2")).add(target("k2"));
  b.drop({.view = "img4", .target = "tree", .slots = {"side1"}, .effect = {hideSlot(), set("hit20")}});
  b.drop({.view = "img4",
          .target = "tree",
          .slots = {"side2"},
          .condition = {{"hit10"}},
          .effect = {hideSlot(), set("hit21")}});
  // Two pairs of targets that overlap: a condition lets the group go on, an inside guard ends it.
  ViewBuilder& six = b.view("img6");
  six.add(target("t1", {300, 100, 120, 100})).add(target("t2", {300, 100, 120, 100}));
  six.add(target("t3", {500, 100, 120, 100})).add(target("t4", {500, 100, 120, 100}));
  b.group({{.view = "img6", .target = "t1", .slots = {"side3"}, .condition = {{"hit11"}}, .effect = {set("hit12")}},
           {.view = "img6", .target = "t2", .slots = {"side3"}, .effect = {set("hit13")}}});
  b.group({{.view = "img6", .target = "t3", .slots = {"side4"}, .inside = {{"hit11"}}, .effect = {set("hit14")}},
           {.view = "img6", .target = "t4", .slots = {"side4"}, .effect = {set("hit15")}}});
  b.add(ReusableTool{.slot = "side5",
                     .uses = {{.view = "img4", .target = "w1", .flag = "hit30", .effect = {set("hit40")}},
                              {.view = "img5", .target = "w2", .flag = "hit31", .effect = {set("hit41")}}}});
  b.add(ReusableTool{
      .slot = "side6",
      .uses = {{.view = "img4", .target = "k1", .flag = "hit32", .effect = {set("hit42")}},
               {.view = "img5", .target = "k2", .flag = "hit33", .effect = {set("hit43")}, .final = true}}});
  b.inspect("side7", "img7");
  // A tool whose done targets take it again: three clips that play from frame 2 and rest on 5.
  for (auto [view, name] : {std::pair{"img8", "m1"}, {"img8", "m2"}, {"img4", "m3"}}) {
    Obj m = target(name);
    m.frames = 5;
    b.view(view).add(m.at(1, {rest()}).at(5, {rest()}));
  }
  b.add(ReusableTool{.slot = "side8",
                     .uses = {{.view = "img8", .target = "m1", .flag = "hit34"},
                              {.view = "img8", .target = "m2", .flag = "hit35"},
                              {.view = "img4", .target = "m3", .flag = "hit36"}},
                     .repeats = true});
  return b;
}

using Drops = SceneFixture;

TEST_F(Drops, TheSlotFollowsThePointerWithThePressOffsetAndAlwaysGoesHome) {
  play(dropsLevel().build());
  tap("click4");
  scene().showSlot("side1");
  Clip& s = clip("side1");
  double x0 = s.x, y0 = s.y;
  player.press(x0 + 5, y0 + 7);  // off its centre
  player.move(x0 + 105, y0 + 57);
  player.tick();
  EXPECT_DOUBLE_EQ(s.x, x0 + 100);
  EXPECT_DOUBLE_EQ(s.y, y0 + 50);
  EXPECT_EQ(scene().draggedSlot(), &s);
  player.release(x0 + 105, y0 + 57);
  settle();
  EXPECT_DOUBLE_EQ(s.x, x0);
  EXPECT_DOUBLE_EQ(s.y, y0);
}

// The objects a view's drop tests name are its drop spots (the art outlines them while hidden);
// the same name in a view whose tests do not name it is not one, nor is a hotspot.
TEST_F(Drops, TheTargetsOfAViewsDropTestsAreItsDropSpots) {
  LevelBuilder b = dropsLevel();
  Obj holder;
  holder.name = "shelf";
  holder.children.push_back(target("cup"));
  holder.children.push_back(target("jug"));
  b.view("img7").add(holder);
  b.drop({.view = "img7", .target = "shelf.cup", .slots = {"side9"}, .effect = {hideSlot()}});
  play(b.build());
  struct Case {
    const char* view;
    const char* path;
    bool spot;
  };
  const Case cases[] = {{"img4", "tree", true},  {"img4", "w1", true},       {"img5", "tree", false},
                        {"img5", "w2", true},    {"img7", "shelf.cup", true}, {"img7", "shelf", false},
                        {"img7", "shelf.jug", false}, {"img1", "click4", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.view) + " " + c.path);
    go(c.view);
    ASSERT_NE(obj(c.path), nullptr);
    EXPECT_EQ(obj(c.path)->dropSpot, c.spot);
  }
}

TEST_F(Drops, ReleasesThatNoTestAccepts) {
  play(dropsLevel().build());
  for (const char* s : {"side1", "side2"}) scene().showSlot(s);
  struct Case {
    const char* what;
    const char* view;
    const char* slot;
    bool onTree;
  };
  for (Case c : {Case{"the right target in another view", "img5", "side1", true},
                 Case{"the right view, no overlap", "img4", "side1", false},
                 Case{"the wrong slot", "img4", "side3", true}, Case{"a flag not yet set", "img4", "side2", true}}) {
    SCOPED_TRACE(c.what);
    go(c.view);
    scene().showSlot(c.slot);
    Point home = centre(c.slot);
    dragTo(c.slot, c.onTree ? centre("tree") : Point{home.x + 60, home.y});
    EXPECT_TRUE(visible(c.slot));
    EXPECT_EQ(centre(c.slot).x, home.x);
    EXPECT_EQ(flag("hit20") + flag("hit21"), 0);
  }
  scene().put("hit10", 1);
  drag("side2", "tree");
  EXPECT_EQ(flag("hit21"), 1);
  EXPECT_FALSE(visible("side2"));
  drag("side1", "tree");
  EXPECT_EQ(flag("hit20"), 1);
}

TEST_F(Drops, AViewGroupConditionTriesTheNextTestAnInsideGuardEndsTheGroup) {
  play(dropsLevel().build());
  tap("click6");
  for (const char* s : {"side3", "side4"}) scene().showSlot(s);
  drag("side3", "t1");  // over t1 and t2: t1's condition fails, t2 takes it
  EXPECT_EQ(flag("hit12"), 0);
  EXPECT_EQ(flag("hit13"), 1);
  drag("side4", "t3");  // over t3 and t4: t3 is taken, its guard fails, nothing happens
  EXPECT_EQ(flag("hit14") + flag("hit15"), 0);
  scene().put("hit11", 1);
  drag("side4", "t3");
  EXPECT_EQ(flag("hit14"), 1);
  EXPECT_EQ(flag("hit15"), 0);
}

TEST_F(Drops, AReusableToolIsKeptAfterItsEarlierUsesAndHiddenOnItsLast) {
  play(dropsLevel().build());
  scene().showSlot("side5");
  tap("click4");
  drag("side5", "w1");
  EXPECT_EQ(flag("hit30"), 1);
  EXPECT_TRUE(visible("side5"));
  drag("side5", "w1");  // that use is done
  EXPECT_EQ(flag("hit40"), 1);
  scene().put("hit40", 0);
  drag("side5", "w1");
  EXPECT_EQ(flag("hit40"), 0);
  tap("closebtn");
  tap("click5");
  drag("side5", "w2");
  EXPECT_EQ(flag("hit31"), 1);
  EXPECT_FALSE(visible("side5"));
}

TEST_F(Drops, ADoneTargetTakesARepeatingToolAgainReplaysAndLeavesItCarried) {
  play(dropsLevel().build());
  scene().showSlot("side8");
  tap("click8");
  drag("side8", "m1");
  EXPECT_EQ(flag("hit34"), 1);
  EXPECT_EQ(clip("m1").currentFrame(), 5);
  for (int again = 0; again < 2; ++again) {
    SCOPED_TRACE(again);
    dragTo("side8", centre("m1"), false);
    EXPECT_TRUE(clip("m1").isPlaying());  // replayed from frame 2
    EXPECT_LT(clip("m1").currentFrame(), 5);
    settle();
    EXPECT_EQ(clip("m1").currentFrame(), 5);
    EXPECT_EQ(flag("hit34"), 1);
    EXPECT_TRUE(visible("side8"));
  }
  drag("side8", "m2");
  EXPECT_TRUE(visible("side8"));
  tap("closebtn");
  tap("click4");
  drag("side8", "m3");  // the use that completes the flags, in another view
  EXPECT_EQ(flag("hit36"), 1);
  EXPECT_FALSE(visible("side8"));
}

TEST_F(Drops, AToolInTheFinalTargetFormIsHiddenOnlyOnItsFinalTarget) {
  play(dropsLevel().build());
  scene().showSlot("side6");
  tap("click5");
  drag("side6", "k2");
  EXPECT_EQ(flag("hit33"), 1);
  EXPECT_FALSE(visible("side6"));
}

TEST_F(Drops, AnInspectSlotOpensItsViewOnATapAndAfterADrag) {
  play(dropsLevel().build());
  scene().showSlot("side7");
  Point home = centre("side7");
  tap("side7");
  EXPECT_EQ(view(), "img7");
  tap("closebtn");
  tap("click4");
  drag("side7", "tree");  // no test names it: released on itself, it is a tap as well
  EXPECT_EQ(view(), "img7");
  EXPECT_EQ(centre("side7").x, home.x);
  EXPECT_EQ(centre("side7").y, home.y);
}

TEST_F(Drops, AReleaseOverAnotherSlotStillEndsTheDragOfThePressedOne) {
  play(dropsLevel().build());
  for (const char* s : {"side1", "side2"}) scene().showSlot(s);
  Point home = centre("side1");
  dragTo("side1", centre("side2"));
  EXPECT_EQ(centre("side1").x, home.x);
  EXPECT_EQ(player.dragged(), nullptr);
}

TEST_F(Drops, ADragWhoseReleaseReachesNoSlotStillEnds) {
  play(dropsLevel().build());
  tap("click4");
  scene().showSlot("side1");
  Point home = centre("side1");
  Point tree = centre("tree");
  player.press(home.x, home.y);
  player.move(tree.x, tree.y);
  player.tick();
  player.run([&] { scene().lockInput(); });  // a clip locks input while the slot is held
  player.release(tree.x, tree.y);
  player.tick();
  EXPECT_EQ(player.dragged(), nullptr);
  EXPECT_EQ(centre("side1").x, home.x);
  EXPECT_EQ(flag("hit20"), 0);  // no drop acts while a clip holds the lock
}

TEST_F(Drops, AReleaseOverAHostControlDrawnOverTheLevelEndsTheDrag) {
  play(dropsLevel().build());
  tap("click4");
  scene().showSlot("side1");
  auto control = std::make_shared<DisplayObject>();  // drawn over the level, like the shell's menu button
  Rect tree = obj("tree")->ownBounds();
  control->x = tree.x;
  control->y = tree.y;
  control->w = tree.w;
  control->h = tree.h;
  player.stage().addChild(control);
  Point home = centre("side1");
  Point to = centre("tree");
  player.press(home.x, home.y);
  player.move(to.x, to.y);
  player.release(to.x, to.y);
  player.pumpInput();  // at once, not on the next frame
  EXPECT_EQ(player.dragged(), nullptr);
  EXPECT_EQ(centre("side1").x, home.x);
  EXPECT_EQ(flag("hit20"), 1);  // let go over the tree: the drop acts
  player.stage().removeChild(control.get());
}

TEST_F(Drops, AReleaseOverAHostControlWhileAClipHoldsTheLockOnlySendsTheSlotHome) {
  play(dropsLevel().build());
  tap("click4");
  scene().showSlot("side1");
  auto control = std::make_shared<DisplayObject>();
  Rect tree = obj("tree")->ownBounds();
  control->x = tree.x;
  control->y = tree.y;
  control->w = tree.w;
  control->h = tree.h;
  player.stage().addChild(control);
  Point home = centre("side1");
  Point to = centre("tree");
  player.press(home.x, home.y);
  player.move(to.x, to.y);
  player.pumpInput();
  player.run([&] { scene().lockInput(); });  // a clip locks input while the slot is held
  player.release(to.x, to.y);
  player.pumpInput();
  EXPECT_EQ(player.dragged(), nullptr);
  EXPECT_EQ(centre("side1").x, home.x);
  EXPECT_EQ(flag("hit20"), 0);
  player.stage().removeChild(control.get());
}

// ---------------------------------------------------------------------------------------------

LevelBuilder setsLevel(int* joints) {
  LevelBuilder b = skeleton(1, {4, 5, 6, 7}, 20, SoundSet::Full);
  b.flags(60, 20);
  b.counters(2);
  b.view("img1").hotspots({"click4", "click5", "click6", "click7"});
  Obj cow = target("cow");
  cow.frames = 2;
  for (const char* part : {"shar1", "shar2"}) {
    Obj p;
    p.name = part;
    p.role = "prop";
    cow.add(p);
  }
  b.view("img4").add(cow);
  b.add(DropSet{.view = "img4",
                .target = "cow",
                .pieces = {{.slot = "side8", .flag = "hit11", .shows = "cow.shar1"},
                           {.slot = "side9", .flag = "hit12", .shows = "cow.shar2"}},
                .joint = {pose("cow", 2), custom("count", [joints](StepContext&) { ++*joints; })},
                .redraw = {when(all({"hit11", "hit12"}), {pose("cow", 2)})}});
  // Counted: two pieces picked up with a counter, placed one by one.
  b.view("img5").item("itm1").item("itm2").item("itm3").add(target("jolhit"));
  for (const char* i : {"itm1", "itm2", "itm3"}) b.item({.name = i, .counter = 0});
  b.add(DropSet{.view = "img5",
                .target = "jolhit",
                .pieces = {{.slot = "side1", .flag = "hit27"},
                           {.slot = "side2", .flag = "hit28"},
                           {.slot = "side3", .flag = "hit29"}},
                .counter = 0});
  // Fixed order, a gate and a closing piece.
  b.view("img6").add(target("door16"));
  b.add(DropSet{.view = "img6",
                .target = "door16",
                .pieces = {{.slot = "side10", .flag = "hit56"}, {.slot = "side11", .flag = "hit57"}},
                .gate = {{"hit59"}},
                .fixedOrder = true,
                .closing = DropSet::Piece{.slot = "side12", .flag = "hit60"}});
  // An opening piece on its own spot, which the real target then replaces.
  Obj ambu = target("ambu");
  ambu.visible = false;
  b.view("img6").add(target("ambuhit")).add(ambu);
  b.add(DropSet{
      .view = "img6",
      .target = "ambu",
      .pieces = {{.slot = "side16", .flag = "hit51"}, {.slot = "side17", .flag = "hit52"}},
      .opening = DropSet::Piece{.slot = "side18", .flag = "hit50", .mark = {hide("ambuhit")}, .target = "ambuhit"},
      .redraw = {hideIf("ambuhit", {"hit50"}), showIf("ambu", {"hit50"})}});
  // An inspect-view combine of two parts, the container being one of them.
  b.view("img7").add(target("box"));
  b.add(
      InspectCombine{.container = "side13",
                     .view = "img7",
                     .target = "box",
                     .parts = {{.slot = "side13", .flag = "hit45", .keep = true}, {.slot = "side14", .flag = "hit46"}},
                     .item = "itm15"});
  return b;
}

TEST_F(Drops, AnAnyOrderSetCompletesWithEitherPieceLastAndActsOnce) {
  for (bool secondFirst : {false, true}) {
    SCOPED_TRACE(secondFirst);
    int joints = 0;
    play(setsLevel(&joints).build());
    for (const char* s : {"side8", "side9"}) scene().showSlot(s);
    tap("click4");
    drag(secondFirst ? "side9" : "side8", "cow");
    EXPECT_EQ(joints, 0);
    drag(secondFirst ? "side8" : "side9", "cow");
    EXPECT_EQ(joints, 1);
    EXPECT_EQ(clip("cow").currentFrame(), 2);
    EXPECT_TRUE(visible("cow.shar1"));
    tap("closebtn");
    tap("click4");
    EXPECT_TRUE(visible("cow.shar2"));
    EXPECT_EQ(clip("cow").currentFrame(), 2);
    EXPECT_EQ(joints, 1);
    player.stage().removeChild(root.get());
  }
}

TEST_F(Drops, ASetCounterCountsPiecesCarried) {
  int joints = 0;
  play(setsLevel(&joints).build());
  tap("click5");
  EXPECT_FALSE(visible("txt"));
  tap("itm1");
  tap("itm2");
  EXPECT_TRUE(visible("txt"));
  EXPECT_EQ(dynamic_cast<TextField*>(obj("txt"))->text, "2");
  drag("side1", "jolhit");
  EXPECT_EQ(dynamic_cast<TextField*>(obj("txt"))->text, "1");
  drag("side2", "jolhit");
  EXPECT_FALSE(visible("txt"));
  EXPECT_EQ(flag("countNum"), 0);
  tap("itm3");
  EXPECT_TRUE(visible("txt"));
  EXPECT_EQ(dynamic_cast<TextField*>(obj("txt"))->text, "1");
}

TEST_F(Drops, AFixedOrderGatedSetWithAClosingPiece) {
  int joints = 0;
  play(setsLevel(&joints).build());
  for (const char* s : {"side10", "side11", "side12"}) scene().showSlot(s);
  tap("click6");
  drag("side10", "door16");  // the gate is shut
  EXPECT_EQ(flag("hit56"), 0);
  scene().put("hit59", 1);
  drag("side11", "door16");  // out of turn
  drag("side12", "door16");  // the set is not full
  EXPECT_EQ(flag("hit57") + flag("hit60"), 0);
  drag("side10", "door16");
  drag("side11", "door16");
  drag("side12", "door16");
  EXPECT_EQ(flag("hit56") + flag("hit57") + flag("hit60"), 3);
  for (const char* s : {"side10", "side11", "side12"}) EXPECT_FALSE(visible(s));
}

TEST_F(Drops, AnOpeningPieceOpensTheSetOnItsOwnSpot) {
  int joints = 0;
  play(setsLevel(&joints).build());
  for (const char* s : {"side16", "side17", "side18"}) scene().showSlot(s);
  tap("click6");
  drag("side16", "ambu");  // hidden targets take drops, but the set is not open
  EXPECT_EQ(flag("hit51"), 0);
  drag("side18", "ambuhit");
  EXPECT_EQ(flag("hit50"), 1);
  EXPECT_FALSE(visible("ambuhit"));
  tap("closebtn");
  tap("click6");
  EXPECT_TRUE(visible("ambu"));
  drag("side17", "ambu");
  drag("side16", "ambu");
  EXPECT_EQ(flag("hit51") + flag("hit52"), 2);
}

TEST_F(Drops, AnInspectViewCombineShowsTheNewItemWhosePickUpHidesTheContainer) {
  int joints = 0;
  play(setsLevel(&joints).build());
  for (const char* s : {"side13", "side14"}) scene().showSlot(s);
  tap("side13");
  EXPECT_EQ(view(), "img7");
  EXPECT_FALSE(visible("itm15"));
  drag("side13", "box");
  EXPECT_EQ(flag("hit45"), 1);
  EXPECT_TRUE(visible("side13"));  // the container stays carried
  drag("side14", "box");
  EXPECT_TRUE(visible("itm15"));
  tap("closebtn");
  tap("side13");
  ASSERT_TRUE(visible("itm15"));
  tap("itm15");
  EXPECT_TRUE(visible("side15"));
  EXPECT_FALSE(visible("side13"));
}

// Three parts in a fixed order, the container first, dropped on the new item itself, which stands
// hidden in the view until the parts are in; the marks give way to the item.
Level threePartCombine() {
  LevelBuilder b = skeleton(1, {15}, 20);
  b.flags(30, 20);
  b.view("img1").hotspots({"click15"});
  for (const char* pic : {"pic1", "pic2", "pic3"}) {
    Obj mark = target(pic);
    mark.role = "prop";
    mark.visible = false;
    b.view("img15").add(std::move(mark));
  }
  b.add(InspectCombine{.container = "side10",
                       .view = "img15",
                       .target = "itm12",
                       .parts = {{.slot = "side10", .flag = "hit13", .shows = "pic2", .keep = true},
                                 {.slot = "side3", .flag = "hit12", .shows = "pic1"},
                                 {.slot = "side11", .flag = "hit14", .shows = "pic3"}},
                       .fixedOrder = true,
                       .item = "itm12",
                       .hidesMarks = true});
  return b.build();
}

TEST_F(Drops, AThreePartFixedOrderCombineRefusesPartsOutOfTurn) {
  play(threePartCombine());
  for (const char* s : {"side3", "side10", "side11"}) scene().showSlot(s);
  tap("side10");
  ASSERT_EQ(view(), "img15");
  EXPECT_FALSE(visible("pic1"));
  drag("side3", "itm12");   // before the container: home, nothing shown
  drag("side11", "itm12");  // before both others
  EXPECT_EQ(flag("hit12") + flag("hit14"), 0);
  EXPECT_TRUE(visible("side3"));
  EXPECT_TRUE(visible("side11"));
  EXPECT_FALSE(visible("pic1"));
  drag("side10", "itm12");  // the hidden item takes the drop
  EXPECT_EQ(flag("hit13"), 1);
  EXPECT_TRUE(visible("pic2"));
  EXPECT_TRUE(visible("side10"));
  drag("side11", "itm12");  // still before side3
  EXPECT_EQ(flag("hit14"), 0);
  drag("side10", "itm12");  // again: nothing changes
  EXPECT_TRUE(visible("side10"));
  drag("side3", "itm12");
  EXPECT_EQ(flag("hit12"), 1);
  EXPECT_FALSE(visible("side3"));
  EXPECT_FALSE(visible("itm12"));
  drag("side11", "itm12");
  EXPECT_FALSE(visible("side11"));
  for (const char* p : {"pic1", "pic2", "pic3"}) EXPECT_FALSE(visible(p)) << p;
  ASSERT_TRUE(visible("itm12"));
  // Re-entry shows the item alone, still takeable; taking it hides the container.
  tap("closebtn");
  tap("side10");
  for (const char* p : {"pic1", "pic2", "pic3"}) EXPECT_FALSE(visible(p)) << p;
  ASSERT_TRUE(visible("itm12"));
  tap("itm12");
  EXPECT_TRUE(visible("side12"));
  EXPECT_FALSE(visible("side10"));
  EXPECT_EQ(flag("itmtaken12"), 1);
}

TEST_F(Drops, AThreePartCombineReEnteredMidwayShowsOnlyThePartsIn) {
  play(threePartCombine());
  for (const char* s : {"side3", "side10", "side11"}) scene().showSlot(s);
  tap("side10");
  drag("side10", "itm12");
  drag("side3", "itm12");
  tap("closebtn");
  tap("side10");
  EXPECT_TRUE(visible("pic1"));
  EXPECT_TRUE(visible("pic2"));
  EXPECT_FALSE(visible("pic3"));
  EXPECT_FALSE(visible("itm12"));
  tap("itm12");  // hidden: takes no tap
  EXPECT_EQ(flag("itmtaken12"), 0);
  EXPECT_FALSE(visible("side12"));
}

TEST_F(Drops, AnInspectViewCombineKeepsThePickUpRuleTheLevelGaveItsNewItem) {
  LevelBuilder b = skeleton(1, {7}, 20);
  b.flags(30, 20);
  b.view("img1").hotspots({"click7"});
  b.view("img7").add(target("box"));
  b.item({.name = "itm15", .slot = "side19"});  // the new item shows another slot than its own
  b.add(InspectCombine{.container = "side13",
                       .view = "img7",
                       .target = "box",
                       .parts = {{.slot = "side14", .flag = "hit20"}},
                       .item = "itm15"});
  play(b.build());
  for (const char* s : {"side13", "side14"}) scene().showSlot(s);
  tap("side13");
  drag("side14", "box");
  ASSERT_TRUE(visible("itm15"));
  tap("itm15");
  EXPECT_TRUE(visible("side19"));
  EXPECT_FALSE(visible("side15"));
  EXPECT_FALSE(visible("side13"));  // still a container pick-up
}

}  // namespace
}  // namespace lb::scene::test
