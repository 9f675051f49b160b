#pragma once

#include "engine/device.h"
#include "platform/sdl/handles.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <string>

namespace platform {

/// Plays the WAV files of a folder. With no sound device it says so once and stays silent.
class SdlAudio : public engine::Audio {
public:
    SdlAudio(std::filesystem::path folder, engine::Log& log);
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    void playOnce(std::string_view sound) override;
    void playMusic(std::string_view sound) override;
    void stopMusic() override;

    /// Holds all sound where it is, or lets it go on.
    void setPaused(bool paused);

private:
    using Clock = std::chrono::steady_clock;

    struct Effect {
        Owned<Mix_Chunk> samples; ///< None if the file could not be read.
        int channel;              ///< Its own, so that it never sounds on top of itself.
        Clock::time_point notBefore = {};
    };

    Effect& effect(std::string_view sound);
    std::filesystem::path fileOf(std::string_view sound) const;
    void warn(std::string_view failure);

    std::filesystem::path folder_;
    engine::Log& log_;
    bool hasDevice_;
    std::map<std::string, Effect, std::less<>> effects_;
    Owned<Mix_Music> music_;
};

} // namespace platform
