// What lies in the data folder, or takes its place, can neither hang the game nor have it write over another
// copy's files.

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/flow/data_manager.h"
#include "foundation/language/localized.h"
#include "support/game.h"
#include "support/records.h"

namespace {

namespace fs = std::filesystem;
using support::TestGame;
using testing::HasSubstr;
using testing::SizeIs;

/// A pipe in the folder, whose other end it opens and drains itself should the game wait for it for long, so
/// that a game that would hang on it goes on and its test fails rather than hangs.
class Pipe {
public:
    explicit Pipe(fs::path file) : _file(std::move(file)) {
        mkfifo(_file.c_str(), 0600);
        _watch = std::thread([this] {
            std::unique_lock lock(_mutex);
            const auto done = [this] { return _done; };
            if (_ended.wait_for(lock, std::chrono::seconds(10), done)) return;
            _waited = true;
            const int reader = open(_file.c_str(), O_RDONLY | O_NONBLOCK);
            std::array<char, 65536> drained{};
            while (!_ended.wait_for(lock, std::chrono::milliseconds(10), done)) {
                while (read(reader, drained.data(), drained.size()) > 0) {
                }
            }
            close(reader);
        });
    }
    ~Pipe() {
        {
            const std::lock_guard lock(_mutex);
            _done = true;
        }
        _ended.notify_one();
        _watch.join();
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    bool waited_for() const { return _waited; }
    bool still_there() const { return fs::is_fifo(_file); }

private:
    fs::path _file;
    std::mutex _mutex;
    std::condition_variable _ended;
    bool _done = false;
    std::atomic<bool> _waited = false;
    std::thread _watch;
};

TEST(Folder, NoFileInItCanHangTheGame) {
    // Each is opened on the way: at the start, on each save, or by the share button.
    for (const char* name : {"analytics.log", "shares.log", "screenShot.png.tmp", "SaveData.tmp",
                             "preferences.json", "preferences.json.tmp", "xplayerprefs.sav.tmp"}) {
        SCOPED_TRACE(name);
        TestGame game;
        const Pipe pipe(game.folder.path() / name);
        testing::internal::CaptureStderr();
        game.start(support::beginner_record(), "S_Serect");
        game.wait_for_control("BtnTweet");
        // What could not be read or saved is told first.
        while (game.shows_text(foundation::localized("Notice_Ok"))) {
            game.tap_label(foundation::localized("Notice_Ok"));
            game.wait(0.5);
        }
        game.tap("BtnTweet");
        game.wait(2);
        game.run().to_background();
        game.run().to_foreground();
        game.quit();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_THAT(said, HasSubstr(std::string(name) + ": it is not a regular file"));
        EXPECT_FALSE(pipe.waited_for());
        EXPECT_TRUE(pipe.still_there());
    }
}

TEST(Folder, NothingIsWrittenInAFolderThatHasTakenTheLockedOnesPlace) {
    const support::TemporaryFolder elsewhere;
    TestGame game;
    game.start(support::beginner_record());
    const fs::path path = game.folder.path();
    const fs::path moved = elsewhere.path() / "moved";
    const std::string kept = game.folder.read("SaveData");
    fs::rename(path, moved);
    fs::create_directory(path);
    // A copy of the game started on the new folder, whose progress is its own.
    const std::string other = support::middling_record().to_json();
    game.folder.write("SaveData", other);
    testing::internal::CaptureStderr();

    TestGame::record().My_Money = 500;
    foundation::Data_Manager::ScreenChange(foundation::scenes::home);
    game.wait_for_scene("S_Serect");
    EXPECT_TRUE(game.shows_text(foundation::localized("Notice_Save_Failed")));
    game.tap_label(foundation::localized("Notice_Ok"));
    game.run().to_background();
    game.run().to_foreground();
    game.run().end();

    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr("the data folder has been moved or replaced"));
    ASSERT_THAT(game.platform().alerts, SizeIs(1));
    EXPECT_THAT(game.platform().alerts[0], HasSubstr(foundation::localized("Notice_Save_Lost")));
    game.kill();
    EXPECT_EQ(game.folder.read("SaveData"), other);
    EXPECT_FALSE(game.folder.has("preferences.json"));
    EXPECT_EQ(elsewhere.read("moved/SaveData"), kept);
}

}  // namespace
