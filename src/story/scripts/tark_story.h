#pragma once

#include "engine/draw/graphic.h"
#include "story/scripts/script.h"
#include "story/talk/serect_manager.h"
#include "story/talk/serifu_manager.h"
#include "story/talk/tark_manager.h"

namespace story {

/// Plays a story's script: each step's staging, then its words, then the step that those lead to.
class Tark_Story : public engine::Component {
public:
    struct Wiring {
        engine::Ref<Tark_Manager> tark_Manager;
        engine::Ref<Serifu_Manager> serifu_Manager;
        engine::Ref<Serect_Manager> serect_Manager;
        engine::Ref<engine::Object> btn_skip;
        engine::Ref<engine::Graphic> anten_image;
    };

    void Btn_Skip();

    /// Gives the cues in order, and calls `then` when the last is over.
    void perform(const Staging& staging, const std::function<void()>& then = nullptr);
    /// Fades to black, and from it.
    void Anten_Start(float time);
    void Anten_End(float time);
    /// Hides every speech bubble.
    void hukidashi_kesu();

protected:
    Tark_Story(Wiring wiring, Script script);

    /// Where an answer of the current step leads.
    virtual int step_for(const Answer& answer) { return answer.step; }
    /// Leaves the scene, after the last step or on a skip.
    virtual void story_end();
    void hide_controls();

private:
    void start() override;
    engine::Routine begin();

    void move_set(int nam);
    void serifu_set();
    void say(const Talk& talk);
    void ask(const Choice& choice);
    void Serifu_Start(int nam);
    void Serifu_End(int nam);
    void All_End();
    void Serect_Answer(int nam);

    void ad_start();
    void Ad_Interstitial_End();

    const Step& step() const { return _script.steps.at(_turn_cnt); }
    void fade(float from, float to, float time);

    Wiring _wiring;
    Script _script;
    int _turn_cnt = 0;
    engine::Tween _tweener;  ///< The movement that the end of a line completes.
    engine::Tween _fade;
};

}  // namespace story
