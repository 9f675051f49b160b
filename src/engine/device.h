#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The machine that the game runs on.
class Device {
public:
    virtual ~Device() = default;

    virtual int memoryMegabytes() const = 0;
    virtual void keepScreenAwake() = 0;
    /// Hands a web address to the system.
    virtual void openLink(const std::string& address) = 0;
    virtual void copyToClipboard(const std::string& text) = 0;
};

/// Sounds are named by their file in the assets, without folder and ending.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void playOnce(std::string_view sound) = 0;
    /// Loops until stopped.
    virtual void playMusic(std::string_view sound) = 0;
    virtual void stopMusic() = 0;
};

/// The debug log.
class Log {
public:
    enum class Level { Information, Warning, Error };

    virtual ~Log() = default;
    virtual void write(Level level, std::string_view message) = 0;
};

} // namespace engine
