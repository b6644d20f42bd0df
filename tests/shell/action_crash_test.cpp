// A run killed at any moment of an action that changes coins and progress together (a level's
// purchase, the walkthrough purchase, the completion award) leaves the record from before the
// action or the one after it on disk: never the coins of one and the progress of the other.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "../platform/temp_dir.h"
#include "shell_fixture.h"

namespace lb::test {
namespace {

constexpr int kKilledAtSave = 3;  // the child's exit status when the seam ended it

// The record's state: coins and the level 2 flags of the play below, with the start values for
// absent keys (a new install has no coin group on disk until the strip is first entered).
struct Saved {
  double coins = 1000;
  bool open = false, walkthrough = false, completed = false;

  // The play's coins follow from its flags: 250 for the level, 25 for its walkthrough, 20 for the
  // award. Anything else is a split action.
  bool consistent() const {
    return coins == 1000 - (open ? 250 : 0) - (walkthrough ? 25 : 0) + (completed ? 20 : 0) &&
           (open || !(walkthrough || completed)) && (walkthrough || !completed);
  }
  // 0: before the purchase, 1: after it, 2: after the walkthrough purchase, 3: after the award.
  int stage() const { return completed ? 3 : walkthrough ? 2 : open ? 1 : 0; }
  std::string text() const {
    return "coins " + std::to_string(coins) + ", levelopen_2 " + (open ? "true" : "false") + ", Walkthrough_2 " +
           (walkthrough ? "true" : "false") + ", levelCompletedPoints_2 " + (completed ? "true" : "false");
  }
};

Saved readSaved(const TempDir& dir) {
  Saved s;
  std::string path = dir / "room1.json";
  if (!std::filesystem::exists(path)) return s;
  auto values = parseRecord(readFile(path));
  EXPECT_TRUE(values) << "unreadable record";
  if (!values) return s;
  auto number = [&](const char* key, double& out) {
    if (auto it = values->find(key); it != values->end()) out = std::get<double>(it->second);
  };
  auto flag = [&](const char* key, bool& out) {
    if (auto it = values->find(key); it != values->end()) out = std::get<bool>(it->second);
  };
  number("coinPoint", s.coins);
  flag("levelopen_2", s.open);
  flag("Walkthrough_2", s.walkthrough);
  flag("levelCompletedPoints_2", s.completed);
  return s;
}

bool isTemporary(const std::string& path) { return path.size() > 4 && path.compare(path.size() - 4, 4, ".tmp") == 0; }

struct ActionCrashTest : ShellTest {
  bool buying = false;  // in the child: the play has come to the purchase

  // In a child process: a new install on a file store in `dir` buys level 2 for 250, buys its
  // walkthrough for 25 and completes it for the award of 20. `ready` gets one byte just before
  // the purchase. Never returns.
  [[noreturn]] void play(const TempDir& dir, SyncToDisk sync, int ready) {
    auto files = makeFileStore(dir.path.string(), std::move(sync));
    services.store = files.get();
    start();
    toStrip();
    buying = true;
    char byte = 1;
    (void)!write(ready, &byte, 1);
    playLevel(2);
    player.tick();  // the overlay with the walkthrough button
    tap("Symbol1copy_181");
    tap("btnok");
    finishLevel();
    _exit(HasFailure() || state().coinPoint != 745 || !state().levelCompletedPoints[2] ? 1 : 0);
  }

  // Forks a child that plays with `sync` as the store's seam; returns its pid once it is about
  // to buy the level.
  pid_t startPlay(const TempDir& dir, SyncToDisk sync) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    pid_t child = fork();
    if (child == 0) {
      close(fds[0]);
      play(dir, std::move(sync), fds[1]);
    }
    close(fds[1]);
    char byte = 0;
    EXPECT_EQ(read(fds[0], &byte, 1), 1) << "the child died before the purchase";
    close(fds[0]);
    return child;
  }

  static int waitFor(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return status;
  }
};

// Through the seam: the child dies at its Nth save, after the temporary file is written and
// before it replaces the record, for every N from the first save to the last.
TEST_F(ActionCrashTest, DyingAtAnySaveLeavesTheRecordOfAWholeAction) {
  // One whole play first, counting its saves.
  int saves = 0;
  {
    TempDir dir;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = startPlay(dir, [this, fd = fds[1]](int file, const std::string& path) {
      if (buying && isTemporary(path)) {
        char byte = 1;
        (void)!write(fd, &byte, 1);
      }
      return fsyncToDisk(file, path);
    });
    close(fds[1]);
    int status = waitFor(child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the play itself failed";
    char byte;
    while (read(fds[0], &byte, 1) == 1) ++saves;
    close(fds[0]);
    Saved end = readSaved(dir);
    ASSERT_EQ(end.stage(), 3) << end.text();
  }
  ASSERT_GT(saves, 0);

  int found[4] = {0, 0, 0, 0}, inconsistent = 0;
  for (int n = 1; n <= saves; ++n) {
    TempDir dir;
    int seen = 0;
    pid_t child = startPlay(dir, [this, &seen, n](int file, const std::string& path) {
      if (buying && isTemporary(path) && ++seen == n) _exit(kKilledAtSave);
      return fsyncToDisk(file, path);
    });
    int status = waitFor(child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kKilledAtSave) << "save " << n;
    Saved s = readSaved(dir);
    if (s.consistent())
      ++found[s.stage()];
    else
      ++inconsistent;
    EXPECT_TRUE(s.consistent()) << "died at save " << n << " of " << saves << ": " << s.text();
  }
  std::printf("%d saves from the purchase on; records: %d before the purchase, %d after it, %d after the "
              "walkthrough, %d after the award, %d inconsistent\n",
              saves, found[0], found[1], found[2], found[3], inconsistent);
}

// SIGKILL at random moments from the purchase to the end of the play.
TEST_F(ActionCrashTest, AKillAtARandomMomentLeavesTheRecordOfAWholeAction) {
  // How long the play takes from the purchase on.
  auto playTime = [&] {
    TempDir dir;
    auto from = std::chrono::steady_clock::now();
    int status = waitFor(startPlay(dir, fsyncToDisk));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the play itself failed";
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - from).count();
  };
  long span = std::max<long>(playTime(), 1000);
  std::mt19937 rng(50);
  std::uniform_int_distribution<long> delayUs(0, span);
  const int kills = 120;
  int found[4] = {0, 0, 0, 0}, inconsistent = 0;
  for (int round = 0; round < kills; ++round) {
    TempDir dir;
    pid_t child = startPlay(dir, fsyncToDisk);
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
    kill(child, SIGKILL);
    waitFor(child);
    Saved s = readSaved(dir);
    if (s.consistent())
      ++found[s.stage()];
    else
      ++inconsistent;
    EXPECT_TRUE(s.consistent()) << "kill " << round << ": " << s.text();
  }
  std::printf("%d kills over %ld us: records %d before the purchase, %d after it, %d after the walkthrough, "
              "%d after the award, %d inconsistent\n",
              kills, span, found[0], found[1], found[2], found[3], inconsistent);
}

}  // namespace
}  // namespace lb::test
