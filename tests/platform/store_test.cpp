#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <functional>
#include <random>

#include "platform/services/record_json.h"
#include "platform/services/store.h"
#include "temp_dir.h"

namespace lb {
namespace {

using test::readFile;
using test::TempDir;
using test::writeFile;
namespace fs = std::filesystem;

// Same value, bit for bit where it matters: the type, NaN, and the sign of zero.
::testing::AssertionResult sameValue(const Value& a, const Value& b) {
  if (a.index() != b.index()) return ::testing::AssertionFailure() << "number and Boolean mixed up";
  if (std::holds_alternative<bool>(a))
    return std::get<bool>(a) == std::get<bool>(b) ? ::testing::AssertionSuccess() : ::testing::AssertionFailure();
  double x = std::get<double>(a), y = std::get<double>(b);
  if (std::isnan(x) && std::isnan(y)) return ::testing::AssertionSuccess();
  if (std::memcmp(&x, &y, sizeof x) == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << std::hexfloat << x << " came back as " << y;
}

struct Case {
  const char* key;
  Value value;
};

const std::vector<Case>& valueTable() {
  static const std::vector<Case> table = {
      {"zero", 0.0},
      {"negativeZero", -0.0},
      {"coins", 1000.0},
      {"negative", -35.0},
      {"fraction", 0.1},
      {"third", 1.0 / 3.0},
      {"large", 1e300},
      {"tiny", -1e-300},
      {"denormal", 5e-324},
      {"max", DBL_MAX},
      {"twoTo53", 9007199254740992.0},
      {"twoTo53Plus2", 9007199254740994.0},
      {"twoTo63", -9223372036854775808.0},
      {"twoTo64", 18446744073709551616.0},
      {"nan", std::nan("")},
      {"inf", HUGE_VAL},
      {"minusInf", -HUGE_VAL},
      {"yes", true},
      {"no", false},
  };
  return table;
}

std::map<std::string, Value> tableAsMap() {
  std::map<std::string, Value> m;
  for (auto& c : valueTable()) m[c.key] = c.value;
  return m;
}

// Runs `fn` and returns what it wrote to standard error.
template <class F>
std::string stderrOf(F&& fn) {
  ::testing::internal::CaptureStderr();
  fn();
  return ::testing::internal::GetCapturedStderr();
}

int lineCount(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

std::vector<std::string> filesIn(const fs::path& dir) {
  std::vector<std::string> names;
  for (auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(RecordFormat, EveryKindOfValueRoundTripsExactly) {
  auto parsed = parseRecord(formatRecord(tableAsMap()));
  ASSERT_TRUE(parsed);
  ASSERT_EQ(parsed->size(), valueTable().size());
  for (auto& c : valueTable()) {
    SCOPED_TRACE(c.key);
    ASSERT_TRUE(parsed->count(c.key));
    EXPECT_TRUE(sameValue(parsed->at(c.key), c.value));
  }
}

TEST(RecordFormat, IsPlainJsonWithNanAsAString) {
  std::string text = formatRecord({{"coinPoint", 1000.0}, {"lastFbShare", std::nan("")}, {"levelopen_1", true}});
  EXPECT_NE(text.find("\"coinPoint\": 1000"), std::string::npos) << text;
  EXPECT_EQ(text.find("1000.0"), std::string::npos) << text;
  EXPECT_NE(text.find("\"lastFbShare\": \"nan\""), std::string::npos) << text;
  EXPECT_NE(text.find("\"levelopen_1\": true"), std::string::npos) << text;
}

TEST(RecordFormat, EntriesThatAreNotValuesAreNotReadAsValues) {
  auto parsed = parseRecord(R"({"a": 1, "b": null, "c": "text", "d": [1], "e": {"f": 2}, "g": false})");
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->size(), 2u);
  EXPECT_TRUE(sameValue(parsed->at("a"), 1.0));
  EXPECT_TRUE(sameValue(parsed->at("g"), false));
}

TEST(RecordFormat, AnythingButOneJsonObjectIsRefused) {
  const std::string bad[] = {"", " ", "null", "1", "\"room1\"", "[]", "[{\"a\":1}]", "{", "{\"a\":1",
                             "{\"a\" 1}", "{\"a\":1} {}", "{\"a\":1,}", "{'a':1}", "{\"a\":NaN}", "\xef\xbb",
                             "{\"\xff\":1}", std::string("{\"a\":1}\0", 8),
                             // Beyond a double's range, but no value: a key, or no JSON number.
                             "{1e400: 1}", "{\"a\": 1, 1e400: 2}", "{\"a\": 1e400.5}", "{\"a\": +1e400}",
                             "{\"a\": 01e400}", "{\"a\": 1.e400}", "{\"a\": 1e400 1}"};
  for (const auto& text : bad) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(parseRecord(text));
  }
}

// JSON sets no bound on a number; the reader takes one beyond a double's range as the infinity of
// its sign, as it takes "inf" and "-inf", so that only its own entry is wrong and the rest of the
// record is read. One in range, or too small (it rounds to zero), reads as before.
TEST(RecordFormat, ANumberBeyondADoublesRangeIsReadAsTheInfinityOfItsSign) {
  const std::string digits400 = "1" + std::string(400, '0');
  struct Literal {
    std::string text;
    Value read;
  };
  const Literal cases[] = {
      {"1e400", HUGE_VAL},
      {"-1e400", -HUGE_VAL},
      {"1E+400", HUGE_VAL},
      {"-0.5e310", -HUGE_VAL},
      {digits400, HUGE_VAL},
      {"-" + digits400 + ".5", -HUGE_VAL},
      {"1.7976931348623159e308", HUGE_VAL},
      {"1.7976931348623157e308", DBL_MAX},
      {"1e-400", 0.0},
      {"4.9e-324", 5e-324},
  };
  for (const Literal& c : cases) {
    SCOPED_TRACE(c.text);
    std::string text = "{\"coinPoint\": " + c.text + ", \"levelopen_2\": true, \"list\": [2, " + c.text +
                       "], \"note\": \"\\\": " + c.text + "\"}";
    auto doc = record_json::parse(text);
    ASSERT_TRUE(doc);
    ASSERT_EQ(doc->values.size(), 2u);
    EXPECT_TRUE(sameValue(doc->values.at("coinPoint"), c.read));
    EXPECT_TRUE(sameValue(doc->values.at("levelopen_2"), true));
    // In an entry that is no value, what is kept is what the record format writes for the value.
    const auto& kept = doc->others.at("list").at(1);
    if (std::isinf(std::get<double>(c.read))) {
      EXPECT_EQ(kept, std::signbit(std::get<double>(c.read)) ? "-inf" : "inf");
    } else {
      EXPECT_TRUE(sameValue(kept.get<double>(), c.read));
    }
    EXPECT_EQ(doc->others.at("note"), "\": " + c.text);  // in a string it is text
  }
}

TEST(RecordFormat, ArbitraryBytesNeverCrashTheReader) {
  std::mt19937 rng(7);
  std::string valid = formatRecord(tableAsMap());
  for (int i = 0; i < 3000; ++i) {
    std::string text = valid;
    int edits = 1 + static_cast<int>(rng() % 8);
    for (int e = 0; e < edits && !text.empty(); ++e) text[rng() % text.size()] = static_cast<char>(rng());
    if (i % 3 == 0) text.resize(rng() % (text.size() + 1));
    (void)parseRecord(text);
  }
  // Deep nesting must not exhaust the stack, neither reading nor freeing.
  const std::size_t depth = 200000;
  EXPECT_FALSE(parseRecord(std::string(depth, '[')));
  EXPECT_FALSE(parseRecord("{\"a\":" + std::string(depth, '[') + std::string(depth, ']') + "}"));
}

// {"coinPoint": 5, "deep": [[...]]}, nested `levels` deep with the record itself.
std::string nestedRecord(std::size_t levels) {
  return "{\"coinPoint\": 5, \"deep\": " + std::string(levels - 1, '[') + std::string(levels - 1, ']') + "}";
}

TEST(RecordFormat, ARecordNestedDeeperThanSixteenLevelsIsRefused) {
  struct Nesting {
    std::string text;
    bool read;
  };
  const Nesting cases[] = {
      {nestedRecord(2), true},
      {nestedRecord(16), true},
      {nestedRecord(17), false},
      {nestedRecord(58600), false},
      {"{\"a\": {\"b\": {\"c\": 1}}, \"d\": [[], {}, [[]]]}", true},
      {"{\"a\": [[[[[[[[[[[[[[[[{}]]]]]]]]]]]]]]]]}", false},
      // Brackets in strings, also after an escaped quote, are text.
      {"{\"a\": \"" + std::string(100, '[') + "\", \"b\": \"\\\"" + std::string(100, '{') + "\"}", true},
  };
  for (const Nesting& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 80));
    auto parsed = parseRecord(c.text);
    EXPECT_EQ(parsed.has_value(), c.read);
  }
}

struct FileStoreTest : ::testing::Test {
  TempDir dir;
  std::string file() const { return dir / "room1.json"; }
};

TEST_F(FileStoreTest, ValuesSurviveASaveAndANewStore) {
  {
    auto store = makeFileStore(dir.path.string());
    auto record = store->open("room1");
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->all().empty());
    for (auto& c : valueTable()) record->set(c.key, c.value);
    EXPECT_TRUE(record->flush());
  }
  auto record = makeFileStore(dir.path.string())->open("room1");
  ASSERT_TRUE(record);
  ASSERT_EQ(record->all().size(), valueTable().size());
  for (auto& c : valueTable()) {
    SCOPED_TRACE(c.key);
    auto v = record->get(c.key);
    ASSERT_TRUE(v);
    EXPECT_TRUE(sameValue(*v, c.value));
  }
  EXPECT_FALSE(record->get("absent"));
}

TEST_F(FileStoreTest, CreatesMissingFoldersOnSave) {
  std::string nested = dir / "a/b/lockbox";
  auto record = makeFileStore(nested)->open("room1");
  EXPECT_FALSE(fs::exists(nested));  // opening alone writes nothing
  record->set("coinPoint", 1000.0);
  EXPECT_TRUE(record->flush());
  EXPECT_TRUE(fs::exists(nested + "/room1.json"));
}

TEST_F(FileStoreTest, OpeningTheSameNameTwiceGivesTheSameRecord) {
  auto store = makeFileStore(dir.path.string());
  auto a = store->open("room1");
  auto b = store->open("room1");
  EXPECT_EQ(a, b);
}

TEST_F(FileStoreTest, TheDeepestRecordItReadsIsWrittenBackWhole) {
  writeFile(file(), nestedRecord(16));
  auto record = makeFileStore(dir.path.string())->open("room1");
  record->set("coinPoint", 6.0);
  ASSERT_TRUE(record->flush());
  std::string text = readFile(file());
  EXPECT_EQ(std::count(text.begin(), text.end(), '['), 15) << text;
  EXPECT_TRUE(sameValue(parseRecord(text)->at("coinPoint"), 6.0));
}

TEST_F(FileStoreTest, EntriesItDoesNotUnderstandAreWrittenBackUnchanged) {
  writeFile(file(), R"({"coinPoint": 5, "future": {"x": [1, "two"]}, "note": "hand edited", "empty": null})");
  auto record = makeFileStore(dir.path.string())->open("room1");
  record->set("coinPoint", 6.0);
  record->set("note", true);  // a value replaces what was there
  ASSERT_TRUE(record->flush());
  auto text = readFile(file());
  EXPECT_NE(text.find("\"future\""), std::string::npos) << text;
  EXPECT_NE(text.find("\"two\""), std::string::npos) << text;
  EXPECT_NE(text.find("\"empty\": null"), std::string::npos) << text;
  EXPECT_EQ(text.find("hand edited"), std::string::npos) << text;
  auto again = parseRecord(text);
  ASSERT_TRUE(again);
  EXPECT_TRUE(sameValue(again->at("coinPoint"), 6.0));
  EXPECT_TRUE(sameValue(again->at("note"), true));
}

TEST_F(FileStoreTest, SaveLeavesNoTemporaryFileAndIgnoresOneLeftByACrash) {
  writeFile(file(), R"({"coinPoint": 700})");
  writeFile(file() + ".tmp", "{\"coinPoint\": 1");  // half written when the app died
  fs::permissions(file() + ".tmp", fs::perms::owner_read);
  auto record = makeFileStore(dir.path.string())->open("room1");
  ASSERT_TRUE(record->get("coinPoint"));
  EXPECT_TRUE(sameValue(*record->get("coinPoint"), 700.0));
  record->set("coinPoint", 650.0);
  EXPECT_TRUE(record->flush());
  EXPECT_EQ(filesIn(dir.path), (std::vector<std::string>{"room1.json"}));
  EXPECT_TRUE(sameValue(parseRecord(readFile(file()))->at("coinPoint"), 650.0));
}

TEST_F(FileStoreTest, AFailedWriteKeepsTheOldRecordWhole) {
  auto record = makeFileStore(dir.path.string())->open("room1");
  record->set("coinPoint", 1000.0);
  ASSERT_TRUE(record->flush());
  std::string before = readFile(file());
  for (int i = 1; i <= 35; ++i) {
    record->set("levelopen_" + std::to_string(i), true);
    record->set("Walkthrough_" + std::to_string(i), false);
  }

  // Files may not grow past 512 bytes: the write of the temporary file (some 1800) fails part
  // way, while the captured error line still fits.
  auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  ::getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  small.rlim_cur = 512;
  ::setrlimit(RLIMIT_FSIZE, &small);
  bool ok = true;
  std::string err = stderrOf([&] { ok = record->flush(); });
  ::setrlimit(RLIMIT_FSIZE, &old);
  ::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(ok);
  EXPECT_EQ(lineCount(err), 1) << err;
  EXPECT_NE(err.find("room1"), std::string::npos) << err;
  EXPECT_EQ(readFile(file()), before);
  EXPECT_EQ(filesIn(dir.path), (std::vector<std::string>{"room1.json"}));
  EXPECT_TRUE(record->flush());  // and the next save works again
}

// The syncs, seen through the store's seam: the temporary file, holding the whole new record,
// before the rename (the old record still in place); then the folder, once the new record stands.
// A file that cannot be synced fails the save and keeps the old record; a folder that cannot be
// synced does not (the record is complete on disk by then).
TEST_F(FileStoreTest, ASaveSyncsTheFileBeforeTheRenameAndTheFolderAfterIt) {
  struct Seen {
    std::string what;      // "file", "folder" or the path synced
    double savedThen;      // coinPoint in room1.json at the moment of the sync (-1: none)
    double syncedText;     // coinPoint in the temporary file synced (-1: not the file)
    bool descriptorWhole;  // the descriptor is the temporary file at its full length
  };
  struct Case {
    const char* name;
    const char* failing;  // the sync that fails: "file", "folder" or ""
    bool saved;
    std::vector<std::string> synced;
    double after;  // coinPoint in room1.json after the save
  };
  const Case cases[] = {
      {"both sync", "", true, {"file", "folder"}, 650},
      {"the file cannot sync", "file", false, {"file"}, 700},
      {"the folder cannot sync", "folder", true, {"file", "folder"}, 650},
  };
  auto coins = [](const std::string& path) {
    if (!fs::exists(path)) return -1.0;
    auto values = parseRecord(readFile(path));
    return values && values->count("coinPoint") ? std::get<double>(values->at("coinPoint")) : -2.0;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir.path);
    fs::create_directories(dir.path);
    writeFile(file(), R"({"coinPoint": 700})");
    std::vector<Seen> seen;
    auto sync = [&](int fd, const std::string& path) {
      Seen s{path, coins(file()), -1, false};
      if (path == file() + ".tmp") {
        s.what = "file";
        s.syncedText = coins(path);
        struct stat st {};
        s.descriptorWhole = ::fstat(fd, &st) == 0 && static_cast<std::size_t>(st.st_size) == readFile(path).size();
      } else if (fs::path(path) == dir.path) {
        s.what = "folder";
        s.descriptorWhole = ::fcntl(fd, F_GETFD) != -1;
      }
      seen.push_back(s);
      if (s.what == c.failing) {
        errno = EIO;
        return false;
      }
      return true;
    };
    auto store = makeFileStore(dir.path.string(), sync);
    auto record = store->open("room1");
    record->set("coinPoint", 650.0);
    bool ok = !c.saved;
    std::string err = stderrOf([&] { ok = record->flush(); });
    EXPECT_EQ(ok, c.saved);
    std::vector<std::string> synced;
    for (const Seen& s : seen) synced.push_back(s.what);
    EXPECT_EQ(synced, c.synced);
    for (const Seen& s : seen) {
      SCOPED_TRACE(s.what);
      EXPECT_TRUE(s.descriptorWhole);
      // Before the rename the old record stands and the file synced holds the new one; after it,
      // the new record stands.
      EXPECT_EQ(s.savedThen, s.what == "file" ? 700 : 650);
      if (s.what == "file") {
        EXPECT_EQ(s.syncedText, 650);
      }
    }
    EXPECT_EQ(coins(file()), c.after);
    EXPECT_EQ(filesIn(dir.path), (std::vector<std::string>{"room1.json"}));
    if (c.saved) {
      EXPECT_EQ(err, "");
    } else {
      EXPECT_EQ(lineCount(err), 1) << err;
      EXPECT_NE(err.find("could not save record \"room1\": cannot sync"), std::string::npos) << err;
    }
  }
}

