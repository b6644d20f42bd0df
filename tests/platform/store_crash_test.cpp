// A process killed at any moment while it saves its record leaves the old or the new record on
// disk, complete: never a torn or empty file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "platform/services/store.h"
#include "temp_dir.h"

namespace lb {
namespace {

constexpr int kPadding = 200;  // keys per record, so that a torn write would show

// Child: saves generation 1, 2, 3 ... in a loop until killed. Each generation's keys all carry
// its number, and "check" is 3 times it, so a mix of two generations is detectable.
// After its first save it writes one byte to `ready`, so that the kill always lands among saves
// however slow the build is.
[[noreturn]] void saveForever(const std::string& folder, int ready) {
  auto store = makeFileStore(folder);
  auto record = store->open("room1");
  for (double gen = 1;; ++gen) {
    record->set("gen", gen);
    record->set("check", gen * 3);
    for (int k = 0; k < kPadding; ++k) record->set("key" + std::to_string(k), gen);
    record->set("flag", static_cast<int>(gen) % 2 == 0);
    record->flush();
    if (gen == 1) {
      char byte = 1;
      (void)!write(ready, &byte, 1);
    }
  }
}

TEST(StoreCrashSafety, KilledWhileSavingLeavesACompleteRecord) {
  std::mt19937 rng(12345);
  std::uniform_int_distribution<int> delayUs(0, 8000);
  for (int round = 0; round < 200; ++round) {
    test::TempDir dir;
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeFds[0]);
      saveForever(dir.path.string(), pipeFds[1]);
    }
    close(pipeFds[1]);
    char byte = 0;
    ASSERT_EQ(read(pipeFds[0], &byte, 1), 1) << "the saving process died before its first save";
    close(pipeFds[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);

    std::string path = dir / "room1.json";
    ASSERT_TRUE(std::filesystem::exists(path)) << "round " << round << ": the record is gone";
    auto values = parseRecord(test::readFile(path));
    ASSERT_TRUE(values.has_value()) << "round " << round << ": unreadable record";
    ASSERT_TRUE(values->count("gen") && values->count("check")) << "round " << round;
    double gen = std::get<double>(values->at("gen"));
    EXPECT_EQ(std::get<double>(values->at("check")), gen * 3) << "round " << round;
    for (int k = 0; k < kPadding; ++k) {
      auto it = values->find("key" + std::to_string(k));
      ASSERT_NE(it, values->end()) << "round " << round << ": key" << k << " missing";
      ASSERT_EQ(std::get<double>(it->second), gen) << "round " << round << ": mixed generations";
    }
  }
}

}  // namespace
}  // namespace lb
