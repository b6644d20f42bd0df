#include "platform/sdl/stage_fit.h"

namespace lb::sdl {

void StageFit::resize(int windowWidth, int windowHeight) {
  // A minimised window may report 0 x 0; keep the last usable scale rather than divide by zero.
  if (windowWidth <= 0 || windowHeight <= 0) return;
  sx_ = windowWidth / stageW_;
  sy_ = windowHeight / stageH_;
}

}  // namespace lb::sdl
