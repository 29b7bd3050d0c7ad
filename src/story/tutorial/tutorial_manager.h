#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/draw/animator.h"
#include "engine/draw/text.h"
#include "foundation/flow/lesson.h"
#include "story/tutorial/tutorial_finger.h"

namespace story {

/// Runs the tutorial's chapters over a screen: the cat explains, a finger points, and a tap on the hole has
/// the real control pressed. The chapter is `Tutorial_Nam` of the save record, and the step `Tutorial_cnt` of
/// `Game_Data`.
class Tutorial_Manager : public engine::Component {
public:
    static constexpr const char* tag = foundation::lesson::tag;

    struct Wiring {
        engine::Ref<engine::Object> canvas;
        engine::Ref<engine::Object> toumei_obj;
        engine::Ref<engine::Object> setumei_obj;
        engine::Ref<engine::Object> serifu_gloop;
        engine::Ref<engine::Text> text_setumei;
        engine::Ref<engine::Animator> neko_animator;
        engine::Ref<Tutorial_Finger> finger;
    };
    explicit Tutorial_Manager(Wiring wiring);

    // What the screens report, by message.
    void Call_Tutorial_set() { tutorial_set(); }
    void Call_Tutorial_set_0_Clear() { go_to(29); }
    void Call_Tutorial_set_0_Ng() { go_to(31); }
    void Call_Tutorial_set_3_0_Clear() { go_to(4); }
    void Call_Tutorial_set_3_1_Clear() { go_to(5); }

    void Btn_Setumei();
    void Btn_Hit();

    // What the chapters are made of.
    struct Line {
        std::string key;
        int face = 0;
    };
    /// `y` is where the box stands. The tap after the last line runs the next step.
    void say(const std::vector<Line>& lines, float y);
    void hit_btn(const std::string& control);
    void drag_hint(const std::string& from, std::function<engine::Ref<engine::Object>()> destination);
    void tutorial_set();
    void go_to(int step);
    void next_after(float seconds);
    void next_when(std::function<bool()> condition);
    /// Hides the overlay but stays in the chapter.
    void leave_player_alone() { _wiring.canvas->hide(); }
    void tutorial_end();

private:
    void start() override;
    void clear_overlay();
    void show_notice(int notice);
    void setumei_start();
    engine::Routine wait_for_next(engine::Waiting wait);

    Wiring _wiring;
    engine::Vec2 _card_rest;
    engine::Tween _card_pop;
    std::deque<Line> _message;
    bool _telling_notice = false;
};

}  // namespace story
