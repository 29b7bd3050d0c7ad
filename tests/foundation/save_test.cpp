/*
 * Takes the save file through its life in a temporary game folder: first written, loaded,
 * repaired, set aside, refused by the disk and enciphered. Most tests put bytes into the folder,
 * launch a TestGame and compare the record in memory with the one on disk. The two differ between
 * save moments, so a test that changes the record must go to the background, change the screen or
 * quit before it looks for the change in the file. Killing the game stands for an end without a
 * save, and shows what was already on disk. Standard error is captured around starts and saves
 * that are expected to complain.
 */
#include <climits>
#include <csignal>
#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/services/files.h"
#include "engine/services/preferences.h"
#include "foundation/flow/data_manager.h"
#include "foundation/language/localized.h"
#include "foundation/save/string_encryptor.h"
#include "support/ads.h"
#include "support/game.h"
#include "support/records.h"

namespace {

using foundation::SaveData;
using support::TestGame;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

// Joins the entry with commas: "0" and 3 give "0,0,0". The first entry is written unconditionally,
// so a count of 0 still gives one.
std::string list(const std::string& entry, int count) {
    std::string text = entry;
    for (int i = 1; i < count; ++i) text += "," + entry;
    return text;
}

/// The text with one value, or one entry of a list, replaced: "/My_Money", "/Sushi_Lv/30".
std::string with_value(const std::string& record, const std::string& pointer, const std::string& value) {
    // The ordered kind of JSON keeps the other fields where they were. The new value is itself
    // parsed as JSON, so a string must bring its own quotes.
    auto text = nlohmann::ordered_json::parse(record);
    text[nlohmann::ordered_json::json_pointer(pointer)] = nlohmann::json::parse(value);
    return text.dump();
}

// The whole text is compared, which fixes the key names, their order, the defaults and the table
// sizes of 31, 28 and 10. A field added to the record has to be added here too.
TEST(Save, TheFirstStartWritesTheDefaultsInTheFilesOrder) {
    TestGame game;
    game.launch();
    EXPECT_EQ(
        game.folder.read("SaveData"),
        R"({"Flg":true,"ReviewCnt":0,"Snd_Se":1.0,"Snd_Bgm":1.0,"My_Language":3,"Ad_Jisya_Cnt":0,"Osirase":"",)"
        R"("Privacy_Date":"","My_Money":0,"My_Story":-1,"My_Stamp":0,"Mise_Lv":0,"Otya_LV":0,"Tutorial_Nam":-1,)"
        R"("Tu_Wasabi_Chk":false,"Tu_Time_Chk":false,"Tu_Zangyou_Chk":false,"Tu_Money":false,"Tu_M_Turi":false,)"
        R"("Tu_M_Hune":false,"Tu_M_LvUp":false,"Tu_M_Story":false,"Tu_M_Sakana":false,"Tu_M_Sushi":false,)"
        R"("Tu_M_SpGs":false,"Hune_Lv":0,"Serect_Omori":0,"Sakana_Serect_Time":0,"Sushi_Lv":[0,)" +
            list("-1", 30) + R"(],"Kirimi_Cnt":[)" + list("0", 31) + R"(],"Sushi_New":[)" +
            list("false", 31) + R"(],"Sakana_Lv":[)" + list("-1", 28) + R"(],"Sakana_Cnt":[)" +
            list("0", 28) + R"(],"Sakana_New":[)" + list("false", 28) + R"(],"Gest_Lv":[)" + list("-1", 10) +
            R"(],"Gest_New":[)" + list("false", 10) + R"(],"Gest_Sushi":[)" + list("false", 10) +
            R"(],"Gest_Bar":[)" + list("0", 10) +
            R"(],"Gest_Ending_New":false,"Yatai_Start":false,"Yatai_Uriage":0,"Kaihou_Gest":[)" +
            list("false", 10) + R"(],"Menyu_Chk":[],"_sampleDictJson":""})");
}

TEST(Save, ProgressReachesTheFileAtEachSaveMomentAndOnlyThen) {
    TestGame game;
    SaveData record = support::middling_record();
    // Too large for a double to hold exactly: at this size doubles lie 128 apart, so the final 1
    // would be lost if the number ever passed through one.
    record.Sakana_Serect_Time = 639'029'826'000'000'001;
    // A fresh start writes language 3, as the first test shows. Tests that compare whole records
    // set it beforehand, so that the language cannot make a difference.
    record.My_Language = 3;
    record._sampleDictJson = "AAEAAAD/";
    game.start(record);
    // Quitting must stay last, since it ends the game that the other moments need.
    const std::vector<std::function<void()>> moments{[&] { foundation::Data_Manager::ScreenChange(0); },
                                                     [&] { game.run().to_background(); },
                                                     [&] { game.quit(); }};
    for (const auto& moment : moments) {
        TestGame::record().My_Money += 10;
        game.wait(1);
        // The expected record is raised only after the moment, so this shows that a second of play
        // alone writes nothing.
        EXPECT_EQ(game.record_in_file(), record);
        moment();
        record.My_Money += 10;
        EXPECT_EQ(game.record_in_file(), record);
    }
    game.launch();
    EXPECT_EQ(TestGame::record(), record);

    TestGame::record().Delete();
    EXPECT_EQ(TestGame::record(), SaveData());
    // Delete resets the record in memory; the file still holds the progress.
    EXPECT_EQ(game.record_in_file(), record);
}

// True when code outside the class can call Save on a record. Access is checked as part of the
// requirement, so a private Save makes this false instead of stopping the compiler.
template <class Record>
concept writable_by_anyone = requires(const Record& record) {
    record.Save();
};
static_assert(!writable_by_anyone<SaveData>, "the root manager is the save file's one writer");

// Has no behaviour; the test needs two separate components to act as owners of an adjustment.
struct Part : engine::Component {};

TEST(Save, OneAdjustmentAtATimeAndASecondIsRefusedAsAFault) {
    TestGame game;
    game.start(support::beginner_record());
    auto& first = engine::scene().add_child("first").add<Part>();
    auto& second = engine::scene().add_child("second").add<Part>();
    // The amount is captured by value, because the returned function outlives this call.
    const auto takings = [](int amount) { return [amount](SaveData& kept) { kept.Yatai_Uriage = amount; }; };
    // Going to the background forces a save, and coming back lets the game go on for the next
    // step.
    const auto saved_takings = [&] {
        game.run().to_background();
        game.run().to_foreground();
        return game.record_in_file().Yatai_Uriage;
    };

    foundation::Data_Manager::keep_if_ended(first, takings(100));
    foundation::Data_Manager::keep_if_ended(second, takings(200));
    // Taking the expected fault out of the engine keeps it from failing the test when the game
    // ends.
    EXPECT_THAT(engine::take_faults(), ElementsAre(HasSubstr("may not adjust the save while")));
    // The refused adjustment leaves no trace: the first component's 100 is what gets written.
    EXPECT_EQ(saved_takings(), 100);

    // An adjustment lasts as long as its owner. Once the first object is gone, the second may make
    // the request that was refused before.
    first.object().destroy();
    game.wait(0.1);
    foundation::Data_Manager::keep_if_ended(second, takings(200));
    EXPECT_EQ(saved_takings(), 200);
    // Adjustments are applied to the record being written, not to the one in play, which still
    // holds 0.
    EXPECT_EQ(TestGame::record().Yatai_Uriage, 0);
}

TEST(Save, AnOldOrTamperedFileIsGrownAndBroughtIntoRange) {
    TestGame game;
    // Opens with a UTF-8 byte order mark, which must not make the file unreadable. The rest mixes
    // an unknown key, values outside their range, lists that are too short or too long, and fields
    // left out.
    game.folder.write("SaveData",
                      "\xEF\xBB\xBF"
                      R"({"Flg":true,"Unknown":{"a":[1]},"My_Story":99,"My_Stamp":77,"Mise_Lv":5,
        "Hune_Lv":-1,"Otya_LV":9,"Serect_Omori":7,"My_Money":99999999999,"Yatai_Uriage":-5,"Sushi_Lv":[9,-7],
        "Kirimi_Cnt":[-3],"Gest_Lv":[)" +
                          list("1", 10) + R"(,55],"Menyu_Chk":[3,31,0,3,-1]})");
    game.launch();
    // A reference to the live record, so the check after add_to sees the new amount.
    const SaveData& record = TestGame::record();
    // Values are brought to the nearest bound: story 99 becomes 12, Hune_Lv -1 becomes 0, and
    // money beyond an int becomes INT_MAX. The stamp of 77 is within range and stays.
    EXPECT_EQ(std::tuple(record.My_Story, record.My_Stamp, record.Mise_Lv, record.Hune_Lv, record.Otya_LV,
                         record.Serect_Omori, record.My_Money, record.Yatai_Uriage),
              std::tuple(12, 77, 4, 0, 4, 6, INT_MAX, 0));
    // The file holds two entries, 9 and -7, which become 4 and -1. Entry 30 was not in the file
    // and is filled in with the default of -1.
    EXPECT_EQ(std::tuple(record.Sushi_Lv[0], record.Sushi_Lv[1], record.Sushi_Lv[30], record.Kirimi_Cnt[0]),
              std::tuple(4, -1, -1, 0));
    // From 3, 31, 0, 3, -1 the entries outside the table and the second 3 are dropped, and the
    // order of the rest is kept.
    EXPECT_THAT(record.Menyu_Chk, ElementsAre(3, 0));
    // The file has no such flag and its default is false, so loading must set it from the other
    // progress.
    EXPECT_TRUE(record.Tu_M_Sakana);

    // Entries beyond a table mean nothing, and are not read.
    const auto written = nlohmann::json::parse(game.folder.read("SaveData"));
    EXPECT_THAT(written["Kirimi_Cnt"], SizeIs(31));
    EXPECT_THAT(written["Gest_Bar"], SizeIs(10));
    // The file gave eleven entries; the eleventh, 55, is cut off.
    EXPECT_EQ(written["Gest_Lv"], nlohmann::json::parse("[" + list("1", 10) + "]"));

    // Adding stops at the largest int, where a plain addition would overflow.
    foundation::add_to(TestGame::record().My_Money, 1);
    EXPECT_EQ(record.My_Money, INT_MAX);
}

TEST(Save, AListLongerThanItsTableIsWrittenBackShortAtOnce) {
    TestGame game;
    SaveData record = support::middling_record();
    record.Sakana_Cnt.resize(100'000, 7);
    game.folder.write("SaveData", record.to_json());
    game.launch();
    EXPECT_EQ(nlohmann::json::parse(game.folder.read("SaveData"))["Sakana_Cnt"].size(), 28);
    // Shortening a list does not count as damage, so no copy is set aside.
    EXPECT_FALSE(game.folder.has("SaveData.damaged"));
}

TEST(Save, AFileThatHoldsNoRecordIsMovedAsideAndANewGameBegins) {
    // An empty file, a record cut off in the middle, valid JSON that is not an object, and nesting
    // deep enough to exhaust the stack of a parser that recurses for each level.
    const std::vector<std::string> damaged{"", support::middling_record().to_json().substr(0, 300), "[1]",
                                           R"({"a":)" + std::string(200'000, '[')};
    TestGame game;
    for (size_t i = 0; i < damaged.size(); ++i) {
        game.folder.write("SaveData", damaged[i]);
        testing::internal::CaptureStderr();
        game.launch();
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("SaveData.damaged"));
        EXPECT_EQ(game.record_in_file().My_Story, -1);
        game.quit();
        // One folder serves every round, so the files set aside pile up: the first takes the plain
        // name, and the later ones end in .1, .2 and .3. Each must still hold its own bytes, which
        // shows that none overwrote another.
        EXPECT_EQ(game.folder.read(i == 0 ? "SaveData.damaged" : "SaveData.damaged." + std::to_string(i)),
                  damaged[i]);
    }
}

TEST(Save, AValueOfTheWrongTypeReadsAsMissingAndTheRestIsKept) {
    struct Case {
        const char* key;
        const char* value;
        std::function<void(SaveData&)> as_if_missing;
    };
    // Covers a string and a fraction where a whole number belongs, a boolean for a number, and a
    // number in a list of booleans. The list comes back at its full length with every entry false.
    const std::vector<Case> cases{
        {"My_Money", R"("5000")", [](SaveData& record) { record.My_Money = 0; }},
        {"My_Stamp", "1.5", [](SaveData& record) { record.My_Stamp = 0; }},
        {"Hune_Lv", "true", [](SaveData& record) { record.Hune_Lv = 0; }},
        {"Sakana_New", "[1]",
         [](SaveData& record) { record.Sakana_New.assign(record.Sakana_New.size(), false); }},
    };
    TestGame game;
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].key);
        SaveData record = support::middling_record();
        record.My_Language = 3;
        auto text = nlohmann::ordered_json::parse(record.to_json());
        text[cases[i].key] = nlohmann::json::parse(cases[i].value);
        game.folder.write("SaveData", text.dump());
        testing::internal::CaptureStderr();
        game.launch();
        // The message must name the key, so that the reader can tell which value was given up.
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(cases[i].key));
        SaveData expected = record;
        cases[i].as_if_missing(expected);
        EXPECT_EQ(TestGame::record(), expected);
        game.quit();
        EXPECT_EQ(game.record_in_file(), expected);
        EXPECT_EQ(game.folder.read(i == 0 ? "SaveData.damaged" : "SaveData.damaged." + std::to_string(i)),
                  text.dump());
    }
}

