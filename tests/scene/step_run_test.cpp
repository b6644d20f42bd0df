// A step's code is shared by its copies: a copy runs it after the step it was copied from is gone,
// and an empty function or a null pointer gives no code (the scene skips such a step instead of
// calling it).
#include "fixture.h"

namespace lb::scene::test {
namespace {

using StepRunTest = SceneFixture;

void noCode(StepContext&) {}

TEST_F(StepRunTest, CopiesShareTheCodeAndEmptyCodeIsNone) {
  struct Case {
    const char* what;
    StepRun run;
    bool present;
  };
  const Case cases[] = {
      {"nothing", StepRun{}, false},
      {"an empty function", StepRun{std::function<void(StepContext&)>{}}, false},
      {"a null function pointer", StepRun{static_cast<void (*)(StepContext&)>(nullptr)}, false},
      {"a function pointer", StepRun{&noCode}, true},
      {"a function", StepRun{std::function<void(StepContext&)>(noCode)}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(static_cast<bool>(c.run), c.present) << c.what;

  play(skeleton(1, {}).build());
  StepContext ctx{scene(), scene()};
  auto count = std::make_shared<int>(0);
  Steps copies;
  {
    Step original{"count", [count, by = std::string(40, 'x')](StepContext&) { *count += static_cast<int>(by.size()); }};
    copies = {original, original};
    original.run(ctx);
  }
  for (const Step& s : copies) s.run(ctx);
  EXPECT_EQ(*count, 3 * 40);
}

}  // namespace
}  // namespace lb::scene::test
