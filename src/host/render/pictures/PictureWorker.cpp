#include "host/render/pictures/PictureWorker.h"

#include <utility>

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace fm {
namespace {

/// Below the frames' threads, though not so far that a machine that is busy with frames never paints.
constexpr int kNiceness = 10;

void LowerThisThread() {
#ifdef __linux__
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kNiceness);
#endif
}

}  // namespace

PictureWorker::~PictureWorker() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    woken_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void PictureWorker::Order(std::uint64_t key, std::function<Bitmap()> paint) {
    {
        const std::scoped_lock lock(mutex_);
        waiting_.push_back({key, std::move(paint)});
        if (!thread_.joinable()) thread_ = std::thread([this] { Work(); });
    }
    woken_.notify_one();
}

std::vector<PictureWorker::Done> PictureWorker::Take() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(done_, {});
}

void PictureWorker::Work() {
    LowerThisThread();
    std::unique_lock lock(mutex_);
    while (true) {
        woken_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (stopping_) return;
        Job job = std::move(waiting_.front());
        waiting_.pop_front();
        lock.unlock();
        Done done{.key = job.key};
        try {
            done.bitmap = job.paint();
        } catch (...) {
            done.fault = std::current_exception();
        }
        lock.lock();
        done_.push_back(std::move(done));
    }
}

}  // namespace fm