// Killed before the boot's scene change, the game must find the repair on the next start, and a link must
// still lead to it.
TEST(Save, ARepairIsOnDiskAtOnceWhereTheFileLies) {
    namespace fs = std::filesystem;
    SaveData record = support::middling_record();
    record.My_Language = 3;
    const std::string damaged = with_value(record.to_json(), "/My_Money", R"("20000")");
    SaveData repaired = record;
    repaired.My_Money = 0;
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "linked" : "plain");
        TestGame game;
        const support::TemporaryFolder elsewhere;
        const fs::path file = linked ? elsewhere.path() / "progress" : game.folder.path() / "SaveData";
        // The link is made before its target exists, which is allowed; the next line creates the
        // target by writing to it.
        if (linked) fs::create_symlink(file, game.folder.path() / "SaveData");
        std::ofstream(file) << damaged;
        // Set up after the damaged file is written, so that this write is not among the counted
        // ones. The start may then replace the file once.
        support::Replacements replacements(file.parent_path(), file.filename());
        testing::internal::CaptureStderr();
        game.launch();
        // The text is thrown away: capturing only keeps the expected complaint out of the test
        // output.
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(replacements.take(), 1);
        game.kill();
        ASSERT_TRUE(fs::exists(file));
        EXPECT_EQ(SaveData::from_json(*engine::read_file(file)), repaired);
        // The damaged bytes are kept beside the real file, so with a link they lie in the folder
        // it points to.
        EXPECT_EQ(engine::read_file(fs::path(file).concat(".damaged")), damaged);

        game.launch();
        EXPECT_EQ(TestGame::record(), repaired);
        TestGame::record().My_Money = 700;
        game.quit();
        // Saving must replace the file behind the link and not the link itself, or later progress
        // would no longer reach the place the player chose.
        EXPECT_EQ(linked, fs::is_symlink(game.folder.path() / "SaveData"));
        EXPECT_EQ(SaveData::from_json(*engine::read_file(file)).My_Money, 700);
        // A second set-aside file would mean that the next start had found something to repair
        // again.
        EXPECT_FALSE(fs::exists(fs::path(file).concat(".damaged.1")));
        EXPECT_EQ(linked, !game.folder.has("SaveData.damaged"));
    }
}

