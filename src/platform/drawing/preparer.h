#pragma once

#include "platform/drawing/rasteriser.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <set>
#include <stop_token>
#include <thread>
#include <variant>
#include <vector>

namespace platform {

/// A raster that may be wanted later.
using Wish = std::variant<BoxRaster, PictureRaster, TextRaster>;

/// Rasterises wishes on a thread of its own, at a low priority, in the order they come, each once. A wish that fails
/// is passed over: the canvas meets the failure again if the thing is ever shown.
class Preparer {
public:
    struct Made {
        Wish wish;
        StampPixels pixels;
    };

    Preparer(std::filesystem::path assets, const FontFiles& fonts);

    void wish(std::vector<Wish> wishes);
    /// No more wishes will come.
    void close();
    /// What has been made since the last call, in the order wished, up to about so many bytes.
    std::vector<Made> take(std::size_t bytes);
    /// Whether it is closed, and all has been made and taken.
    bool finished();

private:
    void run(const std::stop_token& stop);

    std::filesystem::path assets_;
    FontFiles fonts_;
    std::set<Wish> seen_; ///< Only the thread reads this.
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Wish> waiting_;
    std::deque<Made> made_;
    std::size_t madeBytes_ = 0;
    bool closed_ = false;
    bool working_ = false;
    std::jthread thread_; ///< Last, so that it starts after all the rest is ready and stops before any is gone.
};

} // namespace platform
