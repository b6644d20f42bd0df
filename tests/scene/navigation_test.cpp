// Views, the navigation table, main-view flags, the close button, hotspots and handler
// registration, on a fixture of three main views and a few close-ups.
#include <algorithm>

#include "fixture.h"
#include "scene/navigation.h"

namespace lb::scene::test {
namespace {

// Counts only recorded calls whose operation is "play" and whose name matches exactly, so calls of
// another kind do not count. The total covers the whole recording, so a test interested in one tap
// takes the count beforehand and compares the difference.
int plays(const RecordingSound& s, const std::string& name) {
  return static_cast<int>(std::count_if(s.calls().begin(), s.calls().end(),
                                        [&](const auto& c) { return c.op == "play" && c.name == name; }));
}

// The shared map. The arrows lead img1 to img2 to img3 and back. Hotspots lead down a chain of
// close-ups, img1 to img4 to img6 to img8, and from img3 to img7. The builder is returned unbuilt,
// so a test can add steps, items or flags before calling build().
LevelBuilder tour(SoundSet sounds = SoundSet::Silent) {
  LevelBuilder b = skeleton(3, {4, 5, 6, 7, 8}, 4, sounds);
  b.nav("img1", {{"rightbtn", "img2"}});
  b.nav("img2", {{"rightbtn", "img3"}, {"downbtn", "img1"}});
  b.nav("img3", {{"leftbtn", "img2"}});
  b.view("img1").hotspots({"click4"});
  // One hotspot with two routes: with hit10 at 0 it opens img5, and once hit10 is 1 it goes to
  // img2.
  b.view("img1").hotspot({.name = "click5", .to = "img5", .open = {{"hit10"}}, .openTo = "img2"});
  // With no `.to`, this hotspot has no route to fall back on: until both hit11 and hit12 are set a
  // tap leaves the view as it is.
  b.view("img1").hotspot({.name = "gate", .open = all({"hit11", "hit12"}), .openTo = "img7"});
  b.view("img4").hotspots({"click6"});
  b.view("img4").item("itm1");
  b.view("img3").hotspots({"click7"});
  b.view("img6").hotspots({"click8"});
  return b;
}

using Navigation = SceneFixture;

TEST_F(Navigation, StagesGoStartThenGameOnTheStartButton) {
  root = createLevelRoot(tour().build());
  player.stage().addChild(root);
  EXPECT_EQ(root->currentLabel(), "");  // the deferred call has not run yet
  // Running the deferred set-up gets the level only as far as "start"; the game label and the
  // first view wait for the button.
  settle();
  EXPECT_EQ(root->currentLabel(), "start");
  EXPECT_TRUE(visible("startbtn"));
  tap("startbtn");
  EXPECT_EQ(root->currentLabel(), "game");
  EXPECT_EQ(view(), "img1");
}

TEST_F(Navigation, TheStartViewSeesEveryFlagZeroedAndEverySlotHidden) {
  LevelBuilder b = tour();
  // Both variables begin with the opposite of what is expected, so the test also fails if the
  // recording step never runs.
  bool slotShown = true;
  double before = -1;
  // The step runs inside img1's own set-up, the earliest point at which a view can look at the
  // level's state. Reading the slot and the flag here shows that hiding and zeroing come before
  // the first view, which a check made after play() could not tell.
  b.view("img1").step(custom("record", [&](StepContext& ctx) {
    slotShown = ctx.scene.slot("side1")->visible;
    before = ctx.scene.get("itmtaken1");
  }));
  play(b.build());
  EXPECT_FALSE(slotShown);
  EXPECT_EQ(before, 0);
  EXPECT_EQ(flag("hit1"), 1);  // set by the start view after the set-up's zeroing
  EXPECT_EQ(flag("hit2") + flag("hit3"), 0);
}

TEST_F(Navigation, AStartViewOtherThanTheFirstMainView) {
  LevelBuilder b = tour();
  b.startView("img2");
  play(b.build());
  EXPECT_EQ(view(), "img2");
  EXPECT_EQ(flag("hit2"), 1);
  // Moving on to img3 before opening a close-up shows that the close button follows the last main
  // view and is not tied to the configured start view.
  tap("rightbtn");
  tap("click7");
  tap("closebtn");
  EXPECT_EQ(view(), "img3");
}

TEST_F(Navigation, ButtonsFollowTheTableAndTheCloseButtonShowsOnCloseUpsOnly) {
  play(tour().build());
  struct Case {
    const char* view;
    bool right, left, down, close;
  };
  // img1 to img3 are checked against their rows of the table in tour(). img4 has no row, so its
  // three arrows must be hidden, including any shown by the view before it.
  for (Case c : {Case{"img1", true, false, false, false}, Case{"img2", true, false, true, false},
                 Case{"img3", false, true, false, false}, Case{"img4", false, false, false, true}}) {
    go(c.view);
    SCOPED_TRACE(c.view);
    EXPECT_EQ(visible("rightbtn"), c.right);
    EXPECT_EQ(visible("leftbtn"), c.left);
    EXPECT_EQ(visible("downbtn"), c.down);
    EXPECT_EQ(visible("closebtn"), c.close);
  }
}

TEST_F(Navigation, ATapMakesOneMoveEvenWhereTheTargetHasAMoveForTheSameButton) {
  play(tour().build());
  // img1 and img2 both have a move for rightbtn. If the handler armed on entering img2 also
  // received the tap that led there, this single tap would end on img3.
  tap("rightbtn");
  EXPECT_EQ(view(), "img2");
  tap("rightbtn");
  EXPECT_EQ(view(), "img3");
}

TEST_F(Navigation, CloseUpChainsCloseToTheMainViewShownLast) {
  play(tour().build());
  tap("click4");
  tap("click6");
  tap("click8");
  EXPECT_EQ(view(), "img8");
  // Three close-ups deep, the flag of img1 is still set: entering a close-up leaves the main-view
  // flags alone, and that is what lets the button skip img6 and img4 and return straight to img1.
  EXPECT_EQ(flag("hit1"), 1);
  tap("closebtn");
  EXPECT_EQ(view(), "img1");

  tap("rightbtn");
  tap("rightbtn");
  tap("click7");
  tap("closebtn");
  EXPECT_EQ(view(), "img3");
  // The sum shows that entering a main view also clears the flag of the one before; after img1,
  // img2 and img3, a flag left behind would make it 2 or 3.
  EXPECT_EQ(flag("hit1") + flag("hit2") + flag("hit3"), 1);
}

TEST_F(Navigation, RoutedAndGuardedHotspots) {
  play(tour().build());
  tap("click5");
  EXPECT_EQ(view(), "img5");
  tap("closebtn");
  // The flag changes while img1 is already on show, and the next tap takes the other route. The
  // condition is therefore read at the tap, not fixed when the view was entered.
  scene().put("hit10", 1);
  tap("click5");
  EXPECT_EQ(view(), "img2");

  tap("downbtn");
  tap("gate");
  EXPECT_EQ(view(), "img1");  // guarded: nothing until both flags
  scene().put("hit11", 1);
  tap("gate");
  EXPECT_EQ(view(), "img1");
  scene().put("hit12", 1);
  tap("gate");
  EXPECT_EQ(view(), "img7");
}

TEST_F(Navigation, ReenteringAViewNeverDoublesAHandler) {
  // The default sound set is silent, and the play counts below need a level that makes its sounds.
  LevelBuilder b = tour(SoundSet::Full);
  int moves = 0;
  b.view("img4").hotspot({.name = "spot", .to = "img6", .also = {custom("count", [&](StepContext&) { ++moves; })}});
  play(b.build());
  // Five rounds here and the entry after them make six entries to img4. Handlers left over from
  // earlier entries would add up, and one tap on itm1 or spot would then act several times,
  // showing up in the sound count and in `moves`.
  for (int i = 0; i < 5; ++i) {
    tap("click4");
    tap("closebtn");
  }
  tap("click4");
  tap("itm1");
  EXPECT_EQ(plays(sound, "snd2"), 1);
  EXPECT_FALSE(visible("itm1"));
  EXPECT_TRUE(visible("side1"));
  tap("spot");
  EXPECT_EQ(moves, 1);
  EXPECT_EQ(view(), "img6");
  // Earlier taps have already played the click sound, so only the increase caused by this one tap
  // is checked.
  int clicks = plays(sound, "snd1");
  tap("closebtn");
  EXPECT_EQ(plays(sound, "snd1"), clicks + 1);
}

TEST_F(Navigation, GoingToTheViewShownDoesNotRunItsSetUpAgain) {
  LevelBuilder b = tour();
  int entries = 0;
  b.view("img1").step(custom("count", [&](StepContext&) { ++entries; }));
  play(b.build());
  EXPECT_EQ(entries, 1);
  // img1 is already on show, so the counter must stay at 1; a second run would repeat whatever the
  // view's steps do.
  go("img1");
  EXPECT_EQ(entries, 1);
}

TEST_F(Navigation, ViewObjectsAreNewOnEveryEntryAndPersistentOnesKeepTheirState) {
  play(tour().build());
  tap("click4");
  double drawnX = obj("itm1")->x;
  // The object is changed directly and not tapped, so its taken flag stays 0. Nothing but a new
  // object made on re-entry can bring back both its position and its visibility.
  obj("itm1")->x += 5;
  obj("itm1")->visible = false;
  tap("closebtn");
  tap("click4");
  EXPECT_EQ(obj("itm1")->x, drawnX);
  EXPECT_TRUE(visible("itm1"));
  // A slot belongs to the level and not to a view, so unlike itm1 it must keep its state when the
  // view changes.
  scene().showSlot("side2");
  tap("closebtn");
  EXPECT_TRUE(visible("side2"));
}

TEST_F(Navigation, ALevelLoadedAgainStartsFromItsSetUp) {
  play(tour().build());
  tap("click4");
  tap("itm1");
  EXPECT_EQ(flag("itmtaken1"), 1);
  // The first level leaves the stage before the second is played, with a picked-up item and a
  // shown slot behind it; neither may carry over.
  player.stage().removeChild(root.get());
  play(tour().build());
  EXPECT_EQ(flag("itmtaken1"), 0);
  EXPECT_FALSE(visible("side1"));
  EXPECT_EQ(view(), "img1");
}

TEST_F(Navigation, PerViewButtonsAndClueViews) {
  LevelBuilder b = tour();
  b.view("img1").button("upbtn1", "img3", true);
  b.view("img3").button("stepbtn", "img4", false, {{"hit23"}});
  b.view("img5").clue("hit9");
  play(b.build());
  tap("upbtn1");
  EXPECT_EQ(view(), "img3");
  EXPECT_FALSE(visible("stepbtn"));
  // Going to img2 and back enters img3 afresh with hit23 set, and the button's condition is met on
  // that entry.
  scene().put("hit23", 1);
  tap("leftbtn");
  tap("rightbtn");
  ASSERT_TRUE(visible("stepbtn"));
  tap("stepbtn");
  EXPECT_EQ(view(), "img4");
  tap("closebtn");
  tap("leftbtn");
  tap("downbtn");
  EXPECT_EQ(flag("hit9"), 0);
  tap("click5");
  EXPECT_EQ(flag("hit9"), 1);  // seen merely by being shown
}

// What routes are planned by: the fields a view's set-up says it writes are the ones entering it
// changes (its tests' branches both listed), and not those of the taps it arms.
TEST_F(Navigation, AViewsSetUpNamesTheFieldsItSetsOnEntry) {
  LevelBuilder b = tour();
  b.view("img5").clue("hit9");
  b.view("img5").prop({.name = "lamp5", .flag = "hit14", .effect = {set("hit15")}});
  // The clue step comes first and sets hit9, so on entry this test takes its first branch: hit16
  // is set and hit17 is not.
  b.view("img5").step(when({{"hit9"}}, {set("hit16")}, {set("hit17")}));
  play(b.build());
  const CompiledLevel& level = scene().level();
  const ViewInfo& img5 = *level.view("img5");
  std::vector<std::string> sets;
  // Gathers the declared fields in step order. Both branches of the test are listed, since a
  // planner cannot know which one will run, while hit15 is missing because only a tap on lamp5
  // sets it.
  for (const Step& step : img5.def->enter) sets.insert(sets.end(), step.sets.begin(), step.sets.end());
  EXPECT_EQ(sets, (std::vector<std::string>{"hit9", "hit16", "hit17"}));

  // A copy, so the later entry cannot alter the values compared against.
  auto before = scene().vars();
  tap("click5");
  ASSERT_EQ(view(), "img5");
  const auto memoryFlags = entryFlags(level, img5);
  std::vector<std::string> changed;
  for (const auto& [field, value] : scene().vars()) {
    // The flags by which the level remembers its views also change on entry, but they are not part
    // of the steps' declared fields and are left out of the comparison.
    bool memory = std::any_of(memoryFlags.begin(), memoryFlags.end(), [&](const auto& e) { return e.first == field; });
    auto it = before.find(field);
    if (!memory && (it == before.end() || it->second != value)) changed.push_back(field);
  }
  // The names come in the order of the variable table, where "hit16" sorts before "hit9" as text,
  // and not in step order as above. hit17 was declared but its branch did not run.
  EXPECT_EQ(changed, (std::vector<std::string>{"hit16", "hit9"}));
  tap("lamp5");
  EXPECT_EQ(flag("hit15"), 1);  // the prop's tap, not its view's entry
}

TEST_F(Navigation, AGuardedItemStaysArmedUntilItsNeedsHold) {
  LevelBuilder b = tour();
  b.item({.name = "itm1", .needs = {{"hit23"}}});
  play(b.build());
  tap("click4");
  tap("itm1");
  EXPECT_EQ(flag("itmtaken1"), 0);
  EXPECT_TRUE(visible("itm1"));
  EXPECT_FALSE(visible("side1"));
  scene().put("hit23", 1);
  tap("itm1");  // the same handler, still registered, now takes it
  EXPECT_EQ(flag("itmtaken1"), 1);
  EXPECT_FALSE(visible("itm1"));
  EXPECT_TRUE(visible("side1"));
}

TEST_F(Navigation, AHotspotArmedInsideAClipSendsTheSceneToItsView) {
  LevelBuilder b = tour();
  Obj gate = smallClip("gate1", "Timeline_43", 15);
  Obj inner;
  inner.name = "click2";
  inner.role = "hotspot";
  gate.add(inner);
  // The inner hotspot is armed by the clip's frame 15, not by the view's set-up, so tapping it
  // does nothing until the clip has played that far.
  gate.at(15, {set("hit21"), armHotspot(own("click2"), "img6")});
  b.view("img3").add(gate);
  // On a later entry the clip is new again; with hit21 set it is put straight at frame 15, whose
  // actions arm the hotspot once more.
  b.view("img3").step(poseIf("gate1", {"hit21"}, 15));
  play(b.build());
  tap("rightbtn");
  tap("rightbtn");
  tap("gate1.click2");  // not yet armed
  EXPECT_EQ(view(), "img3");
  player.run([&] { clip("gate1").gotoAndPlay(2); });
  settle();
  EXPECT_EQ(flag("hit21"), 1);
  tap("gate1.click2");
  EXPECT_EQ(view(), "img6");
  tap("closebtn");
  tap("gate1.click2");  // re-posed on entry: armed again
  EXPECT_EQ(view(), "img6");
}

TEST_F(Navigation, ScenesWithOtherNamesForTheirFlagsAndSlots) {
  // Object slots: slots obj1.., a first main-view flag without a number, items named for things.
  LevelBuilder a(98);
  a.standardViews(2, {3});
  // The list goes by main view: "hit" belongs to img1 and "hit1" to img2, so after one move right
  // only hit1 is set.
  a.mainViewFlags({"hit", "hit1"});
  a.fields({"hit", "hit1", "itmtaken"});
  a.slots(2, "obj");
  a.nav("img1", {{"rightbtn", "img2"}});
  a.view("img2").hotspots({"click3"});
  a.view("img3").item("panai1");
  a.item({.name = "panai1", .slot = "obj1", .taken = "itmtaken"});
  play(a.build());
  tap("rightbtn");
  EXPECT_EQ(flag("hit1"), 1);
  EXPECT_EQ(flag("hit"), 0);
  tap("click3");
  tap("panai1");
  EXPECT_TRUE(visible("obj1"));
  EXPECT_EQ(flag("itmtaken"), 1);
  tap("closebtn");
  EXPECT_EQ(view(), "img2");
  player.stage().removeChild(root.get());

  // A panel of slots and no main-view flags or close button.
  LevelBuilder b(97);
  b.standardViews(1, {2});
  b.flags(5, 2);
  b.mainViewFlags({});
  b.closeButton("");
  // The slots lie inside the panel, so the stage path is "sidepanel.side1", while the drop table
  // below still names the slot simply "side1".
  b.slots(2, "side", "sidepanel");
  b.view("img1").hotspots({"click2"}).item("itm1");
  Obj pot;
  pot.name = "pot";
  pot.role = "target";
  b.view("img1").add(pot);
  b.drop({.view = "img1", .target = "pot", .slots = {"side1"}, .effect = {hideSlot(), set("hit5")}});
  play(b.build());
  EXPECT_EQ(flag("hit1"), 0);  // a progress flag here, not a main-view flag
  tap("itm1");
  EXPECT_TRUE(visible("sidepanel.side1"));
  drag("sidepanel.side1", "pot");
  EXPECT_EQ(flag("hit5"), 1);
  EXPECT_FALSE(visible("sidepanel.side1"));
}

// The close button's rules read ahead from the tables (what a route planner uses) agree with the
// running scene, by main-view flags, by label lists and by close-up marks: after every view
// entered and every close the flags remember the view planned, the close button shows where
// planned and leads where planned (nowhere from a view of no list).
TEST_F(Navigation, TheCloseButtonRulesPlannedAheadAgreeWithTheRunningScene) {
  struct Mode {
    const char* what;
    std::function<void(LevelBuilder&)> set;
  };
  // Each mode replaces the way the level decides where its close button leads; the walk and the
  // checks are the same for all three.
  std::vector<Mode> modes = {
      {"main-view flags", [](LevelBuilder&) {}},
      {"label lists",
       [](LevelBuilder& b) { b.tables().returnLists = {{{"img4", "img5"}, "img1"}, {{"img5", "img7"}, "img3"}, {{"img8"}, "img2"}}; }},
      {"close-up marks",
       [](LevelBuilder& b) {
         b.mainViewFlags({});
         b.tables().marks = {{"hit20", "img2", {"img4", "img5"}}, {"hit21", "img3", {"img5", "img7", "img8"}}};
       }},
  };
  // A view to go to, or "close".
  const std::vector<std::string> walk = {"img4", "close", "img2", "close", "img5", "img6", "close", "img3",
                                         "img7", "img8", "close", "img1", "img6", "close", "img2", "img8", "close"};
  for (const Mode& m : modes) {
    SCOPED_TRACE(m.what);
    LevelBuilder b = tour();
    b.tables().closeButtonAlso = {"img2"};
    m.set(b);
    play(b.build());
    const CompiledLevel& level = scene().level();
    // Reads the remembered view from the live flags. After the start, `planned` is worked out from
    // the tables alone and never refreshed from the scene, so a disagreement cannot correct itself
    // unnoticed.
    auto remembered = [&] { return rememberedView(level, [&](const std::string& f) { return flag(f); }); };
    std::string planned = remembered();
    for (const std::string& step : walk) {
      SCOPED_TRACE("after " + step + " from " + view());
      std::string to = step;
      if (step == "close") {
        to = closeTarget(level.content, view(), planned);
        // An empty target means the button leads nowhere, so the view on show is expected to stay.
        if (to.empty()) to = view();
        tap("closebtn");
      } else {
        go(step);
      }
      // Stops the test at the first wrong view, since planning on from a view the scene is not in
      // would only report follow-on errors.
      ASSERT_EQ(view(), to);
      planned = rememberedAfter(level, planned, *level.view(to));
      EXPECT_EQ(remembered(), planned);
      EXPECT_EQ(visible("closebtn"), showsCloseButton(level.content, *level.view(to)->def));
    }
  }
}

}  // namespace
}  // namespace lb::scene::test