TEST(Save, ARepairedLongGameStaysALongGame) {
    SaveData long_game = support::middling_record();
    long_game.My_Language = 3;
    long_game.Tutorial_Nam = 10;
    // Zero volumes must come through the repair as real values, since the whole record is compared
    // below.
    long_game.Snd_Se = long_game.Snd_Bgm = 0;
    SaveData finished = support::complete_record();
    finished.My_Language = 3;
    SaveData far_past_the_end = finished;
    far_past_the_end.My_Stamp = 60;
    SaveData short_game = support::beginner_record();
    short_game.My_Language = 3;
    struct Case {
        // Refers to the records above, which therefore must not be changed once the cases are
        // listed.
        const SaveData& record;
        const char* pointer;
        const char* screen;
        int story;
        int tutorial;
    };
    // An unreadable story is worked out anew from what else the record holds. The finished game
    // returns to 12, and a stamp of 60 does not push it past 12.
    const std::vector<Case> cases{
        {long_game, "/My_Story", "Title", 6, 10},
        {long_game, "/Flg", "Title", 6, 10},
        {finished, "/My_Story", "Title", 12, -1},
        {far_past_the_end, "/My_Story", "Title", 12, -1},
        // Nothing to lose: it begins anew, and the opening story tells it.
        {short_game, "/My_Story", "S_Tark_0", 0, 0},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(std::string(one.pointer) + " at stamp " + std::to_string(one.record.My_Stamp));
        TestGame game;
        // An empty list is the wrong type for the number My_Story and for the boolean Flg alike.
        game.folder.write("SaveData", with_value(one.record.to_json(), one.pointer, "[]"));
        testing::internal::CaptureStderr();
        game.launch();
        game.wait_for_scene(one.screen);
        testing::internal::GetCapturedStderr();
        SaveData expected = one.record;
        expected.My_Story = one.story;
        expected.Tutorial_Nam = one.tutorial;
        EXPECT_EQ(TestGame::record(), expected);
        EXPECT_EQ(game.record_in_file(), expected);
        // A story restored by a repair was not reached just now, so no trophy may be reported for
        // it.
        EXPECT_THAT(support::analytics_calls(game), Not(Contains(HasSubstr("Trophy"))));
    }
}

