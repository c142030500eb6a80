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

/// Paints pictures on a thread of its own, beside the frames. An urgent picture is one that the frame waits for, and
/// helps to paint (`PaintUrgent`), so that a page of new pictures is painted on two cores at once; another one is left
/// to the thread, so that a picture that takes long holds up no frame. The thread runs at a low priority, so that on a
/// machine with few cores it takes little from the frames while those are busy. It starts with the first order.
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

    /// `paint` runs on any thread, so it may use only what it holds and what no other thread changes.
    void Order(std::uint64_t key, std::function<Bitmap()> paint, bool urgent);
    /// Paints urgent orders on this thread too, until all are done.
    void PaintUrgent();
    /// What has been painted since it was last asked.
    std::vector<Done> Take();

private:
    struct Job {
        std::uint64_t key;
        std::function<Bitmap()> paint;
        bool urgent;
    };

    void Work();
    /// Runs the job with the lock released, and keeps what came of it.
    void Run(Job job, std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable woken_;
    std::condition_variable urgentDone_;
    std::deque<Job> urgent_;
    std::deque<Job> later_;
    int urgentRunning_ = 0;
    std::vector<Done> done_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace fm
