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
/// More would paint a page faster on a machine with many cores, but each holds its pictures' working memory at once,
/// some megabytes for large icons.
constexpr unsigned kThreads = 1;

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
    woken_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void PictureWorker::Order(std::uint64_t key, std::function<Bitmap()> paint, bool urgent) {
    {
        const std::scoped_lock lock(mutex_);
        (urgent ? urgent_ : later_).push_back({key, std::move(paint), urgent});
        // The frame's own thread helps with what is urgent.
        if (threads_.empty()) {
            for (unsigned i = 0; i < kThreads; ++i) threads_.emplace_back([this] { Work(); });
        }
    }
    woken_.notify_one();
}

void PictureWorker::PaintUrgent() {
    std::unique_lock lock(mutex_);
    while (!urgent_.empty()) {
        Job job = std::move(urgent_.front());
        urgent_.pop_front();
        Run(std::move(job), lock);
    }
    urgentDone_.wait(lock, [this] { return urgentRunning_ == 0; });
}

std::vector<PictureWorker::Done> PictureWorker::Take() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(done_, {});
}

void PictureWorker::Work() {
    LowerThisThread();
    std::unique_lock lock(mutex_);
    while (true) {
        woken_.wait(lock, [this] { return stopping_ || !urgent_.empty() || !later_.empty(); });
        if (stopping_) return;
        std::deque<Job>& queue = urgent_.empty() ? later_ : urgent_;
        Job job = std::move(queue.front());
        queue.pop_front();
        Run(std::move(job), lock);
    }
}

void PictureWorker::Run(Job job, std::unique_lock<std::mutex>& lock) {
    if (job.urgent) ++urgentRunning_;
    lock.unlock();
    Done done{.key = job.key};
    try {
        done.bitmap = job.paint();
    } catch (...) {
        done.fault = std::current_exception();
    }
    lock.lock();
    done_.push_back(std::move(done));
    if (job.urgent && --urgentRunning_ == 0) urgentDone_.notify_all();
}

}  // namespace fm
