// A drop set: several slots dropped one by one on one target, each leaving a mark and a flag, the
// target acting when the set is full. Forms: any order, fixed order, a gate that every piece
// needs, an opening piece, a closing piece, counted (a set counter counts the pieces down). Its
// tests form one view group, in the order opening piece, pieces, closing piece.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "scene/builder.h"

namespace lb::scene {

struct DropSet {
  struct Piece {
    std::string slot;
    std::string flag;
    std::string shows{};   // a part shown once placed (hidden until then, on every entry)
    Steps mark{};          // further steps of its drop (a part played, the target posed ...)
    bool keep = false;     // the slot stays carried (then the piece also needs its flag at 0)
    std::string target{};  // another target for this piece ("" : the set's)
  };
  std::string view;
  std::string target;
  std::vector<Piece> pieces{};
  Needs gate{};                    // every piece needs these
  bool gateInside = true;          // the gate guards the effect (unmet: the group ends)
  bool fixedOrder = false;         // each piece needs the flag of the one before
  std::optional<Piece> opening{};  // accepted first, alone; the other pieces need its flag
  std::optional<Piece> closing{};  // accepted once every piece flag is 1
  int counter = -1;                // counted: each piece placed counts this counter down
  Steps joint{};                   // when every piece flag is 1, after each piece
  Steps redraw{};                  // further set-up steps of the view (the finished target)

  void addTo(LevelBuilder& level) const;
};

}  // namespace lb::scene
