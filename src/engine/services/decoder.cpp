#include "engine/services/decoder.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/draw/layers.h"
#include "engine/draw/page.h"
#include "engine/services/platform.h"

namespace engine {
namespace {

/// Work for the worker thread. What it holds is the thread's from the moment that it is added until it is
/// finished, and the main thread's again after that.
struct Task {
    virtual ~Task() = default;
    Task() = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    virtual void run() = 0;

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
    ready->picture.drawn = std::make_shared<Bitmap>(
        platform().resample_picture(PackedBitmap(bitmap), picture->pixels, size.width, size.height, false));
    return ready;
}

/// One picture, from the frame that asks for it to the frame that takes it.
struct Decoding : Task {
    Decoding(std::string bytes, const PictureLimits& limits, float drawn_width)
        : bytes(std::move(bytes)), limits(limits), drawn_width(drawn_width) {}
    void run() override {
        picture = decode_sprite(std::exchange(bytes, {}), limits);
        if (picture && drawn_width > 0) picture = drawn_ahead(picture, drawn_width);
    }

    std::string bytes;
    PictureLimits limits;
    float drawn_width = 0;
    Sprite picture;
};

/// A part of a picture as it is to be drawn.
struct Piece {
    Picture picture;
    PixelRect part;
    bool mirrored = false;
    int width = 0;
    int height = 0;
    Bitmap made;
};

/// The pieces of pictures that a drawing will need, made at their sizes, each page read once.
struct Making : Task {
    explicit Making(std::vector<Piece> pieces) : pieces(std::move(pieces)) {}
    void run() override {
        std::map<uint64_t, std::optional<PackedBitmap>> pages;
        for (Piece& piece : pieces) {
            auto [page, is_new] = pages.try_emplace(piece.picture.id);
            if (is_new) page->second = read_page(piece.picture);
            if (!page->second || !page->second->holds(piece.part)) continue;
            piece.made = platform().resample_picture(*page->second, piece.part, piece.width, piece.height,
                                                     piece.mirrored);
        }
    }

    std::vector<Piece> pieces;
};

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

    void add(std::shared_ptr<Task> job) {
        {
            const std::scoped_lock lock(_mutex);
            _queue.push_back(std::move(job));
        }
        if (!_thread.joinable()) _thread = std::thread(&Worker::work, this, std::ref(platform()));
        _wake.notify_one();
    }

    /// Once it answers true, the job is the main thread's alone.
    bool finished(const Task& job) {
        const std::scoped_lock lock(_mutex);
        return job.finished;
    }
    void abandon(Task& job) {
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
            const std::shared_ptr<Task> job = std::move(_queue.front());
            _queue.pop_front();
            if (job->abandoned) continue;
            _decoding = true;
            lock.unlock();
            try {
                job->run();
            } catch (const std::exception& failure) {
                // Nothing may escape the thread: to the frame this is work that came to nothing.
                job->error = failure.what();
            }
            lock.lock();
            job->finished = true;
            _decoding = false;
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::shared_ptr<Task>> _queue;
    bool _decoding = false;
    bool _stopping = false;
    std::thread _thread;
};

/// Writes down what a drawing asks of a painter that it has to make: the pieces of pictures at their sizes,
/// and the glyphs, each once.
class Asked : public Painter {
public:
    void clip(const Rect& area) override { _clip = area; }
    void fill(const Placement& /*where*/, Color /*color*/) override {}
    void filter(Color /*color*/) override {}
    void picture(const Picture& picture, const PixelRect& part, const Placement& where,
                 Color /*color*/) override {
        const PixelRect size = by_size(where.rect);
        if (size.width <= 0 || size.height <= 0 || reach_of(where).intersection(_clip).empty()) return;
        if (_pieces_asked.insert({picture.id, part, where.mirrored, size.width, size.height}).second)
            pieces.push_back({picture, part, where.mirrored, size.width, size.height});
    }
    void glyph(const Glyph& glyph, Vec2 pen, Vec2 /*squash*/, Color /*color*/) override {
        if (!reach_of(glyph, pen).intersection(_clip).empty() && _glyphs_asked.insert(glyph).second)
            glyphs.push_back(glyph);
    }
    void forget_backdrops() override {}

