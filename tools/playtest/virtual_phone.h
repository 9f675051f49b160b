#pragma once

#include "engine/device.h"

#include <map>
#include <string>
#include <vector>

namespace playtest {

/// A device that only notes what it is asked to do.
struct VirtualPhone : engine::Device, engine::Audio {
    int memory = 4096;
    bool keptAwake = false;
    std::vector<std::string> outbox; ///< Links opened and texts shared.
    std::string clipboard;
    std::string music; ///< Empty while none plays.
    std::map<std::string, int, std::less<>> timesPlayed;

    int memoryMegabytes() const override { return memory; }
    void keepScreenAwake() override { keptAwake = true; }
    void openLink(const std::string& address) override { outbox.push_back(address); }
    void copyToClipboard(const std::string& text) override { clipboard = text; }

    void playOnce(std::string_view sound) override { ++timesPlayed[std::string(sound)]; }
    void playMusic(std::string_view sound) override { music = sound; }
    void stopMusic() override { music.clear(); }
};

} // namespace playtest
