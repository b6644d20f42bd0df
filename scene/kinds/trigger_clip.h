// A trigger clip: a small clip that changes in two steps. The scene fills it (a drop poses it on
// its waiting frame 2 and sets the filled flag); there it rests and arms its trigger part. One tap
// on the part, while the played flag is 0, plays the rest of the clip with the scene's input off
// from frame 3 and sets the played flag; the last frame rests, turns input on and offers the
// clip's items (and does any further end action, a gate's for instance).
//
// The kind draws the clip in its view (unless the level has) and pictures of it in the copy
// views, and poses it on every entry from the two flags, the played flag first. The drop that
// fills it is the scene's: a drop test or interchangeable sockets with `triggers` set.
#pragma once

#include <string>
#include <vector>

#include "scene/builder.h"

namespace lb::scene {

struct TriggerClip {
  enum class Form {
    Full,     // 1 rest; 2 rest, part armed; 3 input off; last rest, input on, items, end action
    Stepped,  // 1 rest; 2 rest, part armed; 3 rest: every tap on the part poses the clip on 3
              // and sets the played flag, with no guard, no input lock and no items
  };

  std::string name{};
  std::string className{};
  std::string view{};                 // the close-up that holds it
  std::vector<std::string> copies{};  // views that show a picture of it, posed by the same rule
  int last = 13;
  std::string part{};                // the trigger part; its tap handler is the part's name + "fun"
  int partFrames = 1;                // the part's frames (a tap step may turn it)
  std::string filled{};              // set by the scene's drop that poses the clip on frame 2
  std::string played{};              // tested and set by the trigger part's tap
  std::vector<std::string> items{};  // armed on the last frame
  Steps end{};                       // further end-action steps of the last frame
  Steps tap{};                       // further steps of the tap, before the clip plays on
  Form form = Form::Full;

  // The clip as the kind draws it: its frame steps, the part and the items inside.
  Obj clip() const;
  void addTo(LevelBuilder& level) const;
};

}  // namespace lb::scene