TEST_F(FileStoreTest, AnUnreadableRecordIsKeptAsideAndTheRunStartsEmpty) {
  struct Broken {
    std::string content;
    const char* why;
  };
  const char* invalid = "(not a valid record)";
  const char* deep = "(nested deeper than 16 levels)";
  const Broken cases[] = {{"", invalid},
                          {"garbage", invalid},
                          {"[1, 2]", invalid},
                          {"{\"coinPoint\": 10", invalid},
                          {"\x7f\x45LF\x01\x02", invalid},
                          {nestedRecord(17), deep},
                          {nestedRecord(58600), deep}};
  for (const auto& [content, why] : cases) {
    SCOPED_TRACE(content.substr(0, 80));
    for (const char* old : {"room1.corrupt", "room1.corrupt.1"}) fs::remove(dir / old);
    writeFile(file(), content);
    std::shared_ptr<Record> record;
    std::string err = stderrOf([&] { record = makeFileStore(dir.path.string())->open("room1"); });
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->all().empty());
    EXPECT_EQ(lineCount(err), 1) << err;
    EXPECT_NE(err.find(file()), std::string::npos) << err;
    EXPECT_NE(err.find(why), std::string::npos) << err;
    EXPECT_NE(err.find(dir / "room1.corrupt"), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_EQ(readFile(dir / "room1.corrupt"), content);

    // Broken again: the copy kept aside before stays, the new one goes next to it.
    writeFile(file(), content);
    err = stderrOf([&] { record = makeFileStore(dir.path.string())->open("room1"); });
    EXPECT_NE(err.find(dir / "room1.corrupt.1"), std::string::npos) << err;
    EXPECT_EQ(readFile(dir / "room1.corrupt"), content);
    EXPECT_EQ(readFile(dir / "room1.corrupt.1"), content);
    record->set("coinPoint", 1000.0);
    EXPECT_TRUE(record->flush());
    EXPECT_TRUE(sameValue(parseRecord(readFile(file()))->at("coinPoint"), 1000.0));
  }
}

