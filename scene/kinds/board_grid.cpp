/*
 * Places squares in a grid of cells, builds the helper objects of a tile board and moves a picture
 * across it. The builders only fill in object descriptions, while the slide works on a live
 * display object through the player's tweening.
 */
#include "scene/kinds/board_grid.h"

#include <algorithm>

#include "scene/layout.h"
#include "scene/patterns.h"

#include "platform/core/player.h"

namespace lb::scene {

// Half the spare room goes on each side: column 2 with pitch 50 and size 40 starts at 2 * 50 + 5 =
// 105.
Rect gridPlace(int col, int row, double pitch, double size) {
  return Rect{col * pitch + (pitch - size) / 2, row * pitch + (pitch - size) / 2, size, size};
}

Obj gridHolder(double w, double h) {
  Obj mc;
  mc.name = "mc";
  mc.role = "clip";
  mc.w = w, mc.h = h;
  mc.last = 1;
  mc.place = Rect{0, 0, w, h};
  return mc;
}

void slide(DisplayObject& mover, Point to, double seconds, std::weak_ptr<DisplayObject> owner,
           std::function<void()> done) {
  // The tween holds the mover weakly, so a mover destroyed during the slide is skipped at each
  // update and not kept alive.
  std::weak_ptr<DisplayObject> m = mover.weak();
  Point from{mover.x, mover.y};
  Player::current().tween(
      std::move(owner), 0, 1, seconds, Ease::QuadOut,
      [m, from, to](double f) {
        if (auto o = m.lock()) {
          o->x = from.x + (to.x - from.x) * f;
          o->y = from.y + (to.y - from.y) * f;
        }
      },
      std::move(done));
}

void addBlockerAndPrize(Obj& board, const std::vector<std::string>& prize, int last, const std::function<Rect()>& park) {
  Obj cover;
  cover.name = "hide_mc1";
  cover.role = "clip";
  cover.visible = false;
  cover.last = 1;
  cover.place = park();
  board.add(std::move(cover));
  // A prize keeps its place in the column but is as wide as its name needs; the board widens with it.
  for (Obj& item : itemsInside(prize, last)) {
    // The board only ever grows: a prize at x 200 widened to 90 takes a board 260 wide to 290.
    Rect at = park();
    at.w = std::max(at.w, minWidth(item));
    board.w = std::max(board.w, at.x + at.w);
    item.place = at;
    board.add(std::move(item));
  }
}

}  // namespace lb::scene
