#include "engine/services/decoder.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/services/platform.h"

namespace engine {
namespace {

/// One picture, from the frame that asks for it to the frame that takes it.
struct Job {
    std::string bytes;
    PictureLimits limits;
    float drawn_width = 0;
    Sprite picture;
    std::string error;  ///< Told by the main thread, which the log belongs to.
    bool finished = false;
    bool abandoned = false;
};

/// The picture with its pixels made ahead at the size at which a painter puts it `width` pixels wide.
Sprite drawn_ahead(const Sprite& picture, float width) {
    const Bitmap& bitmap = *picture->picture.bitmap;
    const float height = static_cast<float>(bitmap.height) * width / static_cast<float>(bitmap.width);
    const PixelRect size = by_size({{}, {width, height}});
    if (size.width <= 0 || size.height <= 0) return picture;
    auto ready = std::make_shared<SpriteData>(*picture);
    ready->picture.drawn =
        std::make_shared<Bitmap>(platform().resample_picture(bitmap, size.width, size.height));
    return ready;
}

/// The worker thread and what it shares with the main thread, which is all under its lock. It ends with the
/// run, after the picture that it is decoding.
class Worker {
public:
    Worker() = default;
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker() {
        {
            const std::scoped_lock lock(_mutex);
            _stopping = true;
        }
        _wake.notify_one();
        if (_thread.joinable()) _thread.join();
    }

    void add(std::shared_ptr<Job> job) {
        {
            const std::scoped_lock lock(_mutex);
            _queue.push_back(std::move(job));
        }
        if (!_thread.joinable()) _thread = std::thread(&Worker::work, this, std::ref(platform()));
        _wake.notify_one();
    }

    /// Once it answers true, the job is the main thread's alone.
    bool finished(const Job& job) {
        const std::scoped_lock lock(_mutex);
        return job.finished;
    }
    void abandon(Job& job) {
        const std::scoped_lock lock(_mutex);
        job.abandoned = true;
    }
    bool busy() {
        const std::scoped_lock lock(_mutex);
        return _decoding || !_queue.empty();
    }

private:
    void work(Platform& platform) {
        serve();
        // What the platform's libraries keep for each thread would otherwise outlive this one.
        platform.release_thread();
    }

    void serve() {
        std::unique_lock lock(_mutex);
        while (true) {
            _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
            if (_stopping) return;
            const std::shared_ptr<Job> job = std::move(_queue.front());
            _queue.pop_front();
            if (job->abandoned) continue;
            _decoding = true;
            const std::string bytes = std::move(job->bytes);
            const PictureLimits limits = job->limits;
            const float drawn_width = job->drawn_width;
            lock.unlock();
            Sprite picture;
            std::string error;
            try {
                picture = decode_sprite(bytes, limits);
                if (picture && drawn_width > 0) picture = drawn_ahead(picture, drawn_width);
            } catch (const std::exception& failure) {
                // Nothing may escape the thread: to the frame this is a picture that does not decode.
                error = failure.what();
            }
            lock.lock();
            job->picture = std::move(picture);
            job->error = std::move(error);
            job->finished = true;
            _decoding = false;
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::shared_ptr<Job>> _queue;
    bool _decoding = false;
    bool _stopping = false;
    std::thread _thread;
};

struct Pictures {
    struct Caller {
        Ref<Tracked> owner;
        std::shared_ptr<Job> job;
        std::function<void(const Sprite&)> done;
    };
    std::vector<Caller> callers;
    Worker worker;
};

}  // namespace

void decode_sprite_later(Ref<Tracked> owner, std::string bytes, const PictureLimits& limits,
                         std::function<void(const Sprite&)> done, float drawn_width) {
    auto& pictures = per_run<Pictures>();
    auto job =
        std::make_shared<Job>(Job{.bytes = std::move(bytes), .limits = limits, .drawn_width = drawn_width});
    pictures.worker.add(job);
    pictures.callers.push_back({std::move(owner), std::move(job), std::move(done)});
}

void detail::deliver_pictures() {
    auto& pictures = per_run<Pictures>();
    for (auto& caller : std::exchange(pictures.callers, {})) {
        if (!caller.owner) {
            pictures.worker.abandon(*caller.job);
        } else if (pictures.worker.finished(*caller.job)) {
            if (!caller.job->error.empty()) log::error("cannot decode a picture: " + caller.job->error);
            guarded([&] { caller.done(caller.job->picture); });
        } else {
            pictures.callers.push_back(std::move(caller));
        }
    }
}

bool detail::pictures_in_flight() {
    return per_run<Pictures>().worker.busy();
}

}  // namespace engine
