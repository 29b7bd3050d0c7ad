#include "foundation/flow/data_manager.h"

#include <ranges>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/per_run.h"
#include "engine/core/run.h"
#include "engine/services/files.h"
#include "engine/ui/input.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/analytics.h"
#include "foundation/flow/fade_in_out.h"
#include "foundation/language/language.h"
#include "foundation/language/localized.h"
#include "foundation/save/save_data.h"
#include "foundation/ui/message_window.h"

namespace foundation {
namespace {

namespace log = engine::log;

constexpr const char* root_tag = "RootMangaer";
constexpr engine::Message notice_answer{"Notice_Btn_Down"};

/// What the scene on screen would have the file hold, should the application end in it.
struct KeptIfEnded {
    engine::Ref<engine::Component> owner;
    std::function<void(SaveData&)> adjust;
};

KeptIfEnded& kept_if_ended() {
    return engine::per_run<KeptIfEnded>();
}

/// "Flg, Snd_Se and 3 more", in the player's language.
std::string named(const std::vector<std::string>& keys) {
    constexpr size_t most_named = 6;
    const auto shown = keys | std::views::take(most_named);
    std::string text = fmt::format("{}", fmt::join(shown, localized("Notice_Save_Comma")));
    if (keys.size() > most_named)
        text += localized_with("Notice_Save_More", std::to_string(keys.size() - most_named));
    return text;
}

std::string notice_of(const engine::SetAside& file) {
    const bool save =
        file.refuge.filename().string().starts_with(SaveData::GetSaveFilePath().filename().string());
    const std::string said = file.unread ? localized("Notice_Prefs_Unread")
                             : !save ? localized(file.repaired ? "Notice_Prefs_Repaired" : "Notice_Prefs_New")
                             : !file.repaired     ? localized("Notice_Save_New")
                             : file.reset.empty() ? localized("Notice_Save_Restored")
                                                  : localized_with("Notice_Save_Repaired", named(file.reset));
    return said + "\n" + file.refuge.filename().string();
}

void choose_language(SaveData& record) {
    if (record.My_Language != 0) {
        log::info("言語設定済");
    } else if (Kihon::state().Lomex8) {
        record.My_Language = system_chinese();
    } else {
        const auto system = engine::system_language();
        record.My_Language = system == engine::SystemLanguage::korean     ? language::korean
                             : system == engine::SystemLanguage::japanese ? language::japanese
                                                                          : language::english;
        log::info(fmt::format("言語設定{}", record.My_Language));
    }
}

void save_at_start() {
    log::info("全データ保存：初期設定時");
    Data_Manager::Save();
}

/// The last save failed, so the player must not leave without knowing what is lost.
void tell_progress_lost() {
    const std::string file = std::filesystem::absolute(SaveData::GetSaveFilePath()).string();
    engine::alert(
        fmt::format("The game ended without saving, and the progress since the last save is lost ({}). "
                    "The save file is {}",
                    SaveData::failure(), file),
        fmt::format("{}\n{}\n\n{}", localized("Notice_Save_Lost"), file, SaveData::failure()));
}

void first_run(SaveData& record) {
    log::info("データなし");
    choose_language(record);
    record.ReviewCnt = 0;
    record.Snd_Bgm = 1;
    record.Snd_Se = 1;
    record.Flg = true;
    record.Sushi_Lv[0] = 0;
    save_at_start();
    log::info("アナリティクス：GameStart");
    report({"Trophy", "Sakana", false});
    report({"Trophy", "Sushi", false});
}

void repair(SaveData& record) {
    log::info("データあり");
    if (record.My_Stamp > 2) record.Tu_M_Sakana = true;
    // Nothing unlocks the egg, so a file that has lost it would be without it for good.
    record.Sushi_Lv[0] = std::max(record.Sushi_Lv[0], 0);
}

}  // namespace

Data_Manager::Data_Manager(Wiring wiring) : _wiring(std::move(wiring)) {
    on(notice_answer, &Data_Manager::Notice_Btn_Down);
}

void Data_Manager::ScreenChange(int stg) {
    AudioManager::Instance()->StopBGM();
    // The scene is being left, so what the record holds is all there is to keep.
    kept_if_ended() = {};
    Save();
    if (stg != scenes::home.number) engine::find_by_tag<Data_Manager>(root_tag)->_wiring.remove_banner();
    if (const auto scene = scenes::name_of(stg); !scene.empty())
        FadeInOut::Instance()->FadeIn_Start(std::string(scene));
}

bool Data_Manager::write_record() {
    const KeptIfEnded& kept = kept_if_ended();
    if (!kept.owner) {
        SaveData::Instance().Save();
    } else {
        SaveData copy = SaveData::Instance();
        kept.adjust(copy);
        copy.Save();
    }
    return SaveData::failing() > 0;
}

void Data_Manager::Save() {
    if (write_record()) {
        log::tell_user(fmt::format("The game was not saved, and will try again: {}", SaveData::failure()));
    }
}

void Data_Manager::keep_if_ended(engine::Component& owner, std::function<void(SaveData&)> adjust) {
    KeptIfEnded& kept = kept_if_ended();
    if (kept.owner) {
        // Each adjustment takes itself for all that the record lacks: a second would quietly undo the first.
        engine::fault(fmt::format("{} may not adjust the save while {} does",
                                  engine::type_name(typeid(owner)), engine::type_name(typeid(*kept.owner))));
        return;
    }
    kept = {.owner = owner, .adjust = std::move(adjust)};
}

void Data_Manager::created() {
    if (engine::find_by_tag(root_tag)) {
        object().destroy();
        return;
    }
    object().tag = root_tag;
    object().keep();
}

void Data_Manager::start() {
    log::set_enabled(Kihon::state().Debug_Log_Engine);
    SaveData& record = SaveData::Instance();
    log::info(fmt::format("データ個数開始：{}", record.Sakana_Cnt.size()));
    // A record that its file does not hold is written before anything else can happen: one that outgrew its
    // file or was trimmed from it, and one repaired from a file that has just been set aside as damaged,
    // which stays until then.
    const bool outgrown = record.grow_lists() || SaveData::file_outdated();
    if (!record.Flg) {
        first_run(record);
    } else {
        repair(record);
        if (outgrown) save_at_start();
    }
    Kihon::state().LoadCheck = true;
}

void Data_Manager::update() {
    if (engine::input().back_key() && !engine::is_editor()) engine::quit();
    tell_player();
}

void Data_Manager::on_pause(bool paused) {
    if (paused) Save();
}

void Data_Manager::on_quit() {
    log::info("!アプリケーション終了");
    if (write_record()) tell_progress_lost();
}

bool Data_Manager::telling() {
    const auto root = engine::find_by_tag<Data_Manager>(root_tag);
    return root && (root->_notice || root->has_news());
}

bool Data_Manager::has_news() const {
    return _told_set_aside < engine::set_aside().size() || SaveData::failing() > _told_failing;
}

// One notice at a time, on the first screen after the boot that is at rest, and again on the next one should
// its scene be left before the player has read it.
void Data_Manager::tell_player() {
    if (!has_news() || _notice || !_past_boot || FadeInOut::Instance()->fading()) return;
    const auto messages = engine::find_by_tag<Message_Manager>(Message_Manager::tag);
    if (!messages || messages->Get_mesageScript().waiting()) return;

    const auto& set_aside = engine::set_aside();
    const bool of_file = _told_set_aside < set_aside.size();
    _notice_failing = of_file ? 0 : SaveData::failing();
    const std::string text =
        of_file ? notice_of(set_aside[_told_set_aside]) : localized("Notice_Save_Failed");
    _notice = messages->Get_mesageScript().MassageWindow_Put(notice_answer, text, 0, *this, 0,
                                                             {localized("Notice_Ok")});
}

void Data_Manager::Notice_Btn_Down(int /*nam*/) {
    play_se("Btn");
    if (_notice) _notice->destroy();
    _notice = nullptr;
    if (_notice_failing > 0) {
        _told_failing = _notice_failing;
    } else {
        ++_told_set_aside;
    }
}

}  // namespace foundation