    std::vector<Piece> pieces;
    std::vector<Glyph> glyphs;

private:
    Rect _clip;
    std::set<std::tuple<uint64_t, PixelRect, bool, int, int>> _pieces_asked;
    std::set<Glyph> _glyphs_asked;
};

/// A drawing made ready ahead, until it is.
struct Ahead : DrawingAhead {
    void finish() { _ready = true; }

    std::shared_ptr<Making> pictures;
    bool delivered = false;
    std::vector<Glyph> glyphs;  ///< Those still to render, the next last.
};

struct Pictures {
    struct Caller {
        Ref<Tracked> owner;
        std::shared_ptr<Decoding> job;
        std::function<void(const Sprite&)> done;
    };
    struct Drawing {
        Ref<Tracked> owner;
        std::shared_ptr<Ahead> ahead;
    };
    std::vector<Caller> callers;
    std::vector<Drawing> drawings;
    Worker worker;
};

/// Of each frame, what glyphs may take to render for a drawing ahead.
constexpr std::chrono::microseconds glyph_time_per_frame{1000};

void deliver_drawings(Pictures& pictures) {
    const auto start = std::chrono::steady_clock::now();
    for (auto& drawing : std::exchange(pictures.drawings, {})) {
        Ahead& ahead = *drawing.ahead;
        if (!drawing.owner) {
            pictures.worker.abandon(*ahead.pictures);
            continue;
        }
        Painter& painter = platform().painter();
        while (!ahead.glyphs.empty() && std::chrono::steady_clock::now() - start < glyph_time_per_frame) {
            painter.ready_glyph(ahead.glyphs.back());
            ahead.glyphs.pop_back();
        }
        if (!ahead.delivered && pictures.worker.finished(*ahead.pictures)) {
            Making& making = *ahead.pictures;
            if (!making.error.empty()) log::error("cannot make pictures ahead: " + making.error);
            for (Piece& piece : making.pieces) {
                if (piece.made.width > 0)
                    painter.keep_made_ahead(piece.picture, piece.part, piece.mirrored, std::move(piece.made));
            }
            making.pieces.clear();
            ahead.delivered = true;
        }
        if (ahead.delivered && ahead.glyphs.empty()) {
            ahead.finish();
        } else {
            pictures.drawings.push_back(std::move(drawing));
        }
    }
}

}  // namespace

void decode_sprite_later(Ref<Tracked> owner, std::string bytes, const PictureLimits& limits,
                         std::function<void(const Sprite&)> done, float drawn_width) {
    auto& pictures = per_run<Pictures>();
    auto job = std::make_shared<Decoding>(std::move(bytes), limits, drawn_width);
    pictures.worker.add(job);
    pictures.callers.push_back({std::move(owner), std::move(job), std::move(done)});
}

std::shared_ptr<const DrawingAhead> draw_ahead(Object& root) {
    Asked asked;
    for (const Layer& layer : layers_when_shown(root)) {
        for (const auto& component : layer.object->components()) {
            if (component->role() == Component::Role::graphic)
                draw_graphic(asked, layer, static_cast<const Graphic&>(*component));
        }
    }
    auto& pictures = per_run<Pictures>();
    auto ahead = std::make_shared<Ahead>();
    ahead->pictures = std::make_shared<Making>(std::move(asked.pieces));
    std::ranges::reverse(asked.glyphs);
    ahead->glyphs = std::move(asked.glyphs);
    pictures.worker.add(ahead->pictures);
    pictures.drawings.push_back({root, ahead});
    return ahead;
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
    deliver_drawings(pictures);
}

bool detail::pictures_in_flight() {
    return per_run<Pictures>().worker.busy();
}

}  // namespace engine