TEST(Save, TheNoticeOfARepairNamesWhatWasReset) {
    using foundation::localized;
    using foundation::localized_with;
    SaveData record = support::middling_record();
    record.My_Language = 3;
    const std::string text = record.to_json();
    std::string all_unreadable = text;
    // Kept in a variable because items() refers to the object it was called on, which has to live
    // through the loop.
    const auto keys = nlohmann::json::parse(text);
    // No field of the record is an object, so this one value is unreadable under every key.
    for (const auto& [key, value] : keys.items())
        all_unreadable = with_value(all_unreadable, "/" + key, R"({"a":1})");
    struct Case {
        std::string text;
        const char* screen;
        // A function and not a list of texts, because the texts can be looked up only when the
        // game is running in its language.
        std::function<std::vector<std::string>()> shown;
    };
    const std::vector<Case> cases{
        {with_value(text, "/My_Money", "null"), "Title",
         [] { return std::vector{localized_with("Notice_Save_Repaired", "My_Money")}; }},
        // The story is rebuilt from the stamps, and so not reset.
        {with_value(with_value(text, "/My_Story", "null"), "/Sushi_Lv/3", R"("x")"), "Title",
         [] { return std::vector{localized_with("Notice_Save_Repaired", "Sushi_Lv")}; }},
        {with_value(text, "/My_Story", "null"), "Title",
         [] { return std::vector{localized("Notice_Save_Restored")}; }},
        {all_unreadable, "S_Tark_0",
         [] {
             // The record has 44 fields. The notice names a few and counts 38 more, so adding a
             // field changes this number.
             return std::vector{"Flg" + localized("Notice_Save_Comma") + "ReviewCnt",
                                localized_with("Notice_Save_More", "38")};
         }},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.screen);
        TestGame game;
        game.folder.write("SaveData", one.text);
        testing::internal::CaptureStderr();
        game.launch();
        game.wait_for_scene(one.screen);
        testing::internal::GetCapturedStderr();
        for (const std::string& part : one.shown()) EXPECT_TRUE(game.shows_text(part)) << part;
        // Holds also for the cases in which the story was unreadable: it is rebuilt, and so must
        // not be listed as lost.
        EXPECT_FALSE(game.shows_text("My_Story"));
    }
}

