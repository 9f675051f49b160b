#include "platform/drawing/preparer.h"

#include <SDL.h>

#include <exception>
#include <iterator>
#include <optional>
#include <utility>

namespace platform {
namespace {

/// What is made waits for the canvas, which takes a little in each frame. The thread keeps no more than this ahead of
/// it, for the memory's sake.
constexpr std::size_t greatestLead = 4'000'000;

} // namespace

Preparer::Preparer(std::filesystem::path assets, const FontFiles& fonts)
    : assets_(std::move(assets)), fonts_(fonts), thread_([this](const std::stop_token& stop) { run(stop); }) {}

void Preparer::wish(std::vector<Wish> wishes) {
    {
        const std::scoped_lock lock(mutex_);
        waiting_.insert(waiting_.end(), std::make_move_iterator(wishes.begin()), std::make_move_iterator(wishes.end()));
    }
    changed_.notify_one();
}

void Preparer::close() {
    {
        const std::scoped_lock lock(mutex_);
        closed_ = true;
    }
    changed_.notify_one();
}

void Preparer::run(const std::stop_token& stop) {
    // The thread that draws comes first. Where the system allows no lower priority, this changes nothing.
    SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);
    // Made here, since opening the fonts takes a while. If they cannot be opened, every wish is passed over.
    std::optional<Rasteriser> rasteriser;
    try {
        rasteriser.emplace(assets_, fonts_);
    } catch (const std::exception& /*failure*/) {
    }
    std::unique_lock lock(mutex_);
    const auto canGoOn = [this] { return madeBytes_ < greatestLead && (!waiting_.empty() || closed_); };
    while (changed_.wait(lock, stop, canGoOn) && !waiting_.empty()) {
        Wish wish = std::move(waiting_.front());
        waiting_.pop_front();
        if (!seen_.insert(wish).second) continue;
        working_ = true;
        lock.unlock();
        std::optional<StampPixels> pixels;
        try {
            if (rasteriser) pixels.emplace(std::visit(*rasteriser, wish));
        } catch (const std::exception& /*failure*/) {
        }
        lock.lock();
        working_ = false;
        if (pixels) {
            madeBytes_ += pixels->bytes();
            made_.push_back({std::move(wish), std::move(*pixels)});
        }
    }
    // SDL keeps the reason for a failure in memory of the thread's own, which it gives back by itself only on the
    // threads that it starts.
    SDL_TLSCleanup();
}

std::vector<Preparer::Made> Preparer::take(std::size_t bytes) {
    std::vector<Made> taken;
    {
        std::size_t total = 0;
        const std::scoped_lock lock(mutex_);
        while (!made_.empty() && total < bytes) {
            total += made_.front().pixels.bytes();
            taken.push_back(std::move(made_.front()));
            made_.pop_front();
        }
        madeBytes_ -= total;
    }
    changed_.notify_one();
    return taken;
}

bool Preparer::finished() {
    const std::scoped_lock lock(mutex_);
    return closed_ && waiting_.empty() && !working_ && made_.empty();
}

} // namespace platform
