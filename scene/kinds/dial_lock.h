// Dial locks: pieces that step one frame forward per tap, a piece on its last frame going back to
// frame 1; after each tap every piece's frame is compared with the target pattern and the needed
// flags are read, and when all match the lock's effect runs and its solved flag is set (or the
// clip the effect starts sets it, where it comes to rest). Held by the scene in one view
// (DialLock) or by a dial box (dial_box.h).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "scene/builder.h"

namespace lb::scene {

enum class Guard {
  Solved,     // frozen once solved
  Arming,     // pieces move only while every arming flag is 1 and it is unsolved
  Unguarded,  // every tap steps and tests; a later match runs the effect again
};

// What a lock is, wherever its pieces stand.
struct DialRule {
  std::string prefix;          // pieces prefix1 .. prefixN
  std::vector<int> targets{};  // one target frame per piece
  Needs needs{};               // must all hold for it to open, read after each tap
  std::string solved{};        // solved flag ("" : an unguarded lock may have none)
  Guard guard = Guard::Solved;
  std::vector<std::string> arming{};
  Steps effect{};       // in order; the solved flag is set after it
  int pieceFrames = 0;  // frames of each piece (0: its largest target, at least 2)
  // The clip the effect starts sets the solved flag where it comes to rest, not the solving tap:
  // a view left before then leaves the lock unsolved, to be solved again.
  bool solvedByEffect = false;

  int frames() const;
  std::string piece(int k) const { return prefix + std::to_string(k); }
  // The code that opens it, for the clue views of its needs and arming flags.
  Step::Code code() const;
  // The pieces as objects (role "dial").
  std::vector<Obj> pieces() const;
  // Registers the tap handler `<prefix>fun` on every piece inside `holder`.
  static void arm(const std::shared_ptr<const DialRule>& rule, SceneClip& scene, Clip& holder);
};

// A lock whose pieces stand in a close-up of the scene (or in a clip of it, `holder`).
struct DialLock {
  std::string view;
  DialRule rule;
  Steps whenSolved{};                 // the view set-up of a solved lock: its effect's clips at their end frames
  std::vector<std::string> copies{};  // views with copies of the pieces: posed from the flags, no taps
  std::vector<std::string> placed{};  // placed pieces: piece K is shown once flag K is 1
  bool hidesPieces = false;           // solved: the pieces are hidden instead of posed at their targets
  bool posesPieces = true;            // false: solved, the pieces start each entry on frame 1 (and stay)
  std::string holder{};               // path of a clip that holds the pieces ("" : the view)
  bool addsPieces = true;             // false: the pieces are drawn by the level itself
  std::string near{};                 // the pieces are laid out next to this object of the view ("" : in its rows)
  std::string copiesNear{};           // the same for the pieces of the copy views

  void addTo(LevelBuilder& level) const;
};

}  // namespace lb::scene
