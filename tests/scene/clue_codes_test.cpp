// Clue views write the codes of the locks that need their seen flags, taken from the locks
// themselves: a dial lock, a dial box armed by the flag, a click stepper's target; each code named
// the way its lock's pieces are labelled.
#include "fixture.h"
#include "scene/clue_codes.h"
#include "scene/kinds/click_stepper.h"
#include "scene/kinds/dial_box.h"
#include "scene/kinds/dial_lock.h"
#include "scene/rows.h"
#include "scene/tables.h"

namespace lb::scene::test {
namespace {

LevelBuilder clueLevel() {
  LevelBuilder b = skeleton(1, {4, 5, 6, 7, 8, 9});
  b.flags(40, 10);
  b.view("img1").hotspots({"click4", "click5", "click6", "click7", "click8", "click9"});
  b.view("img4").clue("hit4");  // two locks need it
  b.view("img5").clue("hit5");  // arms a dial box
  b.view("img6").clue("hit6");  // needed by nothing
  b.view("img9").clue("hit9");  // arms a click stepper
  b.add(DialLock{.view = "img7", .rule = {.prefix = "dol", .targets = {3, 1, 2}, .needs = {{"hit4"}}, .solved = "hit20"}});
  b.add(DialLock{.view = "img7", .rule = {.prefix = "gol", .targets = {2, 1}, .needs = {{"hit4"}}, .solved = "hit21"}});
  b.add(DialBox{.name = "door1",
                .views = {"img8"},
                .rule = {.prefix = "aol", .targets = {4, 4}, .solved = "hit22", .guard = Guard::Arming, .arming = {"hit5"}},
                .last = 2});
  Obj wheel;
  wheel.name = "wheel";
  wheel.role = "prop";
  wheel.frames = 6;
  b.view("img7").add(wheel);
  b.add(ClickStepper{.view = "img7", .clip = "wheel", .positions = 6, .arming = {"hit9"}, .target = 5, .reached = "hit23"});
  return b;
}

TEST(ClueCodes, EachClueViewSpellsTheCodesOfTheLocksThatNeedItsFlag) {
  Level level = clueLevel().build();
  struct Case {
    const char* view;
    const char* text;  // "": no code written
  };
  const Case cases[] = {
      {"img4", "dol: 3 1 2 / gol: 2 1"}, {"img5", "aol: 4 4"}, {"img6", ""}, {"img9", "wheel: 5"}, {"img7", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    const ViewDef* v = nullptr;
    for (const ViewDef& d : level.views)
      if (d.label == c.view) v = &d;
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(clueText(level, *v), c.text);
    bool drawn = std::any_of(v->objects.begin(), v->objects.end(), [](const Obj& o) { return o.name == kClueText; });
    EXPECT_EQ(drawn, *c.text != '\0');
  }
}

struct ClueView : SceneFixture {};

TEST_F(ClueView, TheCodeIsATextOfTheViewShownWithItAndClearOfItsTapTargets) {
  play(clueLevel().build());
  tap("click4");
  ASSERT_EQ(view(), "img4");
  auto* text = dynamic_cast<TextField*>(obj(kClueText));
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->shownOnScreen());
  EXPECT_EQ(text->text, "dol: 3 1 2 / gol: 2 1");
  EXPECT_EQ(flag("hit4"), 1);
  // The close button still takes its tap: the text lies clear of it.
  tap("closebtn");
  EXPECT_EQ(view(), "img1");
}

// A code a level writes itself stands in place of the derived one, and must open a lock.
TEST(ClueCodes, ACodeWrittenByTheLevelReplacesTheDerivedOneAndMustOpenALock) {
  {
    LevelBuilder b = clueLevel();
    addCodes(b, {{"img4", "3 1 2", {"hit30"}}});
    Level level = b.build();
    const ViewDef& v = *std::find_if(level.views.begin(), level.views.end(), [](const ViewDef& d) { return d.label == "img4"; });
    EXPECT_EQ(std::count_if(v.objects.begin(), v.objects.end(), [](const Obj& o) { return o.name == kClueText; }), 1);
    EXPECT_TRUE(checkTables(level).empty());
  }
  {
    LevelBuilder b = clueLevel();
    addCodes(b, {{"img6", "3 1 2 / 9 9"}});
    auto problems = checkTables(b.build());
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems.front().find("img6: the code \"dol: 3 1 2 / 9 9\" written here opens no lock"),
              std::string::npos)
        << problems.front();
  }
  {
    // Named by the level under another lock's name: it opens no lock either.
    LevelBuilder b = clueLevel();
    addCodes(b, {{"img6", "gol: 3 1 2"}});
    auto problems = checkTables(b.build());
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems.front().find("the code \"gol: 3 1 2\" written here opens no lock"), std::string::npos)
        << problems.front();
  }
}