TEST(Save, OneBadEntryCostsThatEntryAlone) {
    SaveData record = support::complete_record();
    record.My_Language = 3;
    struct Case {
        const char* pointer;
        const char* value;
        std::function<void(SaveData&)> as_if_missing;
    };
    // In a table with a fixed place for each id, a bad entry falls back to its default. Menyu_Chk
    // is a plain list, so the bad entry drops out: 2, "3", 4 becomes 2, 4.
    const std::vector<Case> cases{
        {"/Sushi_Lv/30", "null", [](SaveData& expected) { expected.Sushi_Lv[30] = -1; }},
        {"/Sakana_Lv/5", "1.5", [](SaveData& expected) { expected.Sakana_Lv[5] = -1; }},
        {"/Gest_New/0", "0", [](SaveData& expected) { expected.Gest_New[0] = false; }},
        {"/Menyu_Chk/1", R"("3")",
         [](SaveData& expected) {
             expected.Menyu_Chk = {2, 4};
         }},
    };
    // The first flag must be true for its reset to be seen, and the second shows that its
    // neighbour is left as it was.
    record.Gest_New[0] = record.Gest_New[1] = true;
    record.Menyu_Chk = {2, 3, 4};
    for (const Case& one : cases) {
        SCOPED_TRACE(one.pointer);
        TestGame game;
        game.folder.write("SaveData", with_value(record.to_json(), one.pointer, one.value));
        testing::internal::CaptureStderr();
        game.launch();
        testing::internal::GetCapturedStderr();
        SaveData expected = record;
        one.as_if_missing(expected);
        EXPECT_EQ(TestGame::record(), expected);
    }
}

