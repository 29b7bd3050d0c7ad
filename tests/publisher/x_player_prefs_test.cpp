/*
 * Checks that the preference store keeps its values through saves, damage and sudden ends. Save()
 * writes one image to a file and a Base64 copy of it to the engine's preferences, and the next
 * launch reads the file or, when that is damaged, the copy. Launching again without quitting
 * throws away whatever was only in memory, so a value that is still there must have been stored.
 */
#include "publisher/core/x_player_prefs.h"

#include <gmock/gmock.h>

#include "engine/services/crypto.h"
#include "engine/services/preferences.h"
#include "support/game.h"

namespace publisher {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

constexpr const char* file = "xplayerprefs.sav";
constexpr const char* backup_key = "xplayerprefs.sav_bkdata";

/// No frame runs unless a test says so, so the ad configuration has not yet stored its interval.
class PreferenceStore : public testing::Test {
protected:
    void SetUp() override { game.launch(); }

    void save_count(int count) {
        XPlayerPrefs::SetInt("count", count);
        XPlayerPrefs::Save();
    }
    /// After an end without notice.
    int count_at_next_launch() {
        game.launch();
        // The tests save no negative count, so -1 can only mean that nothing was loaded.
        return XPlayerPrefs::GetInt("count", -1);
    }

    support::TestGame game;
};

TEST_F(PreferenceStore, WritesTheFileAndItsBackupByteForByteAndReadsThemBack) {
    XPlayerPrefs::SetString("店", "寿司");
    XPlayerPrefs::SetFloat("k", 0.5F);
    // The key k is used for a float and an integer, and v for both vectors, because each type has
    // a pool of its own and equal keys must not disturb each other.
    XPlayerPrefs::SetInt("k", -3);
    XPlayerPrefs::SetBool("b", true);
    XPlayerPrefs::SetVector2("v", {1, 2});
    XPlayerPrefs::SetVector3("v", {3, 4, 5.25F});
    XPlayerPrefs::Save();

    // The header takes 16 bytes, and its last four hold the length of the JSON, lowest byte first:
    // 2F 01 is 0x12F, or 303 bytes. The suffix s keeps the zero bytes, at which a plain C string
    // would end.
    const std::string image =
        "SAVEDATA\x7F\x4C\x8F\xB2\x2F\x01\x00\x00"s +
        R"({"strPool":{"店":{"Key":"店","Value":"寿司"}},"floatPool":{"k":{"Key":"k","Value":0.5}},)"
        R"("intPool":{"k":{"Key":"k","Value":-3}},"boolPool":{"b":{"Key":"b","Value":true}},)"
        R"("vector2Pool":{"v":{"Key":"v","ValueX":1.0,"ValueY":2.0}},)"
        R"("vector3Pool":{"v":{"Key":"v","ValueX":3.0,"ValueY":4.0,"ValueZ":5.25}}})";
    EXPECT_EQ(game.folder.read(file), image);

    game.launch();
    EXPECT_EQ(engine::preferences().get_text(backup_key), engine::base64_encode(image));
    EXPECT_EQ(XPlayerPrefs::GetString("店"), "寿司");
    EXPECT_EQ(XPlayerPrefs::GetFloat("k"), 0.5F);
    EXPECT_EQ(XPlayerPrefs::GetInt("k"), -3);
    EXPECT_TRUE(XPlayerPrefs::GetBool("b"));
    EXPECT_EQ(XPlayerPrefs::GetVector2("v"), (engine::Vec2{1, 2}));
    EXPECT_EQ(XPlayerPrefs::GetVector3("v"), (Vector3{3, 4, 5.25F}));
    // The key k exists as a float and an integer but not as a text, so the fallback is returned.
    EXPECT_EQ(XPlayerPrefs::GetString("k", "none"), "none");
}

TEST_F(PreferenceStore, KeysOfAPoolAreWrittenInTheirOrderWhateverTheOrderOfSetting) {
    for (const char* key : {"c", "a", "b", "a"}) XPlayerPrefs::SetInt(key, key[0]);
    XPlayerPrefs::SetVector2("y", {1, 2});
    XPlayerPrefs::SetVector2("x", {3, 4});
    XPlayerPrefs::Save();
    // Skips the 16 bytes of the header. The key a was set twice and appears once, and pools
    // without entries are still written.
    EXPECT_EQ(
        game.folder.read(file).substr(16),
        R"({"strPool":{},"floatPool":{},"intPool":{"a":{"Key":"a","Value":97},"b":{"Key":"b","Value":98},)"
        R"("c":{"Key":"c","Value":99}},"boolPool":{},"vector2Pool":{"x":{"Key":"x","ValueX":3.0,"ValueY":4.0},)"
        R"("y":{"Key":"y","ValueX":1.0,"ValueY":2.0}},"vector3Pool":{}})");
}

TEST_F(PreferenceStore, ADamagedFileGivesWayToTheBackupAndIsMended) {
    // The damage is done to an older file, so that reading it in spite of the damage would show.
    save_count(6);
    const std::string older = game.folder.read(file);
    save_count(7);
    const std::string good = game.folder.read(file);
    const auto with = [&](size_t at, const std::string& bytes) {
        return std::string(older).replace(at, bytes.size(), bytes);
    };
    // The answers can be told apart: 7 comes from the backup, 6 from the older file, 8 from the
    // altered payload and -1 from an empty store. Changing :6 to :8 keeps both the length and the
    // JSON valid, so only a check of the content can notice it.
    const std::map<std::string, std::string> damaged{
        {"empty", ""},
        {"half a header", older.substr(0, 15)},
        {"cut short", older.substr(0, older.size() - 1)},
        {"first marker", with(0, "X")},
        {"second marker", with(7, "X")},
        {"payload", with(older.find(":6"), ":8")},
        {"huge length", with(12, "\xFF\xFF\xFF\x7F")},
        {"negative length", with(12, "\xFF\xFF\xFF\xFF")},
    };
    for (const auto& [what, bytes] : damaged) {
        game.folder.write(file, bytes);
        EXPECT_EQ(count_at_next_launch(), 7) << what;
        // Nothing has been set since the launch, yet this must write, because the file on disk is
        // still the damaged one.
        XPlayerPrefs::Save();
        EXPECT_EQ(game.folder.read(file), good) << what;
    }
}

TEST_F(PreferenceStore, StartsEmptyWithoutAFileOrWhenTheBackupIsBadToo) {
    save_count(7);
    fs::remove(game.folder.path() / file);
    // A missing file counts as a fresh start: the backup still holds 7 and is not consulted.
    EXPECT_EQ(count_at_next_launch(), -1);

    for (const char* backup : {"", "JTdCJTdE", "not Base64!"}) {
        engine::preferences().set(backup_key, backup);
        engine::preferences().save();
        game.folder.write(file, "damaged");
        EXPECT_EQ(count_at_next_launch(), -1) << backup;
    }
}

TEST_F(PreferenceStore, RemovalsReachTheFile) {
    XPlayerPrefs::SetString("count", "also a text");
    XPlayerPrefs::SetBool("other", true);
    save_count(7);
    // The key is present as a text and as an integer, and HasKey() is false only when both are
    // gone.
    XPlayerPrefs::DeleteKey("count");
    XPlayerPrefs::Save();
    game.launch();
    EXPECT_FALSE(XPlayerPrefs::HasKey("count"));
    EXPECT_TRUE(XPlayerPrefs::HasKey("other"));

    XPlayerPrefs::Save();
    // No Save() follows, so DeleteAll() must reach the file by itself.
    XPlayerPrefs::DeleteAll();
    game.launch();
    EXPECT_FALSE(XPlayerPrefs::HasKey("other"));
}

TEST_F(PreferenceStore, AFailedWriteKeepsTheOldFileAndIsTriedAgain) {
    save_count(1);
    const std::string old_image = game.folder.read(file);
    const fs::path obstacle = game.folder.path() / (file + ".tmp"s);
    // The image goes to a .tmp file first. A directory of that name blocks it, and its content
    // keeps it from being simply removed or replaced.
    fs::create_directories(obstacle / "in the way");
    save_count(2);
    EXPECT_EQ(game.folder.read(file), old_image);

    fs::remove_all(obstacle);
    // No value has changed since the failed attempt, so this writes only if that attempt was not
    // taken for a success.
    XPlayerPrefs::Save();
    EXPECT_EQ(count_at_next_launch(), 2);
}

TEST_F(PreferenceStore, TheSameContentIsNotWrittenAgain) {
    save_count(1);
    // With the file gone, a needless second write would show by bringing it back.
    fs::remove(game.folder.path() / file);
    save_count(1);
    EXPECT_FALSE(game.folder.has(file));
}

TEST_F(PreferenceStore, SavesItselfInTheBackgroundAndOnQuitting) {
    XPlayerPrefs::SetInt("count", 1);
    game.run().to_background();
    EXPECT_EQ(count_at_next_launch(), 1);
    XPlayerPrefs::SetInt("count", 2);
    game.quit();
    EXPECT_EQ(count_at_next_launch(), 2);
}

}  // namespace
}  // namespace publisher
