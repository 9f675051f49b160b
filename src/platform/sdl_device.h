#pragma once

#include "engine/device.h"

namespace platform {

/// The player's machine. What it refuses to do goes to the log.
class SdlDevice : public engine::Device {
public:
    explicit SdlDevice(engine::Log& log) : log_(log) {}

    int memoryMegabytes() const override;
    void keepScreenAwake() override;
    void openLink(const std::string& address) override;
    void copyToClipboard(const std::string& text) override;

private:
    void warn(std::string_view failure);

    engine::Log& log_;
};

} // namespace platform