TEST(Save, EachFileMovedAsideIsToldOnTheFirstScreen) {
    struct Case {
        const char* file;
        const char* bytes;
        const char* screen;
        const char* notice;
    };
    const std::vector<Case> cases{
        {"SaveData", R"({"Flg":true,"My_Story":3,"My_Money":"5000"})", "Title", "Notice_Save_Repaired"},
        {"SaveData", "[1]", "S_Tark_0", "Notice_Save_New"},
        {"preferences.json", R"({"bgm_volume_key":0.5,"se_volume_key":true})", "Title",
         "Notice_Prefs_Repaired"},
        {"preferences.json", "[[", "Title", "Notice_Prefs_New"},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.bytes);
        TestGame game;
        game.folder.write("SaveData", support::beginner_record().to_json());
        // Written after the good save, which it replaces only when the case is about SaveData. In
        // the preferences cases the save stays whole, and the game reaches the title.
        game.folder.write(one.file, one.bytes);
        testing::internal::CaptureStderr();
        game.launch();
        game.wait_for_scene(one.screen);
        testing::internal::GetCapturedStderr();
        EXPECT_TRUE(game.shows_text(foundation::localized_with(one.notice, "My_Money")));
        EXPECT_TRUE(game.shows_text(std::string(one.file) + ".damaged"));
        EXPECT_TRUE(game.folder.has(std::string(one.file) + ".damaged"));
        game.tap_label(foundation::localized("Notice_Ok"));
        game.wait(1);
        EXPECT_FALSE(game.shows_text(".damaged"));
        // The notice belongs to the start that moved the file; a later start finds a readable file
        // and has nothing to tell.
        game.restart("Title");
        EXPECT_FALSE(game.shows_text(".damaged"));
    }
    // What could be read is on disk at once, as with a save.
    TestGame game;
    game.folder.write("preferences.json", R"({"bgm_volume_key":0.5,"se_volume_key":true})");
    testing::internal::CaptureStderr();
    game.launch();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(engine::preferences().get_float("bgm_volume_key", 1), 0.5F);
    // Killed without a chance to save, so the value read after the next launch must have been
    // written during the first.
    game.kill();
    game.launch();
    EXPECT_EQ(engine::preferences().get_float("bgm_volume_key", 1), 0.5F);
    EXPECT_FALSE(game.folder.has("preferences.json.damaged.1"));
}

TEST(Save, AFailingSaveIsToldOnceUntilOneSucceedsAndHarmsNothing) {
    namespace fs = std::filesystem;
    // A link to a device is refused, and removed as a failed temporary file is.
    const std::vector<std::function<void(const fs::path&)>> obstacles{
        [](const fs::path& temporary) { fs::create_directory(temporary); },
        [](const fs::path& temporary) { fs::create_symlink("/dev/full", temporary); },
    };
    for (const auto& obstacle : obstacles) {
        TestGame game;
        const fs::path temporary = game.folder.path() / "SaveData.tmp";
        const auto obstruct = [&] {
            // Looks at the link itself and not at the device behind it. The test calls this before
            // each save that should fail, because a failed save removes the link but leaves the
            // directory.
            if (fs::symlink_status(temporary).type() == fs::file_type::not_found) obstacle(temporary);
        };
        const auto failure_told = [&] {
            return game.shows_text(foundation::localized("Notice_Save_Failed"));
        };
        game.folder.write("SaveData", support::beginner_record().to_json());
        obstruct();
        testing::internal::CaptureStderr();
        game.launch();
        game.wait_for_scene("Title");
        EXPECT_TRUE(failure_told());
        game.tap_label(foundation::localized("Notice_Ok"));

        const std::string before = game.folder.read("SaveData");
        TestGame::record().My_Money = 500;
        obstruct();
        game.run().to_background();
        game.run().to_foreground();
        game.wait(1);
        // The second failure in a row stays silent; only standard error and the unchanged file
        // bear witness to it.
        EXPECT_FALSE(failure_told());
        EXPECT_EQ(game.folder.read("SaveData"), before);

        // With the path free the save succeeds, which ends the run of failures. The next
        // obstruction is therefore a new failure and is told again.
        fs::remove(temporary);
        game.run().to_background();
        game.run().to_foreground();
        EXPECT_EQ(game.record_in_file().My_Money, 500);
        obstruct();
        foundation::Data_Manager::ScreenChange(foundation::scenes::home);
        game.wait_for_scene("S_Serect");
        EXPECT_TRUE(failure_told());
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("will try again"));
        fs::remove(temporary);
    }
}

