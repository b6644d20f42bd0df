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
[[noreturn]] void saveForever(const std::string& folder) {
  auto store = makeFileStore(folder);
  auto record = store->open("room1");
  for (double gen = 1;; ++gen) {
    record->set("gen", gen);
    record->set("check", gen * 3);
    for (int k = 0; k < kPadding; ++k) record->set("key" + std::to_string(k), gen);
    record->set("flag", static_cast<int>(gen) % 2 == 0);
    record->flush();
  }
}

TEST(StoreCrashSafety, KilledWhileSavingLeavesACompleteRecord) {
  std::mt19937 rng(12345);
  std::uniform_int_distribution<int> delayUs(200, 6000);
  int checked = 0;
  for (int round = 0; round < 200; ++round) {
    test::TempDir dir;
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) saveForever(dir.path.string());
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);

    std::string path = dir / "room1.json";
    if (!std::filesystem::exists(path)) continue;  // killed before the first save finished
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
    ++checked;
  }
  EXPECT_GT(checked, 100) << "too few rounds reached a first save to say anything";
}

}  // namespace
}  // namespace lb
