/*
 * Runs the waits that end in a change of scene. `boot` polls for the `Kihon` flag, then the server
 * check, then the text table, and picks the scene from the save record. `Loding_Manager` only
 * reloads the texts and shows the title a second later.
 */
#include "foundation/flow/logo_manager.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "foundation/data/kihon.h"
#include "foundation/flow/data_manager.h"
#include "foundation/flow/lesson.h"
#include "foundation/save/save_data.h"

namespace foundation {

engine::Routine Logo_Manager::boot() {
    while (!Kihon::state().LoadCheck) co_await engine::seconds(0.1F);
    co_await engine::seconds(1);
    while (!_wiring.www_Chk_Manager->Get_chk()) co_await engine::next_frame();
    engine::log::info("WWWファイル読み込みOK");

    _wiring.localizationManagerStarter->Language_Set();
    while (!_wiring.localizationManagerStarter->Get_Chk()) co_await engine::next_frame();
    engine::log::info("言語ファイル読み込みOK");

    SaveData& record = SaveData::Instance();
    // -1 marks a game not yet begun. It becomes 0 before `ScreenChange`, which saves, so the next
    // start goes to the title.
    const bool new_game = record.My_Story == -1;
    if (new_game) {
        record.My_Story = 0;
        record.Tutorial_Nam = lesson::first_day;
    }
    Data_Manager::ScreenChange(new_game ? scenes::stories[0] : scenes::title);
}

void Loding_Manager::start() {
    engine::find_by_tag<LocalizationManagerStarter>(LocalizationManagerStarter::tag)->Language_Set();
    after(1, [] { Data_Manager::ScreenChange(scenes::title); });
}

}  // namespace foundation
