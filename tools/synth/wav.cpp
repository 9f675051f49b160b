/*
 * Serialises a track as a WAV file in one forward pass: the header sizes are computed first from
 * the left channel's length, so nothing is patched afterwards, and interleaved samples follow.
 */
#include "wav.h"

#include <cstdint>
#include <fstream>
#include <limits>
#include <stdexcept>

namespace synth {
namespace {

constexpr int pcmFormat = 1;
constexpr int channels = 2;
constexpr int bitsPerSample = 16;
constexpr int bytesPerFrame = channels * bitsPerSample / 8;
constexpr int formatBytes = 16;
/// From "WAVE" up to the first sample.
constexpr int headerBytes = 36;

/// Low byte first, whatever the machine's own order.
void put16(std::ostream& out, std::uint16_t value) {
    out.put(static_cast<char>(value)).put(static_cast<char>(value >> 8));
}

void put32(std::ostream& out, std::uint32_t value) {
    put16(out, static_cast<std::uint16_t>(value));
    put16(out, static_cast<std::uint16_t>(value >> 16));
}

void putSample(std::ostream& out, double sample) {
    // 1.0 becomes 32767 and -1.0 becomes -32767; the unsigned cast keeps the two's complement
    // bits.
    put16(out, static_cast<std::uint16_t>(std::lround(sample * std::numeric_limits<std::int16_t>::max())));
}

} // namespace

void writeWav(const std::filesystem::path& path, const Track& track) {
    const auto dataBytes = static_cast<std::uint32_t>(track.left.size() * bytesPerFrame);
    std::ofstream out(path, std::ios::binary);

    out << "RIFF";
    // Leaves out the tag and this field: 100 frames give 36 + 400 = 436 in a 444-byte file.
    put32(out, headerBytes + dataBytes);
    out << "WAVE";

    out << "fmt ";
    put32(out, formatBytes);
    put16(out, pcmFormat);
    put16(out, channels);
    put32(out, sampleRate);
    put32(out, sampleRate * bytesPerFrame);
    put16(out, bytesPerFrame);
    put16(out, bitsPerSample);

    out << "data";
    put32(out, dataBytes);
    for (std::size_t i = 0; i < track.left.size(); ++i) {
        putSample(out, track.left[i]);
        putSample(out, track.right[i]);
    }

    // Closing flushes buffered data, so the check below also catches a failed final write, as well
    // as a failed open.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

} // namespace synth