// A number too large for a double makes no record unreadable: it is read as an infinity, the rest
// as it stands, and nothing is kept aside.
TEST_F(FileStoreTest, ANumberBeyondADoublesRangeIsReadNotKeptAside) {
  writeFile(file(), R"({"coinPoint": 1e400, "levelopen_2": true, "levelopen_3": -1e400})");
  std::shared_ptr<Record> record;
  std::string err = stderrOf([&] { record = makeFileStore(dir.path.string())->open("room1"); });
  ASSERT_TRUE(record);
  EXPECT_EQ(err, "");
  EXPECT_EQ(filesIn(dir.path), (std::vector<std::string>{"room1.json"}));
  EXPECT_EQ(record->all().size(), 3u);
  EXPECT_TRUE(sameValue(*record->get("coinPoint"), HUGE_VAL));
  EXPECT_TRUE(sameValue(*record->get("levelopen_2"), true));
  EXPECT_TRUE(sameValue(*record->get("levelopen_3"), -HUGE_VAL));
}

// A record file that is no record by its kind or size is not read at all (a FIFO would block the
// start, a link to /dev/zero be read without end): kept aside as it stands, the record starts empty.
TEST_F(FileStoreTest, AFileThatIsNoRegularFileOrTooLargeIsKeptAsideUnread) {
  const std::string padded = "{\"coinPoint\": 10" + std::string(kMaxRecordBytes - 17, ' ') + "}";
  ASSERT_EQ(padded.size(), kMaxRecordBytes);
  const std::string elsewhere = dir / "elsewhere.json";
  struct Kind {
    const char* name;
    std::function<void(const std::string&)> make;
    const char* why;  // "" : read as the record it is
    fs::file_type aside;
    std::function<bool(const std::string&)> keptWhole;  // of the file kept aside
  };
  auto any = [](const std::string&) { return true; };
  const Kind cases[] = {
      {"a FIFO", [](const std::string& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
       "(it is a FIFO, not a regular file)", fs::file_type::fifo, any},
      {"a link to /dev/zero", [](const std::string& f) { fs::create_symlink("/dev/zero", f); },
       "(it is a character device, not a regular file)", fs::file_type::symlink,
       [](const std::string& a) { return fs::read_symlink(a) == "/dev/zero"; }},
      {"a folder", [](const std::string& f) { fs::create_directories(f + "/inside"); },
       "(it is a folder, not a regular file)", fs::file_type::directory,
       [](const std::string& a) { return fs::is_directory(a + "/inside"); }},
      {"a record one byte over the bound", [&](const std::string& f) { writeFile(f, padded + " "); },
       "(it holds 1048577 bytes, more than the 1048576 a record may hold)", fs::file_type::regular,
       [&](const std::string& a) { return readFile(a) == padded + " "; }},
      {"a record at the bound", [&](const std::string& f) { writeFile(f, padded); }, "", fs::file_type::none, any},
      {"a link to a record", [&](const std::string& f) { writeFile(elsewhere, padded); fs::create_symlink(elsewhere, f); },
       "", fs::file_type::none, any},
  };
  for (const Kind& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir.path);
    fs::create_directories(dir.path);
    c.make(file());
    std::shared_ptr<Record> record;
    std::string err = stderrOf([&] { record = makeFileStore(dir.path.string())->open("room1"); });
    ASSERT_TRUE(record);
    if (!*c.why) {
      EXPECT_EQ(err, "");
      EXPECT_TRUE(sameValue(*record->get("coinPoint"), 10.0));
      // A save writes a file of its own, also over a link; the file a link led to keeps what it held.
      const bool link = fs::is_symlink(file());
      record->set("coinPoint", 20.0);
      EXPECT_TRUE(record->flush());
      EXPECT_EQ(fs::symlink_status(file()).type(), fs::file_type::regular);
      if (link) {
        EXPECT_TRUE(readFile(elsewhere) == padded) << "the file the link led to changed";
      }
      continue;
    }
    EXPECT_TRUE(record->all().empty());
    EXPECT_EQ(lineCount(err), 1) << err;
    EXPECT_NE(err.find(file() + " could not be read " + c.why + "; moved it to " + (dir / "room1.corrupt")),
              std::string::npos) << err;
    EXPECT_FALSE(fs::exists(fs::symlink_status(file())));
    EXPECT_EQ(fs::symlink_status(dir / "room1.corrupt").type(), c.aside);
    record->set("coinPoint", 1000.0);
    EXPECT_TRUE(record->flush());
    EXPECT_TRUE(sameValue(parseRecord(readFile(file()))->at("coinPoint"), 1000.0));
    EXPECT_EQ(fs::symlink_status(dir / "room1.corrupt").type(), c.aside);  // the save left it be
    EXPECT_TRUE(c.keptWhole(dir / "room1.corrupt"));
  }
}

