// The sound service the scene runtime plays through. The app sets it once at start-up; with none
// set a level is silent (tests set a recording one). Stopping all sounds stops every sound of the
// app, the shell's music and the level's sounds alike.
#pragma once

namespace lb {
class Sound;
}

namespace lb::scene {

void setSoundService(Sound* sound);
Sound* soundService();

}  // namespace lb::scene