/// The size of a file and its first bytes, even of one too large for the game to read.
std::pair<uintmax_t, std::string> outline_of(const std::filesystem::path& file) {
    // Filled with zeros first, so a file shorter than 4096 bytes still gives a result that can be
    // compared, and the size tells such files apart.
    std::string start(4096, '\0');
    std::ifstream(file, std::ios::binary).read(start.data(), static_cast<std::streamsize>(start.size()));
    return {std::filesystem::file_size(file), start};
}

TEST(Save, PreferencesThatCannotBeReadAreLeftAloneAndTold) {
    namespace fs = std::filesystem;
    // Too large to read; and open to nobody, which only the superuser reads all the same.
    std::vector<std::function<void(const fs::path&)>> obstacles{[](const fs::path& file) {
        // One byte over the limit is enough. Resizing sets the length without writing out the
        // contents.
        std::ofstream(file).put('{');
        fs::resize_file(file, engine::file_size_limit + 1);
    }};
    if (geteuid() != 0) {
        obstacles.emplace_back([](const fs::path& file) {
            std::ofstream(file) << R"({"bgm_volume_key":0.25,"xplayerprefs.sav_bkdata":"U0FWRQ=="})";
            fs::permissions(file, fs::perms::none);
        });
    }
    for (const auto& obstruct : obstacles) {
        TestGame game;
        const fs::path file = game.folder.path() / "preferences.json";
        game.folder.write("SaveData", support::beginner_record().to_json());
        obstruct(file);
        const fs::perms mode = fs::status(file).permissions();
        // Reading is allowed just long enough to take the outline, and the old permissions are put
        // back so that the game meets the file as the obstacle left it.
        fs::permissions(file, fs::perms::owner_read, fs::perm_options::add);
        const auto before = outline_of(file);
        fs::permissions(file, mode);
        testing::internal::CaptureStderr();
        game.launch();
        game.wait_for_scene("Title");
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("preferences.json"));
        EXPECT_TRUE(game.shows_text(foundation::localized("Notice_Prefs_Unread")));
        EXPECT_TRUE(game.shows_text("preferences.json"));
        game.tap_label(foundation::localized("Notice_Ok"));

        // Changes a preference and passes through moments at which the game saves. The file must
        // come out unchanged, as writing would replace contents that were never read.
        engine::preferences().set("bgm_volume_key", 0.5F);
        game.run().to_background();
        game.run().to_foreground();
        foundation::Data_Manager::ScreenChange(foundation::scenes::home);
        game.wait_for_scene("S_Serect");
        EXPECT_FALSE(game.shows_text(foundation::localized("Notice_Prefs_Unread")));
        game.quit();
        fs::permissions(file, fs::perms::owner_read, fs::perm_options::add);
        EXPECT_EQ(outline_of(file), before);
        EXPECT_FALSE(game.folder.has("preferences.json.damaged"));
    }
}

TEST(Save, ASaveThatFailsAsTheGameEndsIsToldAndNamesTheFileThatFailed) {
    TestGame game;
    game.start(support::beginner_record());
    game.run().end();
    // An end whose save succeeds raises no alert, which is the counterpart to the failing end
    // below.
    EXPECT_THAT(game.platform().alerts, testing::IsEmpty());
    game.kill();

    game.start(support::beginner_record());
    TestGame::record().My_Money = 500;
    // A directory in the place of the temporary file cannot be opened for writing, so the last
    // save fails.
    std::filesystem::create_directory(game.folder.path() / "SaveData.tmp");
    testing::internal::CaptureStderr();
    game.run().end();
    const std::string said = testing::internal::GetCapturedStderr();
    const std::string file = std::filesystem::absolute(SaveData::GetSaveFilePath()).string();
    // Two paths are told apart: the temporary file that could not be opened, and the save file
    // that still holds the older progress.
    EXPECT_EQ(said,
              "The game ended without saving, and the progress since the last save is lost (cannot open " +
                  (game.folder.path() / "SaveData.tmp").string() + ": Is a directory). The save file is " +
                  file + "\n");
    ASSERT_THAT(game.platform().alerts, SizeIs(1));
    EXPECT_THAT(game.platform().alerts[0],
                HasSubstr(foundation::localized("Notice_Save_Lost") + "\n" + file));
    EXPECT_THAT(game.platform().alerts[0], HasSubstr("SaveData.tmp: Is a directory"));
    EXPECT_GT(SaveData::failing(), 0);
    // The failed save leaves the earlier file in place, with the money from before the change.
    EXPECT_EQ(game.record_in_file().My_Money, 0);
}

