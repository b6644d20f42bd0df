// Boards whose picture, shrunk to fit its crowded view, is still too small for its pieces' names:
// level 24's graph board in img1, whose 26 pieces stand at fixed places. The render tests let
// these names spill and cover one another, and nothing else. A board leaves this list once its
// layout gives its pieces room; a listed level that reports none of it fails, so that the list
// stays true.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace lb::test {

struct PiecesTooSmall {
  int level;
  std::string view;
  std::string board;  // the board's path as the draw log names it; its pieces are its children
};

inline const std::vector<PiecesTooSmall> kPiecesTooSmall = {{24, "img1", "Main.mc..scene.door9.mc"}};

// The levels listed.
inline std::set<int> levelsWithPiecesTooSmall() {
  std::set<int> out;
  for (const PiecesTooSmall& p : kPiecesTooSmall) out.insert(p.level);
  return out;
}

// Whether `problem`, drawn in `view` of `level`, is a listed board's pieces' own: every object it
// names (a path from the stage, "Main...") is a piece of that board.
inline bool amongPiecesTooSmall(int level, const std::string& view, const std::string& problem) {
  for (const PiecesTooSmall& p : kPiecesTooSmall) {
    if (p.level != level || p.view != view) continue;
    bool named = false, others = false;
    for (std::size_t at = problem.find("Main."); at != std::string::npos; at = problem.find("Main.", at + 1)) {
      bool startsWord = at == 0 || problem[at - 1] == ' ';
      if (!startsWord) continue;
      named = true;
      std::size_t end = problem.find_first_of(" \"", at);
      std::string path = problem.substr(at, end == std::string::npos ? std::string::npos : end - at);
      if (path.rfind(p.board + ".", 0) != 0) others = true;
    }
    if (named && !others) return true;
  }
  return false;
}

}  // namespace lb::test