// What a save left on the disk, read as open() reads it: not the values set since, nothing for a
// record never saved, and an unreadable file named but left where it is.
TEST_F(FileStoreTest, SavedReadsTheFileAsTheLastSaveLeftIt) {
  auto store = makeFileStore(dir.path.string());
  auto record = store->open("room1");
  std::string why;
  EXPECT_FALSE(store->saved("room1", why));
  EXPECT_EQ(why, "no file " + file());
  for (auto& c : valueTable()) record->set(c.key, c.value);
  EXPECT_TRUE(record->flush());
  record->set("coinPoint", 5.0);  // not saved yet
  auto saved = store->saved("room1", why);
  ASSERT_TRUE(saved) << why;
  ASSERT_EQ(saved->size(), valueTable().size());
  for (auto& c : valueTable()) {
    SCOPED_TRACE(c.key);
    ASSERT_TRUE(saved->count(c.key));
    EXPECT_TRUE(sameValue(saved->at(c.key), c.value));
  }
  EXPECT_FALSE(saved->count("coinPoint"));

  writeFile(file(), "garbage");
  std::string err = stderrOf([&] { EXPECT_FALSE(store->saved("room1", why)); });
  EXPECT_EQ(why, file() + " cannot be read (not a valid record)");
  EXPECT_EQ(err, "");
  EXPECT_EQ(readFile(file()), "garbage");
  EXPECT_FALSE(fs::exists(dir / "room1.corrupt"));
  EXPECT_FALSE(store->saved("../room1", why));
}

