// The typed code lock on a small fixture: img2 holds the field `txt`, the button `bnt` and the
// laptop `lap` (two frames; frame 2 sets hit6), with the answer word "orange" and the clue flag
// hit5, which the clue view img3 sets.
#include "fixture.h"
#include "scene/kinds/code_lock.h"

namespace lb::scene::test {
namespace {

Level fixture(std::string answer = "orange") {
  LevelBuilder b = skeleton(1, {2, 3});
  b.view("img2").add(flagClip("lap", "Laptop_7", 2, "hit6", Form::LockFree));
  b.add(CodeLock{.view = "img2", .answer = std::move(answer), .clue = "hit5", .target = "lap", .solved = "hit6"});
  b.view("img3").clue("hit5");
  return b.build();
}

struct CodeLockTest : SceneFixture {
  void type(const std::string& text) {
    tap("txt");
    player.typeText(text);
    player.tick();
  }
  std::string typed() { return dynamic_cast<TextField&>(*obj("txt")).text; }
  // The clue seen, then the lock's view.
  void ready() {
    play(fixture());
    go("img3");
    go("img2");
  }
};

TEST_F(CodeLockTest, OnlyTheWholeWordInItsOwnCaseOpensTheTarget) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"orange", true},  {"Orange", false},  {"ORANGE", false}, {" orange", false}, {"orange ", false},
      {"oranges", false}, {"my orange", false}, {"orang", false}, {"", false},       {"apples", false},
  };
  for (const auto& [text, opens] : cases) {
    SCOPED_TRACE("typed \"" + text + "\"");
    ready();
    type(text);
    tap("bnt");
    EXPECT_EQ(clip("lap").currentFrame(), opens ? 2 : 1);
    EXPECT_EQ(flag("hit6"), opens ? 1 : 0);
    EXPECT_EQ(typed(), text);  // the field keeps what was typed
  }
}

TEST_F(CodeLockTest, BeforeTheClueTheWordDoesNothingAndAfterItTheSameTextOpens) {
  play(fixture());
  go("img2");
  type("orange");
  tap("bnt");
  tap("bnt");
  EXPECT_EQ(clip("lap").currentFrame(), 1);
  EXPECT_EQ(flag("hit6"), 0);
  // The clue flag set while the field still holds the word: the next tap opens.
  scene().put("hit5", 1);
  tap("bnt");
  EXPECT_EQ(clip("lap").currentFrame(), 2);
  EXPECT_EQ(flag("hit6"), 1);
}

TEST_F(CodeLockTest, TheViewStoresTheWordOnEntryAndNothingKeepsWhatIsTyped) {
  play(fixture());
  EXPECT_FALSE(scene().hasText("namestr"));  // no word before the lock's view is entered
  go("img3");
  go("img2");
  EXPECT_EQ(scene().text("namestr"), "orange");
  auto fields = scene().vars();
  type("lemons");
  tap("bnt");
  EXPECT_EQ(scene().vars(), fields);  // a wrong code changes no field of the scene
  EXPECT_EQ(scene().text("namestr"), "orange");
  // The field is the view's: a later entry finds it empty.
  go("img1");
  go("img2");
  EXPECT_EQ(typed(), "");
}

TEST_F(CodeLockTest, OpenItStaysOpenOnEveryEntryAndLaterTapsChangeNothing) {
  ready();
  type("orange");
  tap("bnt");
  go("img1");
  EXPECT_EQ(flag("hit6"), 1);
  go("img2");
  EXPECT_EQ(clip("lap").currentFrame(), 2);  // at once, without a tap
  auto fields = scene().vars();
  for (const char* text : {"orange", "pears"}) {
    type(text);
    tap("bnt");
    EXPECT_EQ(clip("lap").currentFrame(), 2);
    EXPECT_EQ(scene().vars(), fields);
  }
}

TEST_F(CodeLockTest, ALockedSceneTakesNeitherTheFieldNorTheButton) {
  ready();
  type("orange");
  player.run([&] { scene().lockInput(); });
  tap("bnt");
  EXPECT_EQ(clip("lap").currentFrame(), 1);
  player.typeText("x");  // the press on the locked scene took the focus away
  player.tick();
  EXPECT_EQ(typed(), "orange");
  player.run([&] { scene().unlockInput(); });
  tap("bnt");
  EXPECT_EQ(clip("lap").currentFrame(), 2);
}

TEST_F(CodeLockTest, ALockWithoutAnAnswerWordIsALevelError) {
  EXPECT_THROW(fixture(""), LevelError);
}

}  // namespace
}  // namespace lb::scene::test
