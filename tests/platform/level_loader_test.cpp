/*
 * Loads real level modules from shared objects and checks the whole life of a level: its late
 * completion, its failures, its unloading and the release of its code. Completion arrives through
 * a callback on a player tick, and the fixture stores it in result. The level's trace lines show
 * whether its timer and tween still run, and the process's memory map shows whether its module is
 * still loaded. A module can go only when its root is freed, so the tests drop their own
 * references, result included, before they expect that.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <optional>

#include "platform/core/player.h"
#include "platform/services/level_loader.h"
#include "platform/services/sound.h"
#include "temp_dir.h"

namespace lb {
namespace {

// Whether a file of that name is mapped into this process.
bool mapped(const std::string& fileName) {
  // Linux lists each mapped file here with its path at the end of the line. The slash in front of
  // the name keeps a longer file name with the same ending from matching.
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line))
    if (line.ends_with("/" + fileName)) return true;
  return false;
}

struct LoaderTest : ::testing::Test {
  // The order of the members matters, as they are destroyed from the last to the first: result
  // lets go of its root before the loader goes, and the loader goes while the sound and the player
  // still exist.
  Player player{PlayerConfig{800, 480, 24, 0, 1}};
  RecordingSound sound;
  std::unique_ptr<LevelLoader> loader = makeModuleLoader(LOCKBOX_TEST_LEVEL_DIR, &sound);
  ObjectPtr holder = std::make_shared<DisplayObject>();  // the shell's level holder
  std::optional<LoadResult> result;

  void SetUp() override {
    holder->name = "mc";
    player.stage().addChild(holder);
  }

  void load(int number, LevelLoader& from) {
    // Clears the last outcome, so that a filled result can only come from this load.
    result.reset();
    from.load(number, holder, [this](LoadResult r) { result = std::move(r); });
  }
  void load(int number) { load(number, *loader); }

  void ticks(int n) {
    for (int i = 0; i < n; ++i) player.tick();
  }

  // Loads level 90 and puts its root on display, as the shell does on completion.
  std::shared_ptr<Clip> show90() {
    // Returns null if the load has not succeeded after one tick. On success result holds the root
    // as well as the caller, so both must let go before the level can be freed.
    load(90);
    ticks(1);
    if (!result || !result->ok) return nullptr;
    holder->addChild(result->root);
    return result->root;
  }

  int traced(const std::string& line) {
    auto& lines = player.trace().lines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
  int tracedFromLevel() {
    auto& lines = player.trace().lines();
    // The prefix has no space before the number, so it matches lines written by the level itself
    // and not the loader's own, such as "level 90: root still referenced".
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("level90 "); }));
  }
};

TEST_F(LoaderTest, ALevelLoadsOnALaterTurnNeverInsideLoad) {
  load(90);
  // Nothing may have happened yet: neither the callback nor the level's first frame runs before
  // load() returns, so a caller can finish its own work first.
  EXPECT_FALSE(result);
  EXPECT_TRUE(loader->loading());
  EXPECT_EQ(traced("level90 frame 1"), 0);
  ticks(1);
  ASSERT_TRUE(result);
  ASSERT_TRUE(result->ok) << result->error;
  ASSERT_TRUE(result->root);
  EXPECT_FALSE(loader->loading());
  EXPECT_EQ(result->root->name, "level90");
  EXPECT_EQ(result->root->currentFrame(), 1);
  EXPECT_EQ(result->root->symbol().frameOf("gover"), 4);
  EXPECT_EQ(traced("level90 frame 1"), 1);

  holder->addChild(result->root);
  ticks(24);
  // Lower bounds, not exact counts: they show that the timer and the tween go on running once the
  // root is on display.
  EXPECT_GE(traced("level90 timer"), 9);
  EXPECT_GE(traced("level90 tween"), 23);
}

TEST_F(LoaderTest, EveryFailureIsReportedOnALaterTurnWithATraceLine) {
  test::TempDir junk;
  test::writeFile(junk / "level7.so", "not a shared object");
  // A module cut short by a partial copy: mapping it whole would touch pages past the file's end.
  const std::string whole = test::readFile(std::string(LOCKBOX_TEST_LEVEL_DIR) + "/level90.so");
  // The pieces are numbered from 11: 40 bytes become level11.so and 20000 bytes level15.so. They
  // end at different depths, from inside the ELF header to inside a loadable segment, and the
  // table below expects a matching message for each.
  const std::size_t cuts[] = {40, 100, 1000, 4096, 20000};
  for (std::size_t i = 0; i < std::size(cuts); ++i)
    test::writeFile(junk / ("level" + std::to_string(11 + i) + ".so"), whole.substr(0, cuts[i]));
  ASSERT_EQ(::mkfifo((junk / "level17.so").c_str(), 0600), 0);  // dlopen would wait for a writer
  std::filesystem::create_directory(junk / "level18.so");
  std::filesystem::create_symlink("/dev/zero", junk / "level19.so");
  test::writeFile(junk / "level93.so", whole);  // level 90's module under another level's name
  const std::string theJunk = junk.path.string();
  struct Case {
    std::string folder;
    int number;
    std::string errorPart;
  } cases[] = {
      {LOCKBOX_TEST_LEVEL_DIR, 89, "level89.so"},                // no such file
      {LOCKBOX_TEST_LEVEL_DIR, 0, "no such level number"},
      {LOCKBOX_TEST_LEVEL_DIR, -3, "no such level number"},
      {LOCKBOX_TEST_LEVEL_DIR, 91, "ABI version " + std::to_string(kLevelAbiVersion + 98) + ", not " +
                                       std::to_string(kLevelAbiVersion)},
      {LOCKBOX_TEST_LEVEL_DIR, 92, "not a level module"},
      {theJunk, 7, "level7.so is not an ELF file"},
      {"/nonexistent/folder", 90, "/nonexistent/folder/level90.so"},
      {theJunk, 11, "level11.so is cut short: 40 bytes, less than an ELF header (64)"},
      {theJunk, 12, "level12.so is cut short: its program header table ends at byte "},
      {theJunk, 13, "level13.so is cut short: its loadable segment "},
      {theJunk, 14, "level14.so is cut short: its loadable segment "},
      {theJunk, 15, "level15.so is cut short: its loadable segment "},
      {theJunk, 17, "level17.so is not a regular file"},
      {theJunk, 18, "level18.so is not a regular file"},
      {theJunk, 19, "level19.so is not a regular file"},
      {theJunk, 93, "level93.so holds level 90, not level 93"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.folder + " " + std::to_string(c.number));
    // A new loader for each row, since the folder is fixed when the loader is made.
    auto l = makeModuleLoader(c.folder, &sound);
    load(c.number, *l);
    EXPECT_FALSE(result);
    ticks(1);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->ok);
    EXPECT_EQ(result->root, nullptr);
    EXPECT_TRUE(result->error.starts_with("level " + std::to_string(c.number) + ": ")) << result->error;
    EXPECT_NE(result->error.find(c.errorPart), std::string::npos) << result->error;
    // Exactly one line per failure, carrying the same text the callback received.
    EXPECT_EQ(traced("level load failed: " + result->error), 1);
    EXPECT_FALSE(l->loading());
  }
  ticks(1);
  // These three are well-formed shared objects that are turned down for what they hold, so the
  // loader must also let go of them after refusing.
  EXPECT_FALSE(mapped("level91.so"));
  EXPECT_FALSE(mapped("level92.so"));
  EXPECT_FALSE(mapped("level93.so"));
}

TEST_F(LoaderTest, UnloadWhileLoadingAbandonsTheLoad) {
  load(90);
  loader->unload();
  EXPECT_FALSE(loader->loading());
  ticks(10);
  // An abandoned load is dropped in silence: the callback gets neither a success nor a failure.
  EXPECT_FALSE(result);
  EXPECT_EQ(tracedFromLevel(), 0);
  EXPECT_FALSE(mapped("level90.so"));
}

TEST_F(LoaderTest, ALoadWhoseOwnerIsDestroyedNeverCompletes) {
  load(90);
  // The holder passed to load() is its owner. The fixture still keeps the object alive, so it is
  // being destroyed, not being freed, that ends the load.
  player.stage().removeChild(holder.get());
  EXPECT_FALSE(loader->loading());
  ticks(10);
  EXPECT_FALSE(result);
}

TEST_F(LoaderTest, DestroyingTheLoaderWhileLoadingIsSafe) {
  load(90);
  loader.reset();
  ticks(10);
  EXPECT_FALSE(result);
}

TEST_F(LoaderTest, UnloadStopsEverythingTheLevelStartedAndReleasesTheModule) {
  auto root = show90();
  ASSERT_TRUE(root);
  ticks(12);
  ASSERT_GT(traced("level90 timer"), 0);
  auto door = std::make_shared<DisplayObject>();
  root->addChild(door);
  // This channel belongs to the door, a child of the root, so it must stop with the level. The
  // music below has no owner and must play on.
  ChannelId ch = sound.play("door", 1, door);
  ChannelId music = sound.play("bgSound", 0, WeakObject{});
  EXPECT_TRUE(mapped("level90.so"));

  // Watches the root without keeping it alive, so the test can see that unloading really frees it.
  std::weak_ptr<Clip> seen = root;
  root.reset();
  door.reset();
  result.reset();  // the shell keeps nothing of the level
  loader->unload();
  EXPECT_TRUE(holder->children().empty());
  EXPECT_TRUE(seen.expired());
  EXPECT_FALSE(sound.playing(ch));
  EXPECT_TRUE(sound.playing(music));  // the shell's music is not the level's
  int before = tracedFromLevel();
  // Long enough to expose a leftover: 12 ticks were enough for the timer to write before the
  // unload.
  ticks(72);
  EXPECT_EQ(tracedFromLevel(), before);
  EXPECT_EQ(traced("level90 tween done"), 0);
  EXPECT_FALSE(mapped("level90.so"));
  EXPECT_FALSE(player.busy()) << player.busyReason();
}

TEST_F(LoaderTest, ALevelNeverPutOnDisplayIsDestroyedToo) {
  load(90);
  ticks(1);
  ASSERT_TRUE(result && result->ok);
  std::weak_ptr<Clip> seen = result->root;
  result.reset();
  // The root was never added to the holder, so emptying the holder would miss it. The loader has
  // to destroy the root it made by itself.
  loader->unload();
  EXPECT_TRUE(seen.expired());
  ticks(48);
  EXPECT_EQ(traced("level90 timer"), 0);
  EXPECT_FALSE(mapped("level90.so"));
}

TEST_F(LoaderTest, ARootStillHeldKeepsTheModuleLoaded) {
  auto root = show90();
  ASSERT_TRUE(root);
  result.reset();
  loader->unload();
  // The test's own reference keeps the memory, but the level is over: the root is marked destroyed
  // and its timer is silent, while the module stays mapped for the code needed to free the root.
  EXPECT_TRUE(root->destroyed());
  EXPECT_EQ(traced("level 90: root still referenced after unload; module kept loaded"), 1);
  ticks(48);
  EXPECT_EQ(traced("level90 timer"), 0);
  EXPECT_TRUE(mapped("level90.so"));
  root.reset();  // freeing it runs module code: it must still be there

  // Once the root is freed, the next load closes the old module before it opens the new one.
  auto again = show90();
  ASSERT_TRUE(again);
  // The module counts the roots it makes. A 1 shows it was mapped afresh; with the old copy still
  // in place this would be 2.
  EXPECT_EQ(again->num("rootsMade"), 1);
}

TEST_F(LoaderTest, LoadingTwiceInARowStartsAfresh) {
  auto first = show90();
  ASSERT_TRUE(first);
  // Leaves the first frame, so that a second root standing on frame 1 cannot be the old one.
  first->gotoAndStop("game");
  EXPECT_EQ(first->num("rootsMade"), 1);
  std::weak_ptr<Clip> firstSeen = first;
  first.reset();
  result.reset();
  loader->unload();

  auto second = show90();
  ASSERT_TRUE(second);
  EXPECT_TRUE(firstSeen.expired());
  EXPECT_EQ(second->currentFrame(), 1);
  EXPECT_EQ(second->num("rootsMade"), 1);  // the module's own state is new: it was released
  // One line for each load: the second root ran its first frame again.
  EXPECT_EQ(traced("level90 frame 1"), 2);
  EXPECT_EQ(holder->children().size(), 1u);
}

TEST_F(LoaderTest, TheCompletionMayUnloadOrDropTheLoader) {
  loader->load(90, holder, [this](LoadResult r) {
    EXPECT_TRUE(r.ok);
    // The callback captures the test and not the loader, so it can go on after this line. The
    // loader must touch none of its own members once the callback returns.
    loader.reset();  // the loader is gone while its own completion runs
  });
  ticks(1);
  EXPECT_EQ(loader, nullptr);
  ticks(24);
  EXPECT_EQ(traced("level90 timer"), 0);
}

TEST(LevelFolder, IsNextToTheExecutable) {
  std::string folder = defaultLevelFolder();
  EXPECT_TRUE(folder.ends_with("/levels")) << folder;
  // Resolves the link to the real path of the running program, so the expected folder does not
  // depend on the working directory.
  std::string exe = std::filesystem::canonical("/proc/self/exe").parent_path().string();
  EXPECT_EQ(folder, exe + "/levels");
}

}  // namespace
}  // namespace lb