// A written code is named by its lock: the one lock whose code its digits are; where several locks
// share the digits, the one whose pieces stand in the view that writes it, else the one that needs
// a flag the code is shown under; where nothing tells them apart it stays unnamed and fails.
TEST(ClueCodes, AWrittenCodeIsNamedByTheLockItOpens) {
  LevelBuilder b = skeleton(1, {4, 5, 6, 7, 8});
  b.flags(40, 10);
  b.view("img1").hotspots({"click4", "click5", "click6", "click7", "click8"});
  b.add(DialLock{.view = "img4", .rule = {.prefix = "aol", .targets = {5, 4, 3}, .needs = {{"hit5"}}, .solved = "hit20"}});
  b.add(DialLock{.view = "img5", .rule = {.prefix = "bol", .targets = {5, 4, 3}, .needs = {{"hit6"}}, .solved = "hit21"}});
  b.add(DialLock{.view = "img5", .rule = {.prefix = "col", .targets = {2, 7}, .solved = "hit22"}});
  addCodes(b, {{"img4", "5 4 3", {"hit9"}}, {"img6", "5 4 3", {"hit6"}}, {"img7", "2 7"}, {"img8", "5 4 3"}});
  Level level = b.build();
  struct Case {
    const char* view;
    const char* text;
  };
  const Case cases[] = {{"img4", "aol: 5 4 3"},  // aol's pieces stand there
                        {"img6", "bol: 5 4 3"},  // shown once hit6 holds, which bol needs
                        {"img7", "col: 2 7"},    // the only lock of those digits
                        {"img8", "5 4 3"}};      // nothing tells aol from bol
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    const ViewDef& v = *std::find_if(level.views.begin(), level.views.end(), [&](const ViewDef& d) { return d.label == c.view; });
    const Obj& text = *std::find_if(v.objects.begin(), v.objects.end(), [](const Obj& o) { return o.name == kClueText; });
    EXPECT_EQ(text.initialText, c.text);
    EXPECT_GE(text.w, codeTextWidth(text.initialText));
  }
  auto problems = checkTables(level);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems.front().find("img8: the code \"5 4 3\" written here opens no lock"), std::string::npos)
      << problems.front();
}

// A code the level writes is drawn at the size of a clue view's code: a long one gets the room its
// characters need instead of being shrunk into a short code's box.
TEST_F(ClueView, AWrittenCodeHasTheRoomOfAClueViewsTextOfTheSameCode) {
  LevelBuilder b = skeleton(1, {4});
  b.view("img1").hotspots({"click4"});
  b.add(DialLock{.view = "img4", .rule = {.prefix = "dol", .targets = std::vector<int>(24, 1), .solved = "hit20"}});
  addCodes(b, {{"img4", "1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1"}});
  Level level = b.build();
  const ViewDef& v = *std::find_if(level.views.begin(), level.views.end(), [](const ViewDef& d) { return d.label == "img4"; });
  const Obj& text = *std::find_if(v.objects.begin(), v.objects.end(), [](const Obj& o) { return o.name == kClueText; });
  EXPECT_GE(text.w, codeTextWidth(text.initialText));
  play(std::move(level));
  tap("click4");
  ASSERT_EQ(view(), "img4");
  auto* shown = dynamic_cast<TextField*>(obj(kClueText));
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->shownOnScreen());
}

}  // namespace
}  // namespace lb::scene::test