// Whatever stands at "room1.corrupt" from an earlier start (a file, a folder, a link, also one
// that leads nowhere) is kept: the next bad record goes to "room1.corrupt.1".
TEST_F(FileStoreTest, WhatStandsAtTheNameKeptAsideIsNeverReplaced) {
  const std::string aside = dir / "room1.corrupt";
  struct Standing {
    const char* name;
    std::function<void()> make;
    fs::file_type type;
  };
  const Standing cases[] = {
      {"a file", [&] { writeFile(aside, "kept before"); }, fs::file_type::regular},
      {"a folder", [&] { fs::create_directories(aside + "/inside"); }, fs::file_type::directory},
      {"a link that leads nowhere", [&] { fs::create_symlink(dir / "gone", aside); }, fs::file_type::symlink},
      {"a link to a file", [&] {
         writeFile(dir / "target", "target");
         fs::create_symlink(dir / "target", aside);
       }, fs::file_type::symlink},
  };
  for (const Standing& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* old : {"room1.corrupt", "room1.corrupt.1", "target"}) fs::remove_all(dir / old);
    c.make();
    writeFile(file(), "garbage");
    std::string err = stderrOf([&] { makeFileStore(dir.path.string())->open("room1"); });
    EXPECT_NE(err.find("moved it to " + (dir / "room1.corrupt.1")), std::string::npos) << err;
    EXPECT_EQ(readFile(dir / "room1.corrupt.1"), "garbage");
    EXPECT_EQ(fs::symlink_status(aside).type(), c.type);
  }
  EXPECT_EQ(readFile(dir / "target"), "target");
}

