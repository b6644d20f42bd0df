/*
 * Holds one unowned pointer, null until set, that all callers share.
 */
#include "scene/sound_service.h"

namespace lb::scene {

namespace {
Sound* g_sound = nullptr;
}

void setSoundService(Sound* sound) { g_sound = sound; }
Sound* soundService() { return g_sound; }

}  // namespace lb::scene
