#include "story/tutorial/tutorial_manager.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/game_data.h"
#include "foundation/language/localized.h"
#include "foundation/save/save_data.h"
#include "foundation/ui/animation_tween.h"
#include "foundation/ui/message_window.h"
#include "story/tutorial/chapters.h"

namespace story {
namespace {

using namespace foundation;

constexpr int idle = -1;

int& step_number() {
    return Game_Data::state().Tutorial_cnt;
}

bool window_waits() {
    return engine::find_by_tag<Message_Manager>(Message_Manager::tag)->Get_mesageScript().waiting();
}

}  // namespace

Tutorial_Manager::Tutorial_Manager(Wiring wiring)
    : _wiring(std::move(wiring)), _card_rest(_wiring.serifu_gloop->position) {
    on(lesson::next_step, &Tutorial_Manager::Call_Tutorial_set);
    on(lesson::first_day_met, &Tutorial_Manager::Call_Tutorial_set_0_Clear);
    on(lesson::first_day_missed, &Tutorial_Manager::Call_Tutorial_set_0_Ng);
    on(lesson::first_trip_over, &Tutorial_Manager::Call_Tutorial_set_3_0_Clear);
    on(lesson::first_trip_left, &Tutorial_Manager::Call_Tutorial_set_3_1_Clear);
    // A drag hint waits for the thing to be served.
    on(lesson::served, [this] {
        if (_wiring.finger->shows_drag()) tutorial_set();
    });
}

void Tutorial_Manager::start() {
    clear_overlay();
    // The takings of an interrupted day are paid first: opening the stall again would wipe them.
    if (window_waits()) {
        next_when([] { return !window_waits(); });
    } else {
        tutorial_set();
    }
}

void Tutorial_Manager::clear_overlay() {
    stop_routines();
    _message.clear();
    _wiring.canvas->show();
    _wiring.toumei_obj->show();
    _wiring.setumei_obj->hide();
    _wiring.finger->put_away();
}

void Tutorial_Manager::tutorial_set() {
    int& chapter_number = SaveData::Instance().Tutorial_Nam;
    if (chapter_number == lesson::too_few_sushi && step_number() != idle) {
        // The chapter that it broke into goes on; the menu says it again at its next opening.
        chapter_number = Game_Data::state().Tutorial_Nam_Old;
        return;
    }
    clear_overlay();
    const int step = ++step_number();
    // Any other notice that is raised in mid-chapter waits for the next scene.
    if (is_notice(chapter_number) && step == 0) return show_notice(chapter_number);

    const Chapter* chapter = std::exchange(_telling_notice, false) ? nullptr : find_chapter(chapter_number);
    if (chapter == nullptr) return tutorial_end();
    if (engine::scene_name() != chapter->scene_of(step)) {
        return chapter->elsewhere ? chapter->elsewhere(*this) : tutorial_end();
    }
    // A step without an entry waits, behind the blocker, for the screen to call.
    const auto entry = chapter->steps.find(step);
    if (entry == chapter->steps.end()) return;
    for (const Action& action : entry->second) action(*this);
}

void Tutorial_Manager::show_notice(int notice) {
    SaveData::Instance().Tutorial_Nam =
        notice == lesson::too_few_sushi ? Game_Data::state().Tutorial_Nam_Old : lesson::none;
    _telling_notice = true;
    for (const Action& action : notice_step(notice)) action(*this);
}

void Tutorial_Manager::go_to(int step) {
    step_number() = step - 1;
    tutorial_set();
}

void Tutorial_Manager::next_after(float seconds) {
    start_routine(wait_for_next(engine::seconds(seconds)));
}

void Tutorial_Manager::next_when(std::function<bool()> condition) {
    start_routine(wait_for_next(engine::until(std::move(condition))));
}

engine::Routine Tutorial_Manager::wait_for_next(engine::Waiting wait) {
    co_await wait;
    tutorial_set();
}

void Tutorial_Manager::tutorial_end() {
    step_number() = idle;
    _wiring.canvas->hide();
}

void Tutorial_Manager::say(const std::vector<Line>& lines, float y) {
    _message.assign(lines.begin(), lines.end());
    _wiring.setumei_obj->position.y = y;
    setumei_start();
}

void Tutorial_Manager::setumei_start() {
    if (_message.empty()) return tutorial_set();
    _wiring.setumei_obj->show();
    // The card is as wide as the cat leaves room for, so it swells towards the cat and stays on the screen.
    _card_pop.kill();
    _card_pop = pop_within(*_wiring.serifu_gloop, _card_rest,
                           engine::Rect::around(-_wiring.setumei_obj->position, engine::canvas_size));
    _wiring.text_setumei->set_text(localized(_message.front().key));
    _wiring.neko_animator->set_integer("Ugoki", _message.front().face);
    _message.pop_front();
}

void Tutorial_Manager::hit_btn(const std::string& control) {
    if (const auto target = find_control(control)) return _wiring.finger->point_at(*target);
    engine::fault("the tutorial cannot find " + control);
    tutorial_end();
}

void Tutorial_Manager::drag_hint(const std::string& from,
                                 std::function<engine::Ref<engine::Object>()> destination) {
    _wiring.toumei_obj->hide();
    _wiring.finger->show_drag(*find_control(from), std::move(destination));
}

void Tutorial_Manager::Btn_Setumei() {
    play_se("Btn");
    setumei_start();
}

void Tutorial_Manager::Btn_Hit() {
    play_se("Btn");
    tutorial_set();
}

}  // namespace story
