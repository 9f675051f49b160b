#include "platform/sdl_audio.h"

#include "platform/sdl/quiet_probe.h"

#include <fmt/core.h>

#include <utility>

namespace platform {
namespace {

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
/// About 23 ms: short enough for a click to go with its tap.
constexpr int bufferSamples = 1024;

/// A sound that is asked for again sooner is passed over. At sixty a second, clicks would pile up into a loud buzz.
constexpr std::chrono::milliseconds retriggerGap{75};
/// It leaves room for every effect to peak together with the music without clipping.
constexpr int musicVolume = MIX_MAX_VOLUME * 4 / 5;

constexpr int forever = -1;
constexpr int noFade = 0;

bool openDevice() {
    const QuietProbe quiet;
    return Mix_OpenAudio(sampleRate, AUDIO_S16SYS, stereo, bufferSamples) == 0;
}

} // namespace

SdlAudio::SdlAudio(std::filesystem::path folder, engine::Log& log) : folder_(std::move(folder)), log_(log) {
    open();
}

SdlAudio::~SdlAudio() {
    close();
    Mix_Quit();
}

void SdlAudio::open() {
    hasDevice_ = openDevice();
    if (!hasDevice_ && !std::exchange(warnedOfSilence_, true)) warn("There is no sound device, so the game is silent");
}

void SdlAudio::close() {
    music_.reset();
    effects_.clear();
    if (std::exchange(hasDevice_, false)) Mix_CloseAudio();
}

void SdlAudio::playOnce(std::string_view sound) {
    if (!hasDevice_) return;
    auto& [samples, channel, notBefore] = effect(sound);
    const Clock::time_point now = Clock::now();
    if (!samples || now < notBefore) return;
    notBefore = now + retriggerGap;
    Mix_PlayChannel(channel, samples.get(), 0);
}

void SdlAudio::playMusic(std::string_view sound) {
    tune_ = Tune{std::string(sound)};
    startTune();
}

void SdlAudio::stopMusic() {
    tune_.reset();
    music_.reset();
}

void SdlAudio::startTune() {
    if (!hasDevice_ || !tune_) return;
    Mix_VolumeMusic(musicVolume);
    music_.reset(Mix_LoadMUS(fileOf(tune_->sound).c_str()));
    if (!music_ || Mix_FadeInMusicPos(music_.get(), forever, noFade, tune_->seconds) < 0) {
        warn("The music cannot be played");
    }
}

// An open device that plays nothing still wakes the processor forty times a second.
void SdlAudio::setPaused(bool paused) {
    if (paused) {
        if (music_) tune_->seconds = Mix_GetMusicPosition(music_.get());
        close();
    } else {
        open();
        startTune();
    }
}

SdlAudio::Effect& SdlAudio::effect(std::string_view sound) {
    if (const auto known = effects_.find(sound); known != effects_.end()) return known->second;
    Owned<Mix_Chunk> samples(Mix_LoadWAV(fileOf(sound).c_str()));
    if (!samples) warn(fmt::format("The sound {} cannot be played", sound));
    const auto channel = static_cast<int>(effects_.size());
    return effects_.emplace(sound, Effect{std::move(samples), channel}).first->second;
}

std::filesystem::path SdlAudio::fileOf(std::string_view sound) const {
    return folder_ / fmt::format("{}.wav", sound);
}

void SdlAudio::warn(std::string_view failure) {
    log_.write(engine::Log::Level::Warning, fmt::format("{} ({})", failure, SDL_GetError()));
}

} // namespace platform
