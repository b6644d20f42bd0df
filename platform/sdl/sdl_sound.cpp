#include "platform/sdl/sdl_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <climits>

#include "platform/sdl/content.h"
#include "platform/sdl/run_time_library.h"

namespace lb::sdl {

namespace {

constexpr int kMixerChannels = 32;

}  // namespace

// SDL_mixer is loaded when the audio starts rather than linked: the first frame needs neither it
// nor the dozens of codec and synthesiser libraries it links.
struct Mixer {
  decltype(&::Mix_Init) Init = nullptr;
  decltype(&::Mix_Quit) Quit = nullptr;
  decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&::Mix_LoadWAV) LoadWAV = nullptr;
  decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&::Mix_PlayChannel) PlayChannel = nullptr;
  decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&::Mix_Volume) Volume = nullptr;
  decltype(&::Mix_Playing) Playing = nullptr;
};

namespace {

// nullptr when the library or one of its functions is missing: every sound is then silent.
const Mixer* loadMixer() {
  static const Mixer* loaded = []() -> const Mixer* {
    static RunTimeLibrary lib(LOCKBOX_MIXER_LIBRARY);
    static Mixer m;
    bool all = lib.bind(m.Init, "Mix_Init") && lib.bind(m.Quit, "Mix_Quit") &&
               lib.bind(m.OpenAudio, "Mix_OpenAudio") && lib.bind(m.CloseAudio, "Mix_CloseAudio") &&
               lib.bind(m.AllocateChannels, "Mix_AllocateChannels") && lib.bind(m.LoadWAV, "Mix_LoadWAV") &&
               lib.bind(m.FreeChunk, "Mix_FreeChunk") && lib.bind(m.PlayChannel, "Mix_PlayChannel") &&
               lib.bind(m.HaltChannel, "Mix_HaltChannel") && lib.bind(m.Volume, "Mix_Volume") &&
               lib.bind(m.Playing, "Mix_Playing");
    if (!all) SDL_Log("lockbox: no sound: %s", lib.error().c_str());
    return all ? &m : nullptr;
  }();
  return loaded;
}

bool isEmpty(const WeakObject& w) {
  WeakObject none;
  return !w.owner_before(none) && !none.owner_before(w);
}

}  // namespace

SdlSound::SdlSound(const std::string& contentFolder, bool openNow) {
  if (!contentFolder.empty()) soundFolder_ = contentFolder + "/sounds";
  if (openNow) open();
}

void SdlSound::open() {
  if (tried_) return;
  tried_ = true;
  mix_ = loadMixer();
  if (!mix_ || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  mix_->Init(MIX_INIT_OGG | MIX_INIT_MP3);
  if (mix_->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    // Nothing else touches SDL's audio from here on: the shutdown may run beside the game.
    closer_ = std::thread([mix = mix_] {
      mix->Quit();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    });
    return;
  }
  mix_->AllocateChannels(kMixerChannels);
  open_ = true;
}

SdlSound::~SdlSound() {
  if (closer_.joinable()) closer_.join();
  if (!open_) return;
  mix_->HaltChannel(-1);
  for (auto& [name, c] : chunks_)
    if (c) mix_->FreeChunk(c);
  mix_->CloseAudio();
  mix_->Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlSound::chunk(const std::string& name) {
  if (!open_) return nullptr;
  auto it = chunks_.find(name);
  if (it != chunks_.end()) return it->second;
  Mix_Chunk* c = nullptr;
  if (safeContentName(name)) {
    std::string file = findContentFile(soundFolder_, name, {".wav", ".ogg", ".mp3"});
    if (!file.empty()) {
      c = mix_->LoadWAV(file.c_str());
      if (!c) SDL_Log("lockbox: cannot load sound %s: %s", file.c_str(), SDL_GetError());
    }
  }
  chunks_[name] = c;
  return c;
}

ChannelId SdlSound::play(const std::string& name, int loops, WeakObject owner) {
  int mixer = -1;
  if (Mix_Chunk* c = chunk(name)) {
    // The mixer counts repeats after the first play; a loop count this large never ends in practice.
    int repeats = loops <= 1 ? 0 : (loops >= INT_MAX ? -1 : loops - 1);
    mixer = mix_->PlayChannel(-1, c, repeats);
    if (mixer >= 0) {
      mix_->Volume(mixer, MIX_MAX_VOLUME);
      // A mixer channel handed out again no longer belongs to the channel that used it before.
      for (Channel& other : channels_)
        if (other.mixer == mixer) other.mixer = -2;
    }
  }
  ChannelId id = next_++;
  // A silent sound played once has no length: it has ended already.
  if (mixer < 0 && loops <= 1) return id;
  channels_.push_back({id, name, owner, isEmpty(owner), mixer});
  return id;
}

const SdlSound::Channel* SdlSound::find(ChannelId ch) const {
  auto it = std::find_if(channels_.begin(), channels_.end(), [ch](const Channel& c) { return c.id == ch; });
  return it == channels_.end() ? nullptr : &*it;
}

void SdlSound::halt(const Channel& c) {
  if (open_ && c.mixer >= 0) mix_->HaltChannel(c.mixer);
}

void SdlSound::stop(ChannelId ch) {
  if (const Channel* c = find(ch)) {
    halt(*c);
    channels_.erase(channels_.begin() + (c - channels_.data()));
  }
}

void SdlSound::setVolume(ChannelId ch, double volume) {
  const Channel* c = find(ch);
  if (!c || !open_ || c->mixer < 0) return;
  double v = std::clamp(volume, 0.0, 1.0);
  mix_->Volume(c->mixer, static_cast<int>(v * MIX_MAX_VOLUME + 0.5));
}

void SdlSound::stopAll() {
  for (const Channel& c : channels_) halt(c);
  channels_.clear();
}

bool SdlSound::playing(ChannelId ch) const {
  const Channel* c = find(ch);
  if (!c) return false;
  if (c->mixer == -1) return true;  // a silent loop: plays until stopped
  return c->mixer >= 0 && mix_->Playing(c->mixer);
}

void SdlSound::reap() {
  std::erase_if(channels_, [this](const Channel& c) {
    bool ownerGone = !c.ownerless && c.owner.expired();
    bool finished = c.mixer == -2 || (c.mixer >= 0 && !mix_->Playing(c.mixer));
    if (ownerGone) halt(c);
    return ownerGone || finished;
  });
}

}  // namespace lb::sdl
