#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "host/render/Bitmap.h"

namespace fm {

/// Paints pictures on a thread of its own, beside the frames, so that a picture that takes long holds up no frame. The
/// thread runs at a low priority, so that on a machine with few cores it takes little from the frames while they are
/// busy. It starts with the first order.
class PictureWorker {
public:
    /// What came of an order: the picture, or why there is none.
    struct Done {
        std::uint64_t key = 0;
        Bitmap bitmap{1, 1};
        std::exception_ptr fault;
    };

    PictureWorker() = default;
    PictureWorker(const PictureWorker&) = delete;
    PictureWorker& operator=(const PictureWorker&) = delete;
    ~PictureWorker();

    /// `paint` runs on the worker's thread, so it may use only what it holds and what no other thread changes.
    void Order(std::uint64_t key, std::function<Bitmap()> paint);
    /// What has been painted since it was last asked, in the order in which it was ordered.
    std::vector<Done> Take();

private:
    struct Job {
        std::uint64_t key;
        std::function<Bitmap()> paint;
    };

    void Work();

    std::mutex mutex_;
    std::condition_variable woken_;
    std::deque<Job> waiting_;
    std::vector<Done> done_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace fm
