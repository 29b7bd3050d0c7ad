#include <climits>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/services/preferences.h"
#include "foundation/flow/data_manager.h"
#include "foundation/language/localized.h"
#include "foundation/save/string_encryptor.h"
#include "support/game.h"
#include "support/records.h"

namespace {

using foundation::SaveData;
using support::TestGame;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

std::string list(const std::string& entry, int count) {
    std::string text = entry;
    for (int i = 1; i < count; ++i) text += "," + entry;
    return text;
}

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
    record.Sakana_Serect_Time = 639'029'826'000'000'001;
    record.My_Language = 3;
    record._sampleDictJson = "AAEAAAD/";
    game.start(record);
    const std::vector<std::function<void()>> moments{[&] { foundation::Data_Manager::ScreenChange(0); },
                                                     [&] { game.run().to_background(); },
                                                     [&] { game.quit(); }};
    for (const auto& moment : moments) {
        TestGame::record().My_Money += 10;
        game.wait(1);
        EXPECT_EQ(game.record_in_file(), record);
        moment();
        record.My_Money += 10;
        EXPECT_EQ(game.record_in_file(), record);
    }
    game.launch();
    EXPECT_EQ(TestGame::record(), record);

    TestGame::record().Delete();
    EXPECT_EQ(TestGame::record(), SaveData());
    EXPECT_EQ(game.record_in_file(), record);
}

TEST(Save, AnOldOrTamperedFileIsGrownAndBroughtIntoRange) {
    TestGame game;
    game.folder.write("SaveData",
                      "\xEF\xBB\xBF"
                      R"({"Flg":true,"Unknown":{"a":[1]},"My_Story":99,"My_Stamp":77,"Mise_Lv":5,
        "Hune_Lv":-1,"Otya_LV":9,"Serect_Omori":7,"My_Money":99999999999,"Yatai_Uriage":-5,"Sushi_Lv":[9,-7],
        "Kirimi_Cnt":[-3],"Gest_Lv":[)" +
                          list("1", 10) + R"(,55],"Menyu_Chk":[3,31,0,3,-1]})");
    game.launch();
    const SaveData& record = TestGame::record();
    EXPECT_EQ(std::tuple(record.My_Story, record.My_Stamp, record.Mise_Lv, record.Hune_Lv, record.Otya_LV,
                         record.Serect_Omori, record.My_Money, record.Yatai_Uriage),
              std::tuple(12, 77, 4, 0, 4, 6, INT_MAX, 0));
    EXPECT_EQ(std::tuple(record.Sushi_Lv[0], record.Sushi_Lv[1], record.Sushi_Lv[30], record.Kirimi_Cnt[0]),
              std::tuple(4, -1, -1, 0));
    EXPECT_THAT(record.Menyu_Chk, ElementsAre(3, 0));
    EXPECT_TRUE(record.Tu_M_Sakana);

    const SaveData written = game.record_in_file();
    EXPECT_THAT(written.Kirimi_Cnt, SizeIs(31));
    EXPECT_THAT(written.Gest_Bar, SizeIs(10));
    EXPECT_EQ(written.Gest_Lv.at(10), 55);

    foundation::add_to(TestGame::record().My_Money, 1);
    EXPECT_EQ(record.My_Money, INT_MAX);
}

TEST(Save, AFileThatHoldsNoRecordIsMovedAsideAndANewGameBegins) {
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
        game.folder.write(one.file, one.bytes);
        testing::internal::CaptureStderr();
        game.launch();
        game.wait_for_scene(one.screen);
        testing::internal::GetCapturedStderr();
        EXPECT_TRUE(game.shows_text(foundation::localized(one.notice)));
        EXPECT_TRUE(game.shows_text(std::string(one.file) + ".damaged"));
        EXPECT_TRUE(game.folder.has(std::string(one.file) + ".damaged"));
        game.tap_label(foundation::localized("Notice_Ok"));
        game.wait(1);
        EXPECT_FALSE(game.shows_text(".damaged"));
        game.restart("Title");
        EXPECT_FALSE(game.shows_text(".damaged"));
    }
    TestGame game;
    game.folder.write("preferences.json", R"({"bgm_volume_key":0.5,"se_volume_key":true})");
    game.launch();
    EXPECT_EQ(engine::preferences().get_float("bgm_volume_key", 1), 0.5F);
}

TEST(Save, AFailingSaveIsToldOnceUntilOneSucceedsAndHarmsNothing) {
    namespace fs = std::filesystem;
    // A full disk: a failed write removes its temporary file, and so the link to the full device with it.
    const std::vector<std::function<void(const fs::path&)>> obstacles{
        [](const fs::path& temporary) { fs::create_directory(temporary); },
        [](const fs::path& temporary) { fs::create_symlink("/dev/full", temporary); },
    };
    for (const auto& obstacle : obstacles) {
        TestGame game;
        const fs::path temporary = game.folder.path() / "SaveData.tmp";
        const auto obstruct = [&] {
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
        EXPECT_FALSE(failure_told());
        EXPECT_EQ(game.folder.read("SaveData"), before);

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

TEST(Save, AFileThatCannotBeReadStopsTheStart) {
    TestGame game;
    std::filesystem::create_directory(game.folder.path() / "SaveData");
    EXPECT_THROW(game.launch(), engine::FatalError);
    EXPECT_FALSE(game.folder.has("SaveData.damaged"));
}

TEST(Save, AFailedWriteIsToldAndTriedAgain) {
    TestGame game;
    game.start(support::beginner_record());
    TestGame::record().My_Money = 500;
    std::filesystem::create_symlink("/dev/full", game.folder.path() / "SaveData.tmp");
    testing::internal::CaptureStderr();
    game.run().to_background();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("No space left"));
    EXPECT_EQ(game.record_in_file().My_Money, 0);
    game.quit();
    EXPECT_EQ(game.record_in_file().My_Money, 500);
}

TEST(Save, TheCipherAgreesWithOpenSslAndCanWrapTheFile) {
    TestGame game;
    game.options.settings = {{"save_password", "twelveletter"}, {"save_salt", "seasaltうみのしおだ"}};
    game.start(support::middling_record());
    // The key and the vector are the 48 bytes of `openssl kdf -keylen 48 -kdfopt digest:SHA1 -kdfopt
    // iter:1000 -kdfopt pass:… -kdfopt salt:… PBKDF2`, and the text is from `openssl enc -aes-256-cbc -a`.
    const std::string enciphered = "LNjIRXiwPiXTRns9XIYESa1MyMy7ByOrscu6uA/XQ4E=";
    EXPECT_EQ(foundation::StringEncryptor::Encrypt(R"({"寿司":1234567890})"), enciphered);
    EXPECT_EQ(foundation::StringEncryptor::Decrypt(enciphered), R"({"寿司":1234567890})");
    EXPECT_THROW(foundation::StringEncryptor::Decrypt("AAAA"), std::runtime_error);

    SaveData::_angouka() = true;
    TestGame::record().Save();
    EXPECT_EQ(foundation::StringEncryptor::Decrypt(game.folder.read("SaveData")),
              TestGame::record().to_json());
}

}  // namespace
