/*
 * Checks the engine's services at their edges: files, resources, links, requests, sound,
 * encodings, locale and preferences. Tests on the shared fixture look at the effects left in its
 * temporary folder, its headless platform or the events list. Those that need particular launch
 * options set them on a TestGame and launch it. Replies and posted messages come on later frames,
 * so such tests must run frames before they look.
 */
#include "bare_engine.h"
#include "engine/core/random.h"
#include "engine/services/audio.h"
#include "engine/services/crypto.h"
#include "engine/services/device.h"
#include "engine/services/files.h"
#include "engine/services/java.h"
#include "engine/services/preferences.h"
#include "support/game.h"

namespace {

using engine::SystemLanguage;
using testing::ElementsAre;
using testing::IsEmpty;
using Services = BareEngine;

TEST_F(Services, AFailedWriteLeavesTheOldFileWhole) {
    const auto file = engine::data_folder() / "file";
    engine::write_file(file, "old");
    // A write goes to a temporary file beside the target first. On Linux this device refuses every
    // write as if the disk were full, so the failure strikes before the old file is touched. The
    // temporary name must be cleared away as well.
    std::filesystem::create_symlink("/dev/full", folder.path() / "file.tmp");
    EXPECT_THROW(engine::write_file(file, "new"), std::system_error);
    EXPECT_EQ(folder.read("file"), "old");
    EXPECT_FALSE(folder.has("file.tmp"));
}

TEST_F(Services, ALinkIsWrittenThroughBesideTheFileItLeadsTo) {
    namespace fs = std::filesystem;
    const support::TemporaryFolder elsewhere;
    fs::create_directory(folder.path() / "inner");
    // Name of the link, where it leads, and the file at the end of the chain.
    const std::vector<std::tuple<std::string, fs::path, fs::path>> links{
        {"absolute", elsewhere.path() / "absolute", elsewhere.path() / "absolute"},
        {"relative", "inner/relative", folder.path() / "inner" / "relative"},
        {"chain", "absolute", elsewhere.path() / "absolute"},
        {"dangling", elsewhere.path() / "new", elsewhere.path() / "new"},
    };
    for (const auto& [name, target, end] : links) {
        // The order of the table matters: "chain" leads to the link "absolute" made two passes
        // earlier, so its end exists already. The end of "dangling" is left absent on purpose,
        // because the write has to create it.
        if (name != "dangling" && name != "chain") engine::write_file(end, "old");
        fs::create_symlink(target, folder.path() / name);
        engine::write_file(engine::data_folder() / name, name);
        // Replacing the link itself by a new file would lose it, so the write must follow it and
        // put its temporary file beside the end.
        EXPECT_TRUE(fs::is_symlink(folder.path() / name)) << name;
        EXPECT_EQ(engine::read_file(end), name);
        EXPECT_FALSE(fs::exists(fs::path(end).concat(".tmp"))) << name;
    }
    // The link leads to itself and has no end, so the write has to give up with an error instead
    // of following it for ever.
    fs::create_symlink("loop", folder.path() / "loop");
    EXPECT_THROW(engine::write_file(engine::data_folder() / "loop", "never"), std::system_error);
}

TEST_F(Services, AResourcePathCannotLeadOutOfTheResources) {
    EXPECT_TRUE(engine::read_resource("settings.json"));
    // The first step up cancels the folder, and the other two would climb above the resources.
    // Such a path reads as absent, not as an error.
    EXPECT_FALSE(engine::read_resource("Sprite/../../../CMakeCache.txt"));
    EXPECT_FALSE(engine::read_resource("/etc/passwd"));
}

TEST_F(Services, OnlyKnownKindsOfLinkAreOpened) {
    for (const char* url :
         {"file:///etc/passwd", "--help", "javascript:1", "https://a\nb", "HTTPS://example.org/"}) {
        engine::open_url(url);
    }
    // The scheme is matched without regard to case and the address is passed on unchanged. The one
    // with a line break is refused although its scheme is known.
    EXPECT_THAT(headless.opened_urls, ElementsAre("HTTPS://example.org/"));
}

TEST_F(Services, AnswersComeOnALaterFrameAndNeverToAnOwnerThatIsGone) {
    // Stands in for the web: requests under this address are answered with their own address as
    // the body.
    engine::serve("https://here/",
                  [](const auto& request) { return engine::HttpResponse{.body = request.url}; });
    Probe& stays = add("stays").add<Probe>(events);
    Probe& goes = add("goes").add<Probe>(events);
    stays.on(engine::Message("Answer"), [&](const std::string& text) { events.push_back(text); });
    const auto note_reply = [&](const engine::HttpResponse& reply) {
        events.push_back(reply.ok() ? reply.body : "failed");
    };
    driver.frames(1);
    // The request and the end of its owner fall into the same call, so the reply finds no owner
    // and must be dropped; "lost" never appears below.
    goes.after(0, [&] {
        engine::fetch(goes, {"https://here/lost"}, note_reply);
        goes.object().destroy();
    });
    driver.frames(1);
    events.clear();

    engine::java::post("stays", "Answer", "from Java");
    engine::fetch(stays, {"https://here/page"}, note_reply);
    engine::fetch(stays, {"file:///etc/passwd"}, note_reply);
    // Nothing is delivered within the calls themselves, not even the refusal of the file address,
    // which later arrives as an ordinary failed reply.
    EXPECT_THAT(events, IsEmpty());
    driver.wait(0.1);
    EXPECT_THAT(events, ElementsAre("from Java", "https://here/page", "failed"));
}

TEST_F(Services, ASoundPlaysForItsLengthAndStandsStillAtPitchZero) {
    const auto clips = engine::load_clips("Audio/SE");
    const auto ending = std::ranges::find(clips, "Bgm_Ending", &engine::AudioClip::name);
    // This has to stop the test, because the iterator is dereferenced below.
    ASSERT_NE(ending, clips.end());
    auto& source = add("speaker").add<engine::AudioSource>();
    source.play(*ending);
    driver.wait(100);
    source.set_pitch(0);
    driver.wait(100);
    source.set_pitch(1);
    // Of the 200 seconds gone by, the second hundred at pitch zero do not count. This holds for a
    // clip longer than 100 seconds that ends within 130.
    EXPECT_TRUE(source.playing());
    driver.wait(30);
    EXPECT_FALSE(source.playing());
}

TEST(Encodings, RoundTripAnyBytesAndRefuseWhatIsNotTheirs) {
    // The length is given because the text starts with a zero byte, which would otherwise end it.
    // Five single bytes and a character of three make eight.
    const std::string bytes("\0\xFF+ %寿", 8);
    EXPECT_EQ(engine::base64_decode(engine::base64_encode(bytes)), bytes);
    EXPECT_EQ(engine::url_escape(bytes), "%00%FF%2B%20%25%E5%AF%BF");
    // Reading is lenient: a plus becomes a space, and an escape cut short stays as it is.
    EXPECT_EQ(engine::url_unescape(engine::url_escape(bytes) + "+%4"), bytes + " %4");
    // In turn: a length that is no multiple of four, too much padding, data after padding, and a
    // character outside the alphabet.
    for (const char* bad : {"A", "A===", "QQ=Q", "Q!Q="}) EXPECT_FALSE(engine::base64_decode(bad)) << bad;
}

TEST(Device, ReadsLanguageAndRegionFromTheLocale) {
    for (const auto& [locale, language, region] :
         std::vector<std::tuple<std::string, SystemLanguage, std::string>>{
             {"zh_CN.UTF-8", SystemLanguage::simplified_chinese, "CN"},
             {"zh_HK", SystemLanguage::traditional_chinese, "HK"},
             {"zh_Hant", SystemLanguage::traditional_chinese, ""},
             {"ko_KR", SystemLanguage::korean, "KR"},
             {"C", SystemLanguage::other, ""}}) {
        support::TestGame game;
        game.options.locale = locale;
        game.launch();
        EXPECT_EQ(engine::system_language(), language) << locale;
        EXPECT_EQ(engine::system_region(), region) << locale;
    }
}

TEST(Runs, RepeatWithTheirSeedAndShareNothingButFiles) {
    support::TestGame game;
    const auto launch = [&](uint64_t seed) {
        game.options.seed = seed;
        game.launch();
        // Drawn straight after the launch, so equal seeds must give equal text.
        return engine::random::hex(32);
    };
    const std::string first = launch(7);
    // The time scale belongs to the run and is back at 1 after the next launch, whereas the
    // preference is kept in a file and survives.
    engine::set_time_scale(0);
    engine::preferences().set("volume", 0.5F);
    game.quit();
    EXPECT_EQ(launch(7), first);
    EXPECT_EQ(engine::time_scale(), 1);
    EXPECT_EQ(engine::preferences().get_float("volume", 1), 0.5F);

    // The number is valid JSON but above the largest float, about 3.4e38, so it is read as that
    // largest value.
    game.folder.write("preferences.json", R"({"volume":1e39})");
    launch(8);
    EXPECT_EQ(engine::preferences().get_float("volume", 1), std::numeric_limits<float>::max());

    // A file that cannot be parsed must not stop the launch; the default passed to the getter is
    // returned.
    game.folder.write("preferences.json", "[[");
    EXPECT_NE(launch(8), first);
    EXPECT_EQ(engine::preferences().get_float("volume", 1), 1);
}

}  // namespace
