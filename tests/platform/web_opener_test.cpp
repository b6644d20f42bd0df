/*
 * Checks which addresses count as web addresses, and that openers act on those alone. The first
 * tests run isWebAddress over accepted and refused lists and check that RecordingOpener applies
 * the same rule. The desktop tests put a scratch folder first on the search path, so the opener
 * starts a fake xdg-open there, whose output files show what it was given. Since the script runs
 * as a separate process, the tests poll for its results instead of reading them straight after
 * open.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/services/web_opener.h"
#include "temp_dir.h"

namespace lb {
namespace {

namespace fs = std::filesystem;

TEST(WebAddress, AcceptsHttpAndHttpsToAHost) {
  const char* accepted[] = {
      "http://example.com",
      "https://example.com/",
      "https://www.example.com/apps?id=7&x=y#top",
      "https://localhost:8080/path",
      "http://192.168.1.1",
      "https://[2001:db8::1]:443/x",
      "https://example.com/a;b&c$(x)'q'`y`|z",  // shell characters are harmless: no shell runs
      "https://video.example.com/watch?v=abc-DEF_123",
  };
  for (const char* url : accepted) EXPECT_TRUE(isWebAddress(url)) << url;
}

TEST(WebAddress, RefusesEverythingElse) {
  // These are std::string rather than char pointers because one entry holds a zero byte. Its
  // explicit length of 22 covers the 20 characters up to the slash, the zero and the x; without it
  // the text would end at the slash and be a valid address.
  const std::string refused[] = {
      "",
      "example.com",
      "ftp://example.com",
      "file:///etc/passwd",
      "javascript:alert(1)",
      "HTTP://example.com",
      "https://",
      "https:///path",
      "https://?q",
      "https://:80",
      "https://example.com:",
      "https://example.com:80a",
      "https://user@example.com",
      "https://-flag",
      "https://exa mple.com",
      "https://example.com/a b",
      "https://example.com/\t",
      "https://example.com/\n--new-window",
      std::string("https://example.com/\0x", 22),
      "https://example.com/\x7f",
      "https://ex\xc3\xa4mple.com",
      "https://[::1",
      "https://[]",
      " https://example.com",
      "https://example.com/" + std::string(9000, 'a'),
  };
  for (const auto& url : refused) EXPECT_FALSE(isWebAddress(url)) << url;
}

TEST(RecordingOpener, RecordsOnlyAddressesItWouldOpen) {
  RecordingOpener opener;
  EXPECT_TRUE(opener.open("https://example.com/apps"));
  EXPECT_FALSE(opener.open("file:///etc/passwd"));
  // The refused address must leave no entry behind, not just return false.
  EXPECT_EQ(opener.opened, std::vector<std::string>{"https://example.com/apps"});
}

// The desktop opener, run against a stand-in `xdg-open` on the search path.
struct DesktopOpenerTest : ::testing::Test {
  test::TempDir dir;
  std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";

  void SetUp() override {
    // The script writes to a .tmp name and then renames it, so a finished name never holds
    // half-written output.
    std::string script = dir / "xdg-open";
    // Writes its argument count and arguments, one a line, into a file named after its pid.
    test::writeFile(script, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" + dir.path.string() +
                                "/out.$$.tmp\" && mv \"" + dir.path.string() + "/out.$$.tmp\" \"" +
                                dir.path.string() + "/out.$$\"\n");
    fs::permissions(script, fs::perms::owner_all);
    ::setenv("PATH", (dir.path.string() + ":/usr/bin:/bin").c_str(), 1);
  }
  void TearDown() override { ::setenv("PATH", savedPath.c_str(), 1); }

  std::vector<std::string> outputs() {
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(dir.path)) {
      auto name = e.path().filename().string();
      // Skips output still being written, and the script itself, which shares the folder.
      if (name.starts_with("out.") && !name.ends_with(".tmp")) out.push_back(test::readFile(e.path().string()));
    }
    return out;
  }
  template <class Pred>
  bool waitFor(Pred pred) {
    // Gives up after 500 tries 10 ms apart, about five seconds.
    for (int i = 0; i < 500; ++i) {
      if (pred()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
};

// Child processes of this one that have exited but were not collected.
int zombieChildren() {
  int count = 0;
  for (auto& e : fs::directory_iterator("/proc")) {
    std::string name = e.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::string stat;
    try {
      stat = test::readFile(e.path().string() + "/stat");
    } catch (const std::exception&) {
      continue;  // the process ended while the folder was read
    }
    // The command name sits in parentheses and may itself contain spaces or parentheses, so
    // parsing starts after the last one. From "42 (a) b) Z 7" the scan reads state Z and parent 7.
    auto close = stat.rfind(')');
    if (close == std::string::npos) continue;
    char state = 0;
    int ppid = 0;
    if (std::sscanf(stat.c_str() + close + 1, " %c %d", &state, &ppid) == 2 && ppid == ::getpid() && state == 'Z')
      ++count;
  }
  return count;
}

TEST_F(DesktopOpenerTest, PassesTheAddressAsOneArgumentWithoutAShell) {
  auto opener = makeDesktopOpener();
  // In a shell, ${IFS} would supply the blank after touch without a literal space, which the
  // address check refuses. A file named pwned would then appear in the working directory.
  std::string url = "https://example.com/a;b&c$(touch${IFS}pwned)'q'`id`|z\"";
  EXPECT_TRUE(opener->open(url));
  ASSERT_TRUE(waitFor([&] { return outputs().size() == 1; }));
  EXPECT_EQ(outputs()[0], "1\n" + url + "\n");
  EXPECT_FALSE(fs::exists("pwned"));
}

TEST_F(DesktopOpenerTest, DoesNotWaitAndLeavesNoZombie) {
  // Overwriting the script keeps the execute permission from SetUp. Its 300 ms sleep exceeds the
  // 250 ms limit below, so an open that waited for it would fail.
  test::writeFile(dir / "xdg-open", "#!/bin/sh\nsleep 0.3\n: > \"" + dir.path.string() + "/out.done\"\n");
  auto opener = makeDesktopOpener();
  auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(opener->open("https://example.com"));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250));
  // Seeing the exited child first gives the later count of zero its meaning.
  ASSERT_TRUE(waitFor([&] { return zombieChildren() == 1; }));
  opener->open("not an address");  // any later call collects finished openers
  EXPECT_EQ(zombieChildren(), 0);
}

TEST_F(DesktopOpenerTest, RefusedAddressOrMissingOpenerReturnsFalse) {
  auto opener = makeDesktopOpener();
  EXPECT_FALSE(opener->open("file:///etc/passwd"));
  EXPECT_FALSE(opener->open("https://example.com/x y"));
  // Absence cannot be polled for, so a wrongly started script gets 100 ms to leave output.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_TRUE(outputs().empty());
  test::TempDir empty;
  ::setenv("PATH", empty.path.c_str(), 1);
  EXPECT_FALSE(opener->open("https://example.com"));
}

}  // namespace
}  // namespace lb
