#include "platform/sdl/art.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <set>
#include <vector>

#include "platform/sdl/content.h"
#include "platform/sdl/image_library.h"

namespace lb::sdl {

namespace {

constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr std::size_t kMaxCachedTexts = 512;
constexpr Rgb kInk{20, 20, 24};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kGlow{255, 214, 64};
// The smallest label size, in stage units, that still reads at the stage's own size.
constexpr double kMinLabelSize = 8;
// The height of a chip that shows what fits a drop spot, and of a tile's badges, in stage units.
constexpr float kFitHeight = 12;
// The room a drop spot keeps above those copies for a line of its name.
constexpr float kFitNameLine = 14;
// How strongly a lock's piece that a tap would not move is drawn.
constexpr double kStillAlpha = 0.4;

std::uint8_t byteAlpha(double a) { return static_cast<std::uint8_t>(std::clamp(a, 0.0, 1.0) * 255 + 0.5); }

Rgb mix(Rgb a, Rgb b, double t) {
  auto m = [t](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>(x + (y - x) * t); };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

// An opaque colour is drawn without blending: the result is the same, and the software renderer
// then copies pixels instead of mixing each one.
void setColour(SDL_Renderer* r, Rgb c, double alpha) {
  std::uint8_t a = byteAlpha(alpha);
  SDL_SetRenderDrawBlendMode(r, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r, c.r, c.g, c.b, a);
}

void fill(SDL_Renderer* r, const SDL_FRect& box, Rgb c, double alpha) {
  setColour(r, c, alpha);
  SDL_RenderFillRectF(r, &box);
}

void frame(SDL_Renderer* r, const SDL_FRect& box, Rgb c, double alpha, int thickness) {
  setColour(r, c, alpha);
  for (int i = 0; i < thickness; ++i) {
    SDL_FRect b{box.x + i, box.y + i, box.w - 2 * i, box.h - 2 * i};
    if (b.w <= 0 || b.h <= 0) break;
    SDL_RenderDrawRectF(r, &b);
  }
}

SDL_FRect inset(const SDL_FRect& b, float d) { return {b.x + d, b.y + d, b.w - 2 * d, b.h - 2 * d}; }

// A raised edge: light along the top and left, dark along the bottom and right, so that a button
// stands out of the flat boxes around it.
void bevel(SDL_Renderer* r, const SDL_FRect& box, double alpha, int thickness) {
  for (int i = 0; i < thickness; ++i) {
    auto d = static_cast<float>(i);
    float x0 = box.x + d, y0 = box.y + d, x1 = box.x + box.w - 1 - d, y1 = box.y + box.h - 1 - d;
    if (x1 <= x0 || y1 <= y0) break;
    setColour(r, kWhite, alpha * 0.85);
    SDL_RenderDrawLineF(r, x0, y0, x1, y0);
    SDL_RenderDrawLineF(r, x0, y0, x0, y1);
    setColour(r, kInk, alpha * 0.85);
    SDL_RenderDrawLineF(r, x0, y1, x1, y1);
    SDL_RenderDrawLineF(r, x1, y0, x1, y1);
  }
}

// Brackets at the four corners of `box`, `len` long and `thickness` wide, in `c`; returns the
// bars drawn (none when the box is too small).
std::vector<SDL_FRect> corners(SDL_Renderer* r, const SDL_FRect& box, float len, float thickness, Rgb c, double alpha) {
  len = std::min({len, box.w / 2, box.h / 2});
  if (len <= 0) return {};
  const float x0 = box.x, y0 = box.y, x1 = box.x + box.w, y1 = box.y + box.h;
  const SDL_FRect bars[] = {
      {x0, y0, len, thickness}, {x0, y0, thickness, len},                          // top left
      {x1 - len, y0, len, thickness}, {x1 - thickness, y0, thickness, len},        // top right
      {x0, y1 - thickness, len, thickness}, {x0, y1 - len, thickness, len},        // bottom left
      {x1 - len, y1 - thickness, len, thickness}, {x1 - thickness, y1 - len, thickness, len}};  // bottom right
  setColour(r, c, alpha);
  SDL_RenderFillRectsF(r, bars, 8);
  return {std::begin(bars), std::end(bars)};
}

std::vector<SDL_FPoint> rim(const SDL_FRect& box) {
  constexpr int kSegments = 40;
  float cx = box.x + box.w / 2, cy = box.y + box.h / 2, rx = box.w / 2, ry = box.h / 2;
  std::vector<SDL_FPoint> points;
  for (int i = 0; i <= kSegments; ++i) {
    double a = 2 * M_PI * i / kSegments;
    points.push_back({cx + rx * static_cast<float>(std::cos(a)), cy + ry * static_cast<float>(std::sin(a))});
  }
  return points;
}

void ellipseOutline(SDL_Renderer* r, const SDL_FRect& box, Rgb line, double alpha, int thickness) {
  setColour(r, line, alpha);
  for (int i = 0; i < thickness; ++i) {
    std::vector<SDL_FPoint> points = rim(inset(box, static_cast<float>(i)));
    SDL_RenderDrawLinesF(r, points.data(), static_cast<int>(points.size()));
  }
}

// An ellipse inscribed in `box`, filled as a fan of triangles and outlined.
void ellipse(SDL_Renderer* r, const SDL_FRect& box, Rgb fillColour, Rgb line, double alpha) {
  std::vector<SDL_FPoint> points = rim(box);
  SDL_Color c{fillColour.r, fillColour.g, fillColour.b, byteAlpha(alpha)};
  SDL_FPoint centre{box.x + box.w / 2, box.y + box.h / 2};
  std::vector<SDL_Vertex> v;
  v.reserve(points.size() * 3);
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    v.push_back({centre, c, {0, 0}});
    v.push_back({points[i], c, {0, 0}});
    v.push_back({points[i + 1], c, {0, 0}});
  }
  setColour(r, fillColour, alpha);  // the triangles take the draw blend mode
  SDL_RenderGeometry(r, nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
  ellipseOutline(r, box, line, alpha, 1);
}

bool holdsShown(const DisplayObject& o) {
  return std::any_of(o.children().begin(), o.children().end(), [](const auto& c) { return c->visible; });
}

bool showsText(const DisplayObject& o) {
  for (const auto& c : o.children())
    if (auto* t = dynamic_cast<const TextField*>(c.get()); t && t->visible && !t->text.empty()) return true;
  return false;
}

// The band along the top of `area` where a holder or an opened lid writes its name.
Rect topBand(Rect area) {
  area.h = kHolderLabelBand;
  return area;
}

// Whether a shown sibling that lies inside `o` (what an opened lid lay over) reaches into the band
// along its top.
bool topBandTaken(const DisplayObject& o) {
  if (!o.parent()) return false;
  const Rect lid = o.bounds(), band = topBand(lid);
  for (const auto& c : o.parent()->children()) {
    Rect b = c->bounds();
    bool inside = b.x >= lid.x - 1 && b.y >= lid.y - 1 && b.x + b.w <= lid.x + lid.w + 1 && b.y + b.h <= lid.y + lid.h + 1;
    if (c.get() != &o && c->visible && inside && b.overlaps(band)) return true;
  }
  return false;
}

bool round(const std::string& role) { return role == "item" || role == "dial"; }

const std::string& caption(const DisplayObject& o) { return o.caption.empty() ? o.name : o.caption; }

std::string frameSuffix(DisplayObject& o) {
  Clip* c = o.asClip();
  if (!c || c->totalFrames() <= 1) return "";
  return " " + std::to_string(c->currentFrame()) + "/" + std::to_string(c->totalFrames());
}

}  // namespace

Art::Art(SDL_Renderer* renderer, std::string contentFolder) : r_(renderer), content_(std::move(contentFolder)) {
  std::error_code ec;
  // TTF_Init and TTF_Quit are counted, so each Art takes and gives back one reference.
  if (std::filesystem::is_regular_file(kFontPath, ec) && TTF_Init() == 0) fontPath_ = kFontPath;
}

Art::~Art() {
  for (auto& [k, t] : texts_) SDL_DestroyTexture(t.texture);
  for (auto& [k, t] : images_)
    if (t) SDL_DestroyTexture(t);
  for (auto& [k, f] : fonts_)
    if (f) TTF_CloseFont(f);
  if (!fontPath_.empty()) TTF_Quit();
}

void Art::draw(Player& player, const StageFit& fit) {
  fit_ = &fit;
  focused_ = player.focusedText();
  SDL_SetRenderDrawColor(r_, 40, 40, 48, 255);
  SDL_RenderClear(r_);
  filled_.clear();
  drawChildren(player.stage(), 1.0);
}

// In order, but a stack's count last: it stays on its tile's home even when a drag has raised the
// tile over it.
void Art::drawChildren(DisplayObject& o, double alpha) {
  for (const auto& child : o.children())
    if (child->role != "stack") drawTree(*child, alpha);
  for (const auto& child : o.children())
    if (child->role == "stack") drawTree(*child, alpha);
}

void Art::drawTree(DisplayObject& o, double alpha) {
  if (!o.visible) {
    if (o.dropSpot && !o.hint.spent)
      drawDropSpot(o, alpha);
    else if (o.role == "slot")
      drawEmptyTile(o, alpha);
    return;
  }
  double a = alpha * std::clamp(o.alpha, 0.0, 1.0);
  if (a <= 0) return;
  bool popup = log_ && (o.role == "panel" || o.role == "dialog" || o.role == "notice" || o.role == "overlay" ||
                        o.role == "background");
  if (log_) path_.push_back(o.name);
  if (popup) {
    std::string path;
    for (const std::string& n : path_) path += (path.empty() ? "" : ".") + n;
    layers_.push_back(std::move(path));
  }
  bool holds = holdsShown(o);
  std::vector<PendingLabel> later;
  pending_ = holds ? &later : nullptr;
  bool still = o.hint.motion == ArtHint::Motion::Still;
  drawOwn(o, still ? a * kStillAlpha : a);
  if (still) drawStillSign(o, a);
  float edge = std::max(border_, o.dropSpot && !o.hint.spent ? takesWidth() : 0.0f);
  pending_ = nullptr;
  std::size_t own = log_ && !log_->boxes.empty() ? log_->boxes.size() - 1 : 0;
  drawChildren(o, a);
  // A holder's name goes in the band along its top, which the layout keeps clear of what it holds;
  // a name too long for one line there is wrapped over the holder instead. A holder inside another
  // whose band is taken by what it holds (a grid of pieces at fixed places) is named by the one
  // around it.
  Rect whole = fit_->toWindow(o.ownBounds());
  Rect ownBand = topBand(o.ownBounds());
  bool bandTaken = std::any_of(o.children().begin(), o.children().end(),
                               [&](const auto& c) { return c->visible && c->bounds().overlaps(ownBand); });
  DisplayObject* around = o.parent();
  if (bandTaken && around && around->parent() && around->role != "scene" && around->role != "holder") later.clear();
  // A holder that takes something has its brackets and what fits it drawn over what it holds.
  float fitsTop = 0;
  if (holds && o.dropSpot && !o.hint.spent) {
    labelOwner_ = own;
    SDL_FRect box{static_cast<float>(whole.x), static_cast<float>(whole.y), static_cast<float>(whole.w),
                  static_cast<float>(whole.h)};
    drawBrackets(box, a);
    fitsTop = drawFits(o, box, a);
  }
  float leads = 0;
  if (!o.hint.leadsTo.empty()) {
    labelOwner_ = own;
    leads = drawLeads(o, SDL_FRect{static_cast<float>(whole.x), static_cast<float>(whole.y), static_cast<float>(whole.w),
                           static_cast<float>(whole.h)},
              a);
  }
  for (const PendingLabel& l : later) {
    labelOwner_ = own;
    // Inside the holder's frame.
    float side = std::max(2.0f, edge + 1), top = std::max(1.0f, edge + 1);
    SDL_FRect band{static_cast<float>(whole.x) + side, static_cast<float>(whole.y) + top,
                   static_cast<float>(whole.w) - 2 * side - leads,
                   static_cast<float>(kHolderLabelBand * fit_->scaleY()) - top};
    // The band reaches down to what it holds (the layout gives a long name more lines).
    double held = whole.y + whole.h;
    for (const auto& c : o.children())
      if (c->visible) held = std::min(held, fit_->toWindow(c->bounds()).y);
    band.h = std::max(band.h, static_cast<float>(held - whole.y) - top);
    // And no further than the copies of what fits it drawn in that band.
    if (fitsTop > band.y) band.h = std::min(band.h, fitsTop - 1 - band.y);
    int w = 0, h = 0;
    if (measure(l.text, kMinLabelSize, w, h) && w > band.w && h * 2 > band.h)
      band.h = static_cast<float>(whole.h) - 2 * top;
    drawLabel(l.text, l.size, l.colour, l.alpha, band, Align::TopLeft);
  }
  if (popup) layers_.pop_back();
  if (log_) path_.pop_back();
}

void Art::label(const std::string& s, double stageSize, Rgb colour, double alpha, const SDL_FRect& box, Align align) {
  if (pending_)
    pending_->push_back({s, stageSize, colour, alpha});
  else
    drawLabel(s, stageSize, colour, alpha, box, align);
}

void Art::drawOwn(DisplayObject& o, double alpha) {
  Rect area = o.ownBounds();
  // A holder only holds (the game screen's level holder, a level's holder of the slots).
  if (area.empty() || o.role == "holder") return;
  Rect w = fit_->toWindow(area);
  SDL_FRect box{static_cast<float>(w.x), static_cast<float>(w.y), static_cast<float>(w.w), static_cast<float>(w.h)};
  border_ = 0;
  own_ = w;
  if (log_) {
    std::string path;
    for (const std::string& n : path_) path += (path.empty() ? "" : ".") + n;
    bool seeThrough = o.role == "hotspot" || o.role == "opened" || alpha < 0.5 ||
                      (dynamic_cast<TextField*>(&o) && !dynamic_cast<TextField*>(&o)->editable);
    log_->boxes.push_back({std::move(path), w, !seeThrough, layers_.empty() ? "" : layers_.back(), o.covers, o.role,
                           o.buttonMode || o.role == "button"});
    labelOwner_ = log_->boxes.size() - 1;
  }
  if (o.glow) drawGlow(box, alpha);
  if (auto* t = dynamic_cast<TextField*>(&o)) {
    drawTextField(*t, box, alpha);
    return;
  }
  if (SDL_Texture* img = image(o)) {
    SDL_SetTextureAlphaMod(img, byteAlpha(alpha));
    SDL_RenderCopyF(r_, img, nullptr, &box);
    if (alpha >= 0.5) filled_.push_back({w, false, {}});
    // The picture shows the place; the marks still say what goes there and what a tile does.
    if (o.dropSpot && !o.hint.spent) drawTakes(o, box, alpha);
    if (o.role == "slot") drawTileHints(o, box, alpha);
  } else {
    drawPlaceholder(o, box, alpha);
  }
  if (o.buttonMode) {
    // A hotspot is an area with a plain thick frame; a button stands out raised.
    if (round(o.role)) {
      ellipseOutline(r_, box, kInk, alpha, 2);
      logBorder(2);
    } else if (o.role == "hotspot") {
      frame(r_, box, kInk, alpha, 2);
      logBorder(2);
    } else {
      frame(r_, box, kInk, alpha, 1);
      bevel(r_, inset(box, 1), alpha, static_cast<int>(buttonEdge(o)) - 1);
      logBorder(buttonEdge(o));
    }
  }
  if (Clip* c = o.asClip(); c && c->isPlaying() && c->totalFrames() > 1) {
    // Progress mark: how far through its frames a playing clip is.
    float done = static_cast<float>(c->currentFrame()) / static_cast<float>(c->totalFrames());
    float barH = std::max(3.0f, static_cast<float>(4 * fit_->scaleY()));
    SDL_FRect track{box.x, box.y + box.h - barH, box.w, barH};
    fill(r_, track, kWhite, alpha * 0.6);
    fill(r_, SDL_FRect{track.x, track.y, track.w * done, barH}, kInk, alpha);
  }
}

void Art::drawPlaceholder(DisplayObject& o, const SDL_FRect& box, double alpha) {
  Rgb colour = classColour(o.className.empty() ? o.name : o.className);
  Rgb line = mix(colour, kInk, 0.6);
  const std::string& role = o.role;
  // A drop target's mark goes under its label, so that the label stays whole.
  auto takes = [&] {
    if (o.dropSpot && !o.hint.spent) drawTakes(o, box, alpha);
  };
  // The scene clip spans the stage under everything: its colour only, no label for the slots to hide.
  if (role == "scene") {
    fill(r_, box, colour, alpha);
    logFill(colour, alpha);
    backdrop_ = colour;
    return;
  }
  // A view's background names the view in its lower right corner; a cover with a caption (the
  // pause cover) says what it is in its middle.
  // Its edge always shows: it is framed, and a colour too close to the backdrop's is lightened.
  if (role == "background") {
    Rgb shown = alike(colour, backdrop_) ? mix(colour, kWhite, 0.45) : colour;
    fill(r_, box, shown, alpha);
    logFill(shown, alpha);
    int edge = std::max(1, static_cast<int>(std::lround(2 * fit_->scaleY())));
    frame(r_, box, line, alpha * 0.9, edge);
    logBorder(static_cast<float>(edge));
    takes();
    if (!o.caption.empty())
      label(o.caption, 28, kInk, alpha, labelRoom(o, box, 3), Align::Centre);
    else if (o.name.rfind("img", 0) == 0)
      label(o.name, 9, line, alpha * 0.8, labelRoom(o, box, 3), Align::BottomRight);
    return;
  }
  // An opened lid or cover: only its outline, so that what it lay over shows through.
  // Its name goes in the band along its top that the layout keeps over several things it covered,
  // clear of them; over one, in its lower right corner.
  if (role == "opened") {
    frame(r_, box, line, alpha * 0.8, 2);
    logBorder(2);
    takes();
    bool band = !topBandTaken(o);
    SDL_FRect room = labelRoom(o, box, 3);
    if (band) room.h = std::min(room.h, static_cast<float>(kHolderLabelBand * fit_->scaleY()) - (room.y - box.y));
    label(caption(o) + frameSuffix(o), 9, line, alpha * 0.8, room, band ? Align::TopLeft : Align::BottomRight);
    return;
  }
  if (role == "hotspot") {
    fill(r_, box, colour, alpha * 0.22);
    frame(r_, box, line, alpha * 0.7, 1);
    logBorder(1);
    takes();
    label(caption(o), 10, line, alpha * 0.8, labelRoom(o, box, 2), Align::TopLeft);
    return;
  }
  if (role == "item") {
    Rgb token = tokenColour(colour, box);
    ellipse(r_, box, token, line, alpha);
    logFill(token, alpha);
    logBorder(1);
    takes();
    SDL_FRect room = labelRoom(o, box, 2);
    std::string name = caption(o) + frameSuffix(o);
    if (nameFits(o, name, room)) label(name, 11, kInk, alpha, room, Align::Centre);
    return;
  }
  if (role == "slot") {
    // A filled tile names what it holds in its upper part; a stack's count stands below, on the
    // right (the scene's own text, placed there).
    fill(r_, box, mix(colour, kWhite, 0.55), alpha);
    logFill(mix(colour, kWhite, 0.55), alpha);
    // A frame no wider than a name can spare in a tile (its raised edge is a single line).
    frame(r_, box, line, alpha, 2);
    logBorder(2);
    takes();
    SDL_FRect name = labelRoom(o, box, 3);
    name.h = box.h * 0.6f - (name.y - box.y);
    label(caption(o), 11, kInk, alpha, name, Align::Centre);
    drawTileHints(o, box, alpha);
    return;
  }
  if (role == "dial") {
    ellipse(r_, box, colour, line, alpha);
    logFill(colour, alpha);
    logBorder(1);
    takes();
    Clip* c = o.asClip();
    std::string number = std::to_string(c ? c->currentFrame() : 1);
    // A piece named with the view of its lock ("so1 (img9)") has the view along its top.
    std::string name = caption(o), view;
    if (std::size_t at = name.find(" ("); at != std::string::npos && name.back() == ')') {
      view = name.substr(at + 2, name.size() - at - 3);
      name.resize(at);
    }
    double size = std::clamp(std::min(box.w, box.h) / fit_->scaleY() * (view.empty() ? 0.4 : 0.3), 10.0, 40.0);
    label(number, size, kInk, alpha, labelRoom(o, box, 2), Align::Centre);
    SDL_FRect room = labelRoom(o, box, 2);
    SDL_FRect foot{room.x, box.y + box.h * 0.72f, room.w, box.h * 0.2f};
    label(name, 9, line, alpha, foot, Align::Centre);
    if (!view.empty()) label(view, 9, line, alpha, SDL_FRect{room.x, box.y + box.h * 0.1f, room.w, box.h * 0.2f}, Align::Centre);
    return;
  }
  fill(r_, box, colour, alpha);
  logFill(colour, alpha);
  frame(r_, box, line, alpha, 1);
  logBorder(1);
  takes();
  // An object that shows a text of its own (a labelled button) is read by that text.
  SDL_FRect room = labelRoom(o, box, 3);
  std::string name = caption(o) + frameSuffix(o);
  if (!showsText(o) && nameFits(o, name, room))
    label(name, 11, kInk, alpha, room, role == "button" || o.buttonMode ? Align::Centre : Align::TopLeft);
}

// A piece of a tile's drawing too small for its name at the smallest size goes without: the tile
// names it.
bool Art::nameFits(const DisplayObject& o, const std::string& name, const SDL_FRect& room) {
  for (const DisplayObject* p = o.parent(); p; p = p->parent())
    if (p->role == "slot") return fitsAtLeast(name, room);
  return true;
}

float Art::buttonEdge(const DisplayObject& o) const {
  if (!o.buttonMode) return 0;
  if (round(o.role) || o.role == "hotspot") return 2;
  if (o.role == "slot") return 2;
  return static_cast<float>(1 + std::max(2, static_cast<int>(std::lround(3 * fit_->scaleY()))));
}

// A lock's piece that a tap would not move now: drawn faint (see drawTree), with a small padlock in
// its upper right corner, clear of its number and its name.
void Art::drawStillSign(DisplayObject& o, double alpha) {
  Rect area = o.ownBounds();
  if (area.empty()) return;
  Rect w = fit_->toWindow(area);
  auto px = static_cast<float>(fit_->scaleY());
  const float bodyW = 9 * px, bodyH = 7 * px, shackle = 6 * px;
  SDL_FRect body{static_cast<float>(w.x + w.w) - bodyW - 1, static_cast<float>(w.y) + shackle / 2 + 1, bodyW, bodyH};
  SDL_FRect loop{body.x + bodyW / 2 - shackle / 2, body.y - shackle / 2, shackle, shackle};
  ellipseOutline(r_, loop, kInk, alpha, std::max(1, static_cast<int>(std::lround(1.5 * px))));
  fill(r_, body, kInk, alpha);
  fill(r_, SDL_FRect{body.x + bodyW / 2 - px, body.y + bodyH / 3, 2 * px, bodyH / 3}, kWhite, alpha);
  logMark({loop.x, loop.y, body.w, body.y + body.h - loop.y});
}

// The ink brackets' width (see drawTakes).
float Art::takesWidth() const { return std::max(2.0f, 3 * static_cast<float>(fit_->scaleY())) + 2; }

SDL_FRect Art::labelRoom(const DisplayObject& o, const SDL_FRect& box, float pad) {
  if (o.buttonMode) pad = std::max(pad, buttonEdge(o) + 1);
  if (o.dropSpot) pad = std::max(pad, takesWidth() + 1);
  SDL_FRect room = inset(box, pad);
  // What fits a drop spot keeps the band along its lower edge.
  if (o.dropSpot && !o.hint.spent && (!o.hint.fits.empty() || !o.hint.filled.empty()) && !holdsShown(o)) {
    auto px = static_cast<float>(fit_->scaleY());
    float rows = static_cast<float>(std::max(1, fitRows(o, box)));
    room.h = std::max(0.0f, box.y + box.h - fitsMargin() - rows * (kFitHeight + 2) * px + 1 - room.y);
  }
  // So does where a tap on it leads.
  if (!o.hint.leadsTo.empty() && !holdsShown(o)) room.h = std::max(0.0f, std::min(room.h, leadsBand(o, box).y - 1 - room.y));
  return room;
}

// Against the topmost opaque box filled under its centre: a token alike it is lightened or
// darkened, whichever stands further apart (a picture under it leaves it as it is).
Rgb Art::tokenColour(Rgb colour, const SDL_FRect& box) const {
  Point centre{box.x + box.w / 2.0, box.y + box.h / 2.0};
  for (auto it = filled_.rbegin(); it != filled_.rend(); ++it) {
    if (!it->at.contains(centre)) continue;
    if (!it->known || !alike(colour, it->colour)) return colour;
    auto apart = [&](Rgb c) {
      return std::abs(c.r - it->colour.r) + std::abs(c.g - it->colour.g) + std::abs(c.b - it->colour.b);
    };
    Rgb lighter = mix(colour, kWhite, 0.6), darker = mix(colour, kInk, 0.35);
    return apart(lighter) > apart(darker) ? lighter : darker;
  }
  return colour;
}

bool Art::fitsAtLeast(const std::string& s, const SDL_FRect& room) {
  int w = 0, h = 0;
  return measure(s, kMinLabelSize, w, h) && w <= room.w && h <= room.h;
}

void Art::drawTextField(TextField& t, const SDL_FRect& box, double alpha) {
  if (t.editable) {
    bool focused = &t == focused_;
    fill(r_, box, kWhite, alpha);
    logFill(kWhite, alpha);
    frame(r_, box, focused ? kGlow : kInk, alpha, focused ? 2 : 1);
    logBorder(focused ? 2 : 1);
  }
  double size = std::clamp(box.h / fit_->scaleY() * 0.6, 10.0, 22.0);
  // A stack's count, on its tile: how many the stack holds ("x3").
  if (t.role == "stack") {
    fill(r_, box, kWhite, alpha);
    logFill(kWhite, alpha);
    frame(r_, box, kInk, alpha, 1);
    logBorder(1);
    drawLabel("x" + t.text, size, kInk, alpha, inset(box, 1), Align::Centre);
    return;
  }
  std::string shown = t.text;
  if (&t == focused_) shown += "|";
  // A count says whose it is.
  if (!t.caption.empty()) shown = t.caption + ": " + shown;
  drawLabel(shown, size, kInk, alpha, inset(box, 2), Align::TopLeft);
}

// A shown drop target: white brackets edged in ink at its corners, the mark of a place that takes
// something, and what it takes.
// A holder's are drawn after what it holds (see drawTree), so that no piece covers them.
void Art::drawTakes(DisplayObject& o, const SDL_FRect& box, double alpha) {
  if (!holdsShown(o)) {
    drawBrackets(box, alpha);
    drawFits(o, box, alpha);
  }
}

void Art::drawBrackets(const SDL_FRect& box, double alpha) {
  auto px = static_cast<float>(fit_->scaleY());
  float len = std::clamp(std::min(box.w, box.h) * 0.3f, 8 * px, 22 * px);
  float thick = std::max(2.0f, 3 * px);
  for (const SDL_FRect& bar : corners(r_, box, len, thick + 2, kInk, alpha * 0.9)) logMark(bar, true);
  corners(r_, inset(box, 1), len - 2, thick, kWhite, alpha);
}

// What fits a drop spot, along the inside of its lower edge between the brackets: a small copy of
// the tile of each item it takes (its colour and name, in up to three rows where the spot has the
// height; the colour alone where names find no room), then what a set or a stack holds of what it
// needs ("1/4") on a white badge. A holder whose pieces lie along that edge has them left of the
// pieces, or just under it where they leave no room.
float Art::drawFits(DisplayObject& o, const SDL_FRect& box, double alpha) {
  const ArtHint& h = o.hint;
  if (h.fits.empty() && h.filled.empty()) return 0;
  auto px = static_cast<float>(fit_->scaleY());
  const float gap = 2 * px, height = kFitHeight * px, margin = fitsMargin();
  SDL_FRect room{box.x + margin, box.y + box.h - margin - height, box.w - 2 * margin, height};
  if (room.w <= 0 || room.y < box.y) return 0;
  float badge = h.filled.empty() ? 0 : fitWidth(h.filled);
  // Where pieces it holds reach down to that edge: in the widest stretch they leave free, on the
  // lowest rows inside the frame (along the edge, or just over a piece) that hold the copies and the
  // count on up to three lines, else their colours alone on one; where there is none, along the edge
  // over the pieces.
  const float full = room.w;
  std::vector<Rect> pieces;
  for (const auto& c : o.children())
    if (c->visible) pieces.push_back(fit_->toWindow(c->bounds()));
  auto band = [&](float y, int lines) {
    float up = static_cast<float>(lines - 1) * (height + gap);
    return Rect{room.x, y - up, full, height + up};
  };
  bool blocked = std::any_of(pieces.begin(), pieces.end(), [&](const Rect& p) { return p.overlaps(band(room.y, 1)); });
  int rows = blocked ? 0 : fitRows(o, box);
  std::optional<SDL_FRect> chips;
  if (blocked) {
    std::vector<float> ys{room.y};
    for (const Rect& p : pieces) ys.push_back(static_cast<float>(p.y) - gap - height);
    std::sort(ys.begin(), ys.end(), std::greater<>());
    // Below the holder's name, which is drawn later (at least a line at the smallest size).
    int lineW = 0, lineH = 0;
    measure("Ag", kMinLabelSize, lineW, lineH);
    const float top = box.y + std::max(static_cast<float>(kHolderLabelBand * fit_->scaleY()),
                                       takesWidth() + 2 + static_cast<float>(lineH));
    for (float y : ys) {
      for (int lines = 1; lines <= 3 && rows == 0; ++lines) {
        Rect b = band(y, lines);
        if (y > room.y || b.y < top) break;
        std::vector<std::pair<float, float>> taken;  // the pieces' stretches of those rows
        for (const Rect& p : pieces)
          if (p.overlaps(b)) taken.push_back({static_cast<float>(p.x) - gap, static_cast<float>(p.x + p.w) + gap});
        std::sort(taken.begin(), taken.end());
        float best = 0, bestX = room.x, x = room.x;
        for (const auto& [from, to] : taken) {
          if (from - x > best) best = from - x, bestX = x;
          x = std::max(x, to);
        }
        if (room.x + full - x > best) best = room.x + full - x, bestX = x;
        if (int n = fitRows(h, best, lines); n > 0) {
          room = {bestX, y, best, height};
          rows = n;
        } else if (lines == 1 && !chips &&
                   (best - badge - gap) / static_cast<float>(std::max<std::size_t>(1, h.fits.size())) - gap >= 6 * px) {
          chips = SDL_FRect{bestX, y, best, height};
        }
      }
      if (rows > 0) break;
    }
    // No room for the names: the colours alone, on the lowest row that has room for them.
    if (rows == 0 && chips) room = *chips;
  }
  bool names = rows > 0;
  float chip = names ? 0
                     : std::min(height * 1.6f, (room.w - badge - gap) / static_cast<float>(std::max<std::size_t>(1, h.fits.size())) - gap);
  // Each copy is a box of its own in the record, so that its name is checked against it.
  auto copy = [&](const SDL_FRect& c, Rgb colour, const std::string& text) {
    fill(r_, c, colour, alpha);
    frame(r_, c, kInk, alpha, 1);
    logMark(c);
    std::size_t owner = labelOwner_;
    if (log_) {
      // It lies over what its spot covers, as the spot does.
      log_->boxes.push_back({log_->boxes[owner].path + " (what fits)", Rect{c.x, c.y, c.w, c.h}, false,
                             layers_.empty() ? "" : layers_.back(), log_->boxes[owner].covers, "fits", false});
      labelOwner_ = log_->boxes.size() - 1;
    }
    if (!text.empty()) drawLabel(text, kMinLabelSize, kInk, alpha, inset(c, 1), Align::Centre);
    labelOwner_ = owner;
  };
  // Rows read from the top; the last one ends in the badge.
  float x = room.x, y = room.y - static_cast<float>(std::max(rows, 1) - 1) * (height + gap);
  const float top = y;
  for (const auto& f : h.fits) {
    float w = names ? fitWidth(f.name) : chip;
    if (w < 3 * px) break;
    if (names && x > room.x && x + w > room.x + room.w) {
      x = room.x;
      y += height + gap;
    }
    copy({x, y, w, height}, mix(classColour(f.className), kWhite, 0.55), names ? f.name : "");
    x += w + gap;
  }
  if (!h.filled.empty()) copy({room.x + room.w - badge, room.y, badge, height}, kWhite, h.filled);
  return top;
}

// The width of a copy that shows `text`.
float Art::fitWidth(const std::string& text) {
  int w = 0, h = 0;
  return measure(text, kMinLabelSize, w, h) ? static_cast<float>(w) + 4 * static_cast<float>(fit_->scaleY()) : 0.0f;
}

// How many rows the named copies of what fits take in `width`, the badge ending the last; 0 where
// they need more than `most`.
int Art::fitRows(const ArtHint& h, float width, int most) {
  const float gap = 2 * static_cast<float>(fit_->scaleY());
  int rows = 1;
  float x = 0;
  for (const auto& f : h.fits) {
    float w = fitWidth(f.name);
    if (x > 0 && x + w > width) {
      ++rows;
      x = 0;
    }
    if (w > width) return 0;
    x += w + gap;
  }
  if (!h.filled.empty() && x + fitWidth(h.filled) > width) ++rows;
  return rows <= most ? rows : 0;
}

// The rows the copies of what fits a drop spot take inside it: as many as its height leaves above
// them for a line of its name, at most three.
int Art::fitRows(const DisplayObject& o, const SDL_FRect& box) {
  auto px = static_cast<float>(fit_->scaleY());
  const float margin = fitsMargin(), row = (kFitHeight + 2) * px;
  int most = std::clamp(static_cast<int>((box.h - 2 * margin - kFitNameLine * px) / row), 1, 3);
  return fitRows(o.hint, box.w - 2 * margin, most);
}

// How far in from a drop spot's edge what fits it stands: clear of the brackets.
float Art::fitsMargin() const { return takesWidth() + 3 * static_cast<float>(fit_->scaleY()); }

// What a tile does besides being dragged, in its lower left corner (a stack's count stands in the
// lower right): a lens where a tap opens a view of it, and the uses a tool has left ("2 uses").
void Art::drawTileHints(DisplayObject& o, const SDL_FRect& box, double alpha) {
  auto px = static_cast<float>(fit_->scaleY());
  const float height = kFitHeight * px, margin = 5 * px;
  float x = box.x + margin, y = box.y + box.h - margin - height;
  if (o.hasAnyListener(EventType::Tap)) x += drawLens(x, y, alpha);
  if (o.hint.usesLeft > 0) {
    std::string uses = std::to_string(o.hint.usesLeft) + (o.hint.usesLeft == 1 ? " use" : " uses");
    int w = 0, h = 0;
    if (!measure(uses, kMinLabelSize, w, h)) return;
    SDL_FRect c{x, y, static_cast<float>(w) + 4 * px, height};
    fill(r_, c, kWhite, alpha);
    frame(r_, c, kInk, alpha, 1);
    logMark(c);
    drawLabel(uses, kMinLabelSize, kInk, alpha, inset(c, 1), Align::Centre);
  }
}

// A lens at x, y, as tall as a badge; returns the width it takes with the gap after it.
float Art::drawLens(float x, float y, double alpha) {
  auto px = static_cast<float>(fit_->scaleY());
  const float height = kFitHeight * px;
  SDL_FRect lens{x, y, height * 0.8f, height * 0.8f};
  ellipse(r_, lens, kWhite, kInk, alpha);
  ellipseOutline(r_, lens, kInk, alpha, 2);
  setColour(r_, kInk, alpha);
  for (float d = 0; d < 2 * px; d += 1)
    SDL_RenderDrawLineF(r_, lens.x + lens.w * 0.85f + d, lens.y + lens.h * 0.85f, lens.x + lens.w + 3 * px + d,
                        lens.y + lens.h + 3 * px);
  logMark({lens.x, lens.y, lens.w + 4 * px, lens.h + 4 * px});
  return height + 2 * px;
}

// Where a tap on an object of a view leads: a lens, as a tile that opens a view carries, and the
// view's name on a white badge ("-> img26"; the name alone where the arrow finds no room, the lens
// alone where the name does not either). Along the inside of its lower left edge, above what fits
// it; a holder, whose pieces take that edge, has it at the right end of the band of its name.
// Returns the width it takes in that band.
float Art::drawLeads(DisplayObject& o, const SDL_FRect& box, double alpha) {
  auto px = static_cast<float>(fit_->scaleY());
  const float height = kFitHeight * px, gap = 2 * px, lens = height + gap;
  const bool holder = holdsShown(o);
  SDL_FRect room = leadsBand(o, box);
  if (room.w < lens || room.h < height) {
    if (log_ && labelOwner_ < log_->boxes.size()) log_->leads.push_back({labelOwner_, o.hint.leadsTo, ""});
    return 0;
  }
  float spare = room.w - lens - (holder ? fitWidth(caption(o)) + gap : 0);
  std::string text;
  const std::string number = viewNumber(o.hint.leadsTo);
  for (const std::string& t : {"-> " + o.hint.leadsTo, o.hint.leadsTo, "\u2192" + number, number})
    if (float w = fitWidth(t); text.empty() && w > 0 && w <= spare) text = t;
  if (log_ && labelOwner_ < log_->boxes.size()) log_->leads.push_back({labelOwner_, o.hint.leadsTo, text});
  float w = text.empty() ? 0 : fitWidth(text);
  float x = holder ? room.x + room.w - lens - w : room.x;
  x += drawLens(x, room.y, alpha);
  if (!text.empty()) {
    SDL_FRect c{x, room.y, w, height};
    fill(r_, c, kWhite, alpha);
    frame(r_, c, kInk, alpha, 1);
    logMark(c);
    drawLabel(text, kMinLabelSize, kInk, alpha, inset(c, 1), Align::Centre);
  }
  return lens + w + gap;
}

// Where drawLeads goes in an object: along the inside of its lower edge, clear of its frame and of
// the brackets and copies of a drop spot; in a holder, along the top.
SDL_FRect Art::leadsBand(const DisplayObject& o, const SDL_FRect& box) {
  auto px = static_cast<float>(fit_->scaleY());
  const float height = kFitHeight * px;
  float pad = std::max({3.0f, buttonEdge(o) + 1, o.dropSpot ? takesWidth() + 1 : 0.0f});
  SDL_FRect room = inset(box, pad);
  if (holdsShown(o)) return {room.x, room.y, room.w, height};
  // The lens's handle reaches a little below it.
  if (o.dropSpot && !o.hint.spent && (!o.hint.fits.empty() || !o.hint.filled.empty()))
    room.h -= static_cast<float>(std::max(1, fitRows(o, box))) * (kFitHeight + 2) * px + 2 * px;
  return {room.x, room.y + room.h - height, room.w, height};
}

// The home of an inventory slot while it holds nothing: a faint empty tile, so that the grid shows
// and a taken item lands where a tile waits.
void Art::drawEmptyTile(DisplayObject& o, double alpha) {
  Rect area = o.ownBounds();
  if (area.empty()) return;
  Rect w = fit_->toWindow(area);
  SDL_FRect box{static_cast<float>(w.x), static_cast<float>(w.y), static_cast<float>(w.w), static_cast<float>(w.h)};
  fill(r_, box, kWhite, alpha * 0.12);
  frame(r_, box, kInk, alpha * 0.3, 1);
}

// A hidden drop target: a faint dashed outline, where the artwork would show the place it fills,
// and what fits it.
void Art::drawDropSpot(DisplayObject& o, double alpha) {
  Rect area = o.ownBounds();
  if (area.empty()) return;
  Rect w = fit_->toWindow(area);
  setColour(r_, kInk, alpha * 0.45);
  const float dash = 6, gap = 4;
  float x0 = static_cast<float>(w.x), y0 = static_cast<float>(w.y);
  float x1 = static_cast<float>(w.x + w.w - 1), y1 = static_cast<float>(w.y + w.h - 1);
  for (float x = x0; x <= x1; x += dash + gap) {
    float e = std::min(x + dash, x1);
    SDL_RenderDrawLineF(r_, x, y0, e, y0);
    SDL_RenderDrawLineF(r_, x, y1, e, y1);
  }
  for (float y = y0; y <= y1; y += dash + gap) {
    float e = std::min(y + dash, y1);
    SDL_RenderDrawLineF(r_, x0, y, x0, e);
    SDL_RenderDrawLineF(r_, x1, y, x1, e);
  }
  // A hidden spot has no box of its own in the record.
  std::size_t owner = labelOwner_;
  labelOwner_ = SIZE_MAX;
  for (const SDL_FRect& side : {SDL_FRect{x0, y0, x1 - x0 + 1, 1}, SDL_FRect{x0, y1, x1 - x0 + 1, 1},
                                SDL_FRect{x0, y0, 1, y1 - y0 + 1}, SDL_FRect{x1, y0, 1, y1 - y0 + 1}})
    logMark(side);
  if (log_) {
    std::string path;
    for (const std::string& n : path_) path += n + ".";
    log_->boxes.push_back({path + o.name, w, false, layers_.empty() ? "" : layers_.back(), o.covers, o.role});
    labelOwner_ = log_->boxes.size() - 1;
  }
  drawFits(o, SDL_FRect{x0, y0, x1 - x0 + 1, y1 - y0 + 1}, alpha);
  labelOwner_ = owner;
}

void Art::logMark(const SDL_FRect& bar, bool bracket) {
  if (log_)
    log_->marks.push_back(
        {Rect{bar.x, bar.y, bar.w, bar.h}, layers_.empty() ? "" : layers_.back(), labelOwner_, log_->boxes.size(), bracket});
}

void Art::logBorder(float width) {
  border_ = std::max(border_, width);
  if (log_ && labelOwner_ < log_->boxes.size())
    log_->boxes[labelOwner_].border = std::max(log_->boxes[labelOwner_].border, width);
}

void Art::logFill(Rgb colour, double alpha) {
  if (alpha >= 0.5) filled_.push_back({own_, true, colour});
  if (log_ && labelOwner_ < log_->boxes.size()) {
    log_->boxes[labelOwner_].filled = true;
    log_->boxes[labelOwner_].fill = colour;
  }
}

void Art::drawGlow(const SDL_FRect& box, double alpha) {
  for (int i = 4; i >= 1; --i) {
    float d = static_cast<float>(i * 3 * fit_->scaleY());
    SDL_FRect halo{box.x - d, box.y - d, box.w + 2 * d, box.h + 2 * d};
    fill(r_, halo, kGlow, alpha * 0.18);
  }
}

SDL_Texture* Art::image(DisplayObject& o) {
  if (content_.empty() || !safeContentName(o.className)) return nullptr;
  std::vector<std::string> stems;
  if (Clip* c = o.asClip(); c && c->totalFrames() > 1) stems.push_back(o.className + "_" + std::to_string(c->currentFrame()));
  stems.push_back(o.className);
  for (const std::string& stem : stems) {
    auto it = images_.find(stem);
    if (it == images_.end()) {
      SDL_Texture* tex = nullptr;
      std::string file = findContentFile(content_, stem, {".png"});
      if (!file.empty()) {
        std::string error;
        const ImageLibrary* img = imageLibrary(error);
        tex = img ? img->LoadTexture(r_, file.c_str()) : nullptr;
        if (img && !tex) error = SDL_GetError();
        if (!tex) SDL_Log("lockbox: cannot load %s: %s", file.c_str(), error.c_str());
      }
      it = images_.emplace(stem, tex).first;
    }
    if (it->second) return it->second;
  }
  return nullptr;
}

TTF_Font* Art::font(int pixelSize) {
  if (fontPath_.empty()) return nullptr;
  pixelSize = std::clamp(pixelSize, 6, 200);
  auto it = fonts_.find(pixelSize);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(fontPath_.c_str(), pixelSize);
  fonts_[pixelSize] = f;
  return f;
}

const Art::Text* Art::text(const std::string& s, double stageSize, Rgb colour, int wrapWidth) {
  if (s.empty()) return nullptr;
  int px = static_cast<int>(std::lround(stageSize * fit_->scaleY()));
  TTF_Font* f = font(px);
  if (!f) return nullptr;
  std::string key = std::to_string(px) + "/" + std::to_string(colour.r) + "," + std::to_string(colour.g) + "," +
                    std::to_string(colour.b) + "/" + std::to_string(wrapWidth) + "/" + s;
  auto it = texts_.find(key);
  if (it != texts_.end()) return &it->second;
  if (texts_.size() >= kMaxCachedTexts) {
    for (auto& [k, t] : texts_) SDL_DestroyTexture(t.texture);
    texts_.clear();
  }
  SDL_Color c{colour.r, colour.g, colour.b, 255};
  SDL_Surface* surface = wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(f, s.c_str(), c, static_cast<Uint32>(wrapWidth))
                                       : TTF_RenderUTF8_Blended(f, s.c_str(), c);
  if (!surface) return nullptr;
  Text t{SDL_CreateTextureFromSurface(r_, surface), surface->w, surface->h};
  SDL_FreeSurface(surface);
  if (!t.texture) return nullptr;
  return &texts_.emplace(key, t).first->second;
}

bool Art::measure(const std::string& s, double stageSize, int& w, int& h) {
  TTF_Font* f = font(static_cast<int>(std::lround(stageSize * fit_->scaleY())));
  return f && TTF_SizeUTF8(f, s.c_str(), &w, &h) == 0;
}

void Art::drawLabel(const std::string& s, double stageSize, Rgb colour, double alpha, const SDL_FRect& box,
                    Align align) {
  if (box.w <= 0 || box.h <= 0 || s.empty()) return;
  // A label is never cut: it is drawn smaller until it fits its box, down to a floor that stays
  // readable, and wrapped to the box's width below that. Only a label that still does not fit
  // spills past its box, whole.
  double size = stageSize;
  int w = 0, h = 0;
  if (!measure(s, size, w, h)) return;
  while ((w > box.w || h > box.h) && size > kMinLabelSize) {
    size = std::max(kMinLabelSize, size - 1);
    if (!measure(s, size, w, h)) return;
  }
  // Wrapped lines break at spaces only: a word wider than the box would be cut by the wrap, so
  // such a label stays on one line instead.
  bool wrap = w > box.w;
  for (std::size_t at = 0; wrap && at < s.size();) {
    std::size_t end = std::min(s.find(' ', at), s.size());
    int ww = 0, wh = 0;
    if (!measure(s.substr(at, end - at), size, ww, wh) || ww > box.w) wrap = false;
    at = end + 1;
  }
  const Text* t = text(s, size, colour, wrap ? std::max(1, static_cast<int>(box.w)) : 0);
  if (!t) return;
  SDL_SetTextureAlphaMod(t->texture, byteAlpha(alpha));
  auto tw = static_cast<float>(t->w), th = static_cast<float>(t->h);
  SDL_FRect dst{box.x, box.y, tw, th};
  if (align == Align::Centre) {
    dst.x = box.x + (box.w - tw) / 2;
    dst.y = box.y + (box.h - th) / 2;
  } else if (align == Align::BottomRight) {
    dst.x = box.x + box.w - tw;
    dst.y = box.y + box.h - th;
  }
  SDL_RenderCopyF(r_, t->texture, nullptr, &dst);
  if (log_ && !log_->boxes.empty())
    log_->labels.push_back(
        {s, labelOwner_, log_->boxes.size(), Rect{box.x, box.y, box.w, box.h}, Rect{dst.x, dst.y, dst.w, dst.h}});
}

}  // namespace lb::sdl
