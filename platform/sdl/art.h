// Draws the display tree into an SDL renderer: artwork from content/ where a file exists, and
// otherwise placeholder art that tells the roles apart (hotspots, items, slots and their empty
// homes, dials, raised buttons, drop targets, text fields, framed backgrounds, playing clips).
//
// The window redraws only when DrawTracker (platform/core/draw_tracker.h) sees a change, so Art
// draws only from what the tracker records: a new input to drawing must be recorded there too,
// or a window at rest would not show it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/player.h"
#include "platform/sdl/class_colour.h"
#include "platform/sdl/draw_log.h"
#include "platform/sdl/stage_fit.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_FRect;
typedef struct _TTF_Font TTF_Font;

namespace lb::sdl {

class Art {
 public:
  // `contentFolder` may be ""; fonts missing on the machine mean no text is drawn.
  Art(SDL_Renderer* renderer, std::string contentFolder);
  ~Art();
  Art(const Art&) = delete;
  Art& operator=(const Art&) = delete;

  // Clears the target and draws the stage of `player`, scaled by `fit` (stage -> output pixels).
  void draw(Player& player, const StageFit& fit);
  bool hasFont() const { return !fontPath_.empty(); }
  // Records the next draws into `log` (nullptr: no record).
  void record(DrawLog* log) { log_ = log; }

 private:
  struct Text {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
  };
  SDL_Renderer* r_;
  std::string content_;
  std::string fontPath_;
  std::map<int, TTF_Font*> fonts_;           // by pixel size
  std::map<std::string, Text> texts_;        // rendered labels, by size, colour and text
  std::map<std::string, SDL_Texture*> images_;  // by file stem; nullptr: no such file
  const StageFit* fit_ = nullptr;
  TextField* focused_ = nullptr;
  DrawLog* log_ = nullptr;
  Rgb backdrop_{};  // the scene clip's colour, drawn under the views
  std::vector<std::string> path_;    // names from the stage to the object drawn, while recording
  std::vector<std::string> layers_;  // the layers around it, innermost last, while recording
  // A holder's labels are drawn after what it holds, in its top band, so that nothing it holds
  // covers them.
  struct PendingLabel {
    std::string text;
    double size;
    Rgb colour;
    double alpha;
  };
  std::vector<PendingLabel>* pending_ = nullptr;
  std::size_t labelOwner_ = 0;  // the box whose labels are drawn, while recording
  float border_ = 0;  // the frame width of the object being drawn
  Rect own_{};        // and its box, in window pixels
  // The opaque boxes filled this frame, in order (an unknown colour: a picture).
  struct Filled {
    Rect at;
    bool known;
    Rgb colour;
  };
  std::vector<Filled> filled_;

  void drawTree(DisplayObject& o, double alpha);
  void drawChildren(DisplayObject& o, double alpha);
  void drawOwn(DisplayObject& o, double alpha);
  void drawPlaceholder(DisplayObject& o, const SDL_FRect& box, double alpha);
  void drawTextField(TextField& t, const SDL_FRect& box, double alpha);
  void drawGlow(const SDL_FRect& box, double alpha);
  void drawDropSpot(DisplayObject& o, double alpha);
  void drawTakes(DisplayObject& o, const SDL_FRect& box, double alpha);
  void drawBrackets(const SDL_FRect& box, double alpha);
  // Returns the top of the copies drawn (0: none).
  float drawFits(DisplayObject& o, const SDL_FRect& box, double alpha);
  float fitsMargin() const;
  float fitWidth(const std::string& text);
  int fitRows(const ArtHint& h, float width, int most);
  int fitRows(const DisplayObject& o, const SDL_FRect& box);
  void drawTileHints(DisplayObject& o, const SDL_FRect& box, double alpha);
  float drawLens(float x, float y, double alpha);
  float drawLeads(DisplayObject& o, const SDL_FRect& box, double alpha);
  SDL_FRect leadsBand(const DisplayObject& o, const SDL_FRect& box);
  void drawEmptyTile(DisplayObject& o, double alpha);
  void drawStillSign(DisplayObject& o, double alpha);
  // What the draw log keeps of the object being drawn and of the marks laid over the art (the
  // fill and border are also kept for the rest of the frame).
  void logMark(const SDL_FRect& bar, bool bracket = false);
  void logBorder(float width);
  void logFill(Rgb colour, double alpha);
  // Where the labels of `o` go: `box` inset by `pad`, and clear of its raised edge and of the
  // brackets that mark it as a drop target.
  SDL_FRect labelRoom(const DisplayObject& o, const SDL_FRect& box, float pad);
  float buttonEdge(const DisplayObject& o) const;
  float takesWidth() const;
  // A token's colour, shaded when it is alike what is filled under its centre.
  Rgb tokenColour(Rgb colour, const SDL_FRect& box) const;
  // Whether `s` fits `room` at the smallest label size.
  bool fitsAtLeast(const std::string& s, const SDL_FRect& room);
  // Whether `o` is labelled `name` in `room` (a piece inside a tile only where it fits there).
  bool nameFits(const DisplayObject& o, const std::string& name, const SDL_FRect& room);
  SDL_Texture* image(DisplayObject& o);

  // Text helpers; sizes are in stage units and scaled like everything else.
  TTF_Font* font(int pixelSize);
  const Text* text(const std::string& s, double stageSize, Rgb colour, int wrapWidth = 0);
  bool measure(const std::string& s, double stageSize, int& w, int& h);
  enum class Align { TopLeft, Centre, BottomRight };
  void drawLabel(const std::string& s, double stageSize, Rgb colour, double alpha, const SDL_FRect& box, Align align);
  // drawLabel now, or after the object's children while a holder is drawn.
  void label(const std::string& s, double stageSize, Rgb colour, double alpha, const SDL_FRect& box, Align align);
};

}  // namespace lb::sdl
