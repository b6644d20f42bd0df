// A tiny level for the loader tests: a timeline with the stage labels, whose frame-1 script starts
// a repeating timer and a tween owned by the root, each writing trace lines.
#include "platform/core/player.h"
#include "platform/services/level_loader.h"

namespace {

// Module state: starts at 0 each time the module is mapped afresh.
int g_rootsMade = 0;

std::shared_ptr<lb::Clip> makeRoot() {
  auto symbol = std::make_shared<lb::Symbol>();
  symbol->className = "Level90";
  symbol->frames = 4;
  symbol->labels = {{"start", 2}, {"game", 3}, {"gover", 4}};
  symbol->scripts[1] = [](lb::Clip& root) {
    root.stop();
    lb::Player& p = lb::player();
    p.trace().write("level90 frame 1");
    p.setInterval(root.weak(), 100, [] { lb::player().trace().write("level90 timer"); });
    p.tween(
        root.weak(), 0, 1, 2.0, lb::Ease::Linear, [](double) { lb::player().trace().write("level90 tween"); },
        [] { lb::player().trace().write("level90 tween done"); });
  };
  auto root = lb::Clip::create(symbol);
  root->name = "level90";
  root->set("rootsMade", ++g_rootsMade);
  return root;
}

}  // namespace

LOCKBOX_DEFINE_LEVEL(makeRoot)
