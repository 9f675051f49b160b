#pragma once

#include "engine/device.h"
#include "platform/sdl/handles.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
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

    /// A pause gives the device back. After it, the music goes on from where it was.
    void setPaused(bool paused);

private:
    using Clock = std::chrono::steady_clock;

    struct Effect {
        Owned<Mix_Chunk> samples; ///< None if the file could not be read.
        int channel;              ///< Its own, so that it never sounds on top of itself.
        Clock::time_point notBefore = {};
    };

    /// The music that should be playing, and where in it to start.
    struct Tune {
        std::string sound;
        double seconds = 0;
    };

    void open();
    void close();
    void startTune();
    Effect& effect(std::string_view sound);
    std::filesystem::path fileOf(std::string_view sound) const;
    void warn(std::string_view failure);

    std::filesystem::path folder_;
    engine::Log& log_;
    bool hasDevice_ = false;
    bool warnedOfSilence_ = false;
    std::map<std::string, Effect, std::less<>> effects_;
    std::optional<Tune> tune_;
    Owned<Mix_Music> music_;
};

} // namespace platform
