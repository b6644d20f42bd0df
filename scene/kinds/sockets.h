// Interchangeable sockets: several drop targets that each take any one slot of a set, once. Any
// slot of the set fills any empty socket; the fill uses the slot up. Each socket keeps its state
// in a filled flag (and, with the opening tap, an open flag), which locks and boxes read; nothing
// records which slot went where.
//
// The kind adds, for each view that holds sockets, one view group of drop tests (tried in the
// order of `sockets`, so one release fills at most one socket), and to every view that shows the
// sockets, their parts or their indicators a redraw from the flags. Objects that the level has not
// drawn itself are added: the sockets, their parts (drawn over them), the indicators, and in the
// copy views pictures of them.
#pragma once

#include <string>
#include <vector>

#include "scene/builder.h"

namespace lb::scene {

struct Socket {
  std::string view{};                // the close-up that holds it
  std::string target{};              // the drop target (a clip for the step and play fills)
  std::string filled{};              // its filled flag
  std::vector<std::string> parts{};  // show fill: shown when filled; none: the target shows itself
  int rest = 0;                      // step and play fills: its own rest frame (0: the set's)
  std::string open{};                // opening tap: its open flag
};

// Sockets whose filled flags one lock reads together; the indicator (a picture, optional) is shown
// once all of them are filled. The indicator stands in the view of the group's sockets.
struct SocketGroup {
  std::vector<std::string> targets{};
  std::string indicator{};
};

struct Sockets {
  enum class Fill {
    Show,  // shows the socket's parts (or the socket itself, hidden until then)
    Step,  // the socket goes to frame 2 (its rest frame) and stays
    Play,  // the socket plays from frame 2 (3 with the opening tap) to its rest frame
  };
  // Where the fill condition (filled flag 0, open flag 1) stands in each socket's drop test.
  enum class Guard {
    Inside,     // guards the fill: the first socket the slot overlaps decides, filled or not
    Condition,  // part of the test: the first empty socket the slot overlaps is filled
  };

  std::vector<std::string> slots{};  // the set: every socket takes any of them
  std::vector<Socket> sockets{};     // in the order they are tried
  Fill fill = Fill::Show;
  int rest = 2;  // step and play fills: the frame a filled socket rests on
  Guard guard = Guard::Inside;
  std::vector<SocketGroup> groups{};
  int counter = -1;  // counted: the set counter that each fill counts down
  // The sockets are trigger clips (a step fill poses them on their waiting frame): their pose on
  // view entry is the trigger clip's own, which reads the played flag first.
  bool triggers = false;
  std::vector<std::string> copies{};  // views that draw copies of the sockets, parts and indicators

  void addTo(LevelBuilder& level) const;
};

}  // namespace lb::scene
