// Exact fit: the stage is stretched over the whole window, each axis on its own, so that it fills
// the window without keeping its aspect ratio. The same mapping turns pointer positions back into
// stage co-ordinates.
#pragma once

#include "platform/core/display_object.h"

namespace lb::sdl {

class StageFit {
 public:
  StageFit(double stageWidth, double stageHeight) : stageW_(stageWidth), stageH_(stageHeight) {}

  // The window's drawable size in pixels changed (at start and after every resize).
  void resize(int windowWidth, int windowHeight);

  double scaleX() const { return sx_; }
  double scaleY() const { return sy_; }
  Point toStage(double windowX, double windowY) const { return {windowX / sx_, windowY / sy_}; }
  // Touch positions come normalised to the window (0..1 on each axis).
  Point fromNormalised(double nx, double ny) const { return {nx * stageW_, ny * stageH_}; }
  Rect toWindow(const Rect& stageRect) const {
    return {stageRect.x * sx_, stageRect.y * sy_, stageRect.w * sx_, stageRect.h * sy_};
  }

 private:
  double stageW_, stageH_;
  double sx_ = 1, sy_ = 1;
};

}  // namespace lb::sdl