TEST_F(FileStoreTest, ARecordThatCannotBeMovedAsideIsNeverOverwritten) {
  // Folders in the way of every name it could be moved to: the broken file stays, and saving must
  // not replace it.
  writeFile(file(), "garbage");
  fs::create_directories(dir / "room1.corrupt/full");
  for (int n = 1; n < 1000; ++n) fs::create_directories(dir / ("room1.corrupt." + std::to_string(n) + "/full"));
  std::shared_ptr<Record> record;
  std::string err = stderrOf([&] { record = makeFileStore(dir.path.string())->open("room1"); });
  ASSERT_TRUE(record);
  EXPECT_EQ(lineCount(err), 1) << err;
  record->set("coinPoint", 1.0);
  bool ok = true;
  err = stderrOf([&] { ok = record->flush(); });
  EXPECT_FALSE(ok);
  EXPECT_EQ(lineCount(err), 1) << err;
  EXPECT_EQ(readFile(file()), "garbage");
}

// What `f` does as a user whom file permissions refuse, with its standard error. Root is refused
// nothing, so as root `f` runs in a child process that has become "nobody"; otherwise in a child
// as the same user. nullopt, with `why`, when no such user can be had here (nor a child process).
struct SeenAsUser {
  bool returned;
  std::string err;
};
std::optional<SeenAsUser> asUserBoundByPermissions(const std::function<bool()>& f, std::string& why) {
  constexpr int kNoUser = 77;
  const passwd* nobody = ::getpwnam("nobody");
  if (::geteuid() == 0 && !nobody) {
    why = "running as root, and there is no user \"nobody\" to run as";
    return std::nullopt;
  }
  int out[2];
  if (::pipe(out) != 0) {
    why = std::string("pipe: ") + std::strerror(errno);
    return std::nullopt;
  }
  pid_t pid = ::fork();
  if (pid < 0) {
    why = std::string("fork: ") + std::strerror(errno);
    ::close(out[0]);
    ::close(out[1]);
    return std::nullopt;
  }
  if (pid == 0) {
    ::dup2(out[1], STDERR_FILENO);
    ::close(out[0]);
    ::close(out[1]);
    if (::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0)) {
      std::fprintf(stderr, "running as root, and cannot become \"nobody\": %s", std::strerror(errno));
      ::_exit(kNoUser);
    }
    ::_exit(f() ? 1 : 0);
  }
  ::close(out[1]);
  std::string err;
  char buf[4096];
  for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) != 0;) {
    if (n > 0) err.append(buf, static_cast<std::size_t>(n));
    else if (errno != EINTR) break;
  }
  ::close(out[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == kNoUser) {
    why = err;
    return std::nullopt;
  }
  // Anything but returning (a crash) shows in what it wrote, so that no check can pass.
  if (!WIFEXITED(status) || WEXITSTATUS(status) > 1)
    err += "(the child process ended: status " + std::to_string(status) + ")";
  return SeenAsUser{WIFEXITED(status) && WEXITSTATUS(status) == 1, err};
}

