/*
 * Feeds the player one pointer, taken from either the left mouse button or a single finger, along
 * with a few keys and typed text. Moves wait in pendingMove_, where a newer one overwrites the
 * older. Presses, releases and key input flush it first, so the player has the latest position
 * before it acts.
 */
#include "platform/sdl/input.h"

#include <SDL.h>

namespace lb::sdl {

bool InputRouter::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      return false;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: fit_.resize(e.window.data1, e.window.data2); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: setActive(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: setActive(false); break;
        default: break;
      }
      break;
    // Touch screens also send mouse events made from the touch; the finger events stand for those.
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || finger_) break;
      mouseDown_ = true;
      press(fit_.toStage(e.button.x, e.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      // A button pressed while a finger was down never set mouseDown_, so its release is dropped
      // too and the player gets no release without a press.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
      mouseDown_ = false;
      release(fit_.toStage(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || finger_) break;
      pendingMove_ = fit_.toStage(e.motion.x, e.motion.y);
      break;
    case SDL_FINGERDOWN:
      if (finger_ || mouseDown_) break;  // one pointer at a time
      finger_ = e.tfinger.fingerId;
      press(fit_.fromNormalised(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      // An empty finger_ equals no id, so this skips untracked fingers as well as a second one.
      if (finger_ == e.tfinger.fingerId) pendingMove_ = fit_.fromNormalised(e.tfinger.x, e.tfinger.y);
      break;
    case SDL_FINGERUP:
      if (finger_ != e.tfinger.fingerId) break;
      finger_.reset();
      release(fit_.fromNormalised(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_KEYDOWN:
      if (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK) {
        // A held key sends repeats, but gives one notice; Backspace below does act on repeats.
        if (!e.key.repeat) {
          flush();
          player_.notify(Notice::Back);
        }
      } else if (e.key.keysym.scancode == SDL_SCANCODE_BACKSPACE) {
        flush();
        player_.backspace();
      }
      break;
    case SDL_TEXTINPUT:
      flush();
      player_.typeText(e.text.text);
      break;
    default:
      break;
  }
  return true;
}

void InputRouter::flush() {
  if (!pendingMove_) return;
  player_.move(pendingMove_->x, pendingMove_->y);
  pendingMove_.reset();
}

void InputRouter::press(Point p) {
  flush();
  player_.press(p.x, p.y);
}

void InputRouter::release(Point p) {
  flush();
  player_.release(p.x, p.y);
}

// active_ starts out true, so a focus gain at start-up sends no notice.
void InputRouter::setActive(bool on) {
  // Minimising also takes the focus away: each change is told once.
  if (on == active_) return;
  active_ = on;
  player_.notify(on ? Notice::Activate : Notice::Deactivate);
}

}  // namespace lb::sdl