// A directory under the save's name exists but cannot be read as a file. Starting a new game here
// could replace progress that is merely out of reach, so the launch throws and nothing is moved
// aside.
TEST(Save, AFileThatCannotBeReadStopsTheStart) {
    TestGame game;
    std::filesystem::create_directory(game.folder.path() / "SaveData");
    EXPECT_THROW(game.launch(), engine::FatalError);
    EXPECT_FALSE(game.folder.has("SaveData.damaged"));
}

/// Files stop growing at a kilobyte, short of a save, as on a full disk, while it lives.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_before);
        // Growing a file past the limit raises SIGXFSZ, which by default ends the process.
        // Ignored, it lets the write fail with an error that the game can handle.
        _ignored = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. An ordinary process may not raise its hard limit again,
        // so lowering that would make the change permanent.
        const rlimit tiny{.rlim_cur = 1024, .rlim_max = _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    // Puts back the limit and the signal handler that the constructor found, so that later tests
    // in the same process can write freely.
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _ignored);
    }
    // A copy would restore the limit a second time, possibly while the original is still meant to
    // hold it down.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit _before{};
    void (*_ignored)(int) = nullptr;
};

TEST(Save, AFailedWriteIsToldAndTriedAgain) {
    TestGame game;
    game.start(support::beginner_record());
    TestGame::record().My_Money = 500;
    testing::internal::CaptureStderr();
    {
        // The limit applies to the whole process, so the scope holds no more than the one save
        // that should fail.
        const FullDisk full;
        game.run().to_background();
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("SaveData.tmp: File too large"));
    EXPECT_EQ(game.record_in_file().My_Money, 0);
    // The partly written temporary file is removed after the failure.
    EXPECT_FALSE(game.folder.has("SaveData.tmp"));
    // The limit is gone by now, so the save on quitting writes the amount that could not be
    // written before.
    game.quit();
    EXPECT_EQ(game.record_in_file().My_Money, 500);
}

TEST(Save, TheCipherAgreesWithOpenSslAndCanWrapTheFile) {
    TestGame game;
    // Set before the start, so that the password and the salt are in place when the key is
    // derived.
    game.options.settings = {{"save_password", "twelveletter"}, {"save_salt", "seasaltうみのしおだ"}};
    game.start(support::middling_record());
    // The key and the vector are the 48 bytes of `openssl kdf -keylen 48 -kdfopt digest:SHA1 -kdfopt
    // iter:1000 -kdfopt pass:… -kdfopt salt:… PBKDF2`, and the text is from `openssl enc -aes-256-cbc -a`.
    const std::string enciphered = "LNjIRXiwPiXTRns9XIYESa1MyMy7ByOrscu6uA/XQ4E=";
    // The text is 21 bytes in UTF-8, padded to two cipher blocks of 16. Those 32 bytes make the 44
    // base64 characters above.
    EXPECT_EQ(foundation::StringEncryptor::Encrypt(R"({"寿司":1234567890})"), enciphered);
    EXPECT_EQ(foundation::StringEncryptor::Decrypt(enciphered), R"({"寿司":1234567890})");
    // Four base64 characters are 3 bytes, less than one cipher block, so there is nothing that
    // could be deciphered.
    EXPECT_THROW(foundation::StringEncryptor::Decrypt("AAAA"), std::runtime_error);

    // From here on Save writes enciphered text, and deciphering the file must give back the
    // record's JSON exactly.
    SaveData::_angouka() = true;
    foundation::Data_Manager::Save();
    EXPECT_EQ(foundation::StringEncryptor::Decrypt(game.folder.read("SaveData")),
              TestGame::record().to_json());
}

}  // namespace