// A store folder this user may not search (no x permission): looking at any name in it fails
// (EACCES), so no name can be told free or taken. Nothing is moved, written or replaced, the line
// says what stopped it, and the record is never saved.
TEST_F(FileStoreTest, AStoreFolderThatCannotBeSearchedIsLeftAsItStandsWithTheReason) {
  const std::string store = dir / "store", file = store + "/room1.json", aside = store + "/room1.corrupt";
  const std::string record = R"({"coinPoint": 640})";
  fs::permissions(dir.path, fs::perms::group_exec | fs::perms::others_exec, fs::perm_options::add);
  for (fs::perms mode : {fs::perms::owner_read | fs::perms::owner_write, fs::perms::none}) {
    SCOPED_TRACE(mode == fs::perms::none ? "mode 0000" : "mode 0600");
    fs::create_directories(store);
    writeFile(file, record);
    fs::permissions(store, mode);
    std::string why;
    auto seen = asUserBoundByPermissions([&] {
      auto room1 = makeFileStore(store)->open("room1");
      room1->set("coinPoint", 1.0);
      return room1->flush();
    }, why);
    fs::permissions(store, fs::perms::owner_all);
    if (!seen) GTEST_SKIP() << why;
    EXPECT_FALSE(seen->returned);
    EXPECT_EQ(seen->err, "lockbox: record file " + file + " could not be read (Permission denied) nor moved to " +
                             aside + " or " + aside + ".N (the folder " + store +
                             " could not be searched: Permission denied); started the record \"room1\" empty and "
                             "will not save it\n"
                             "lockbox: not saving record \"room1\": " + file +
                             " could not be read nor moved aside, and saving would overwrite it\n");
    EXPECT_EQ(filesIn(store), (std::vector<std::string>{"room1.json"}));
    EXPECT_EQ(readFile(file), record);
    fs::remove_all(store);
  }
}

