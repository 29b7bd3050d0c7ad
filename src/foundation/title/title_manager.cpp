/*
 * Runs the title screen: it decides at start which link buttons show, answers the presses, pops
 * the logo and writes the version text. Support_On is read once, so a switch that arrives after
 * the start does not change the buttons here.
 */
#include "foundation/title/title_manager.h"

#include "engine/draw/text.h"
#include "engine/services/device.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/kihon.h"
#include "foundation/flow/data_manager.h"
#include "foundation/language/language.h"
#include "foundation/save/save_data.h"
#include "foundation/ui/animation_tween.h"

namespace foundation {

void Title_Manager::start() {
    // The pages behind the two links exist in Japanese only.
    const bool links = !Kihon::state().Lomex8 && SaveData::Instance().My_Language == language::japanese;
    _wiring.btn_qa->set_active(links);
    _wiring.btn_support->set_active(links && Web_Data::state().Support_On);
}

void Title_Manager::Btn_Start() {
    play_se("Btn");
    Data_Manager::ScreenChange(scenes::home);
}

void Title_Manager::Btn_QA() {
    play_se("Btn");
    engine::open_url(Kihon::Q_A());
}

void Title_Manager::Btn_Support() {
    play_se("Btn");
    engine::open_url(Kihon::Support());
}

void Title::start() {
    after_real(0.7F, [this] {
        play_se("Pon");
        pop(object());
    });
}

void Version_Text::start() {
    // Needs an engine::Text on the same object, which build_title_scene() adds first.
    object().get<engine::Text>()->set_text(Kihon::Ver);
}

}  // namespace foundation