TEST_F(FileStoreTest, AFolderThatCannotBeCreatedMakesSavesFailQuietly) {
  writeFile(dir / "plainfile", "x");
  for (std::string folder : {dir / "plainfile", dir / "plainfile/lockbox"}) {
    SCOPED_TRACE(folder);
    std::shared_ptr<Record> record;
    std::string err = stderrOf([&] { record = makeFileStore(folder)->open("room1"); });
    ASSERT_TRUE(record);
    EXPECT_EQ(err, "");
    record->set("coinPoint", 990.0);
    bool ok = true;
    err = stderrOf([&] { ok = record->flush(); });
    EXPECT_FALSE(ok);
    EXPECT_EQ(lineCount(err), 1) << err;
    EXPECT_TRUE(sameValue(*record->get("coinPoint"), 990.0));  // the run goes on with memory
  }
}

TEST(StoreNames, OnlyPlainNamesAreOpened) {
  const std::string refused[] = {"", ".", "..", "../room1", "a/b", "/etc/passwd", "room1.json", "room 1",
                                 "r\xc3\xb6om", std::string("a\0b", 3), std::string(65, 'a'), "~"};
  TempDir dir;
  auto inner = dir / "store";
  auto files = makeFileStore(inner);
  MemoryStore memory;
  for (const auto& name : refused) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(isRecordName(name));
    std::string err = stderrOf([&] { EXPECT_EQ(files->open(name), nullptr); });
    EXPECT_EQ(lineCount(err), 1) << err;
    err = stderrOf([&] { EXPECT_EQ(memory.open(name), nullptr); });
    EXPECT_EQ(lineCount(err), 1) << err;
  }
  EXPECT_TRUE(filesIn(dir.path).empty());
  for (const std::string& name : std::vector<std::string>{"room1", "a-b_C9", std::string(64, 'z')}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(isRecordName(name));
    EXPECT_NE(files->open(name), nullptr);
    EXPECT_NE(memory.open(name), nullptr);
  }
}

TEST(DefaultStoreFolder, FollowsXdgDataHomeElseHome) {
  std::string savedXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
  bool hadXdg = std::getenv("XDG_DATA_HOME") != nullptr;
  std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  ::setenv("HOME", "/home/player", 1);
  ::setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(defaultStoreFolder(), "/data/lockbox");
  ::setenv("XDG_DATA_HOME", "relative/data", 1);  // to be ignored
  EXPECT_EQ(defaultStoreFolder(), "/home/player/.local/share/lockbox");
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(defaultStoreFolder(), "/home/player/.local/share/lockbox");
  ::setenv("HOME", savedHome.c_str(), 1);
  if (hadXdg) ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
}

TEST(MemoryStore, KeepsRecordsForTheStoresLifeAndCountsFlushes) {
  MemoryStore store;
  auto record = store.open("room1");
  record->set("coinPoint", 1000.0);
  record->set("levelopen_1", true);
  EXPECT_TRUE(record->flush());
  EXPECT_TRUE(record->flush());
  record.reset();
  auto again = store.open("room1");
  EXPECT_TRUE(sameValue(*again->get("coinPoint"), 1000.0));
  EXPECT_TRUE(sameValue(*again->get("levelopen_1"), true));
  EXPECT_EQ(store.flushes("room1"), 2);
  EXPECT_EQ(store.flushes("other"), 0);
  // What it saved is what the last flush had.
  again->set("coinPoint", 5.0);
  std::string why;
  auto saved = store.saved("room1", why);
  ASSERT_TRUE(saved) << why;
  EXPECT_TRUE(sameValue(saved->at("coinPoint"), 1000.0));
  EXPECT_FALSE(store.saved("other", why));
  EXPECT_EQ(why, "the record \"other\" was never flushed");
}

}  // namespace
}  // namespace lb
