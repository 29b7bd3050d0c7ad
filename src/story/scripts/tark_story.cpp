/*
 * Runs a scripted story as a chain of steps driven by messages. `move_set` picks a step and
 * performs its staging, `serifu_set` then hands the step's words to the talk or choice manager,
 * and the message that comes back, `All_End` or `Serect_Answer`, picks the next step. The talk and
 * choice handlers read the current step through `_turn_cnt`, so their messages must arrive while
 * the step that asked for them is still current. The chain stops at a step that is neither talk
 * nor choice, where `story_end` leaves the scene, by way of an advertisement if one is due.
 */
#include "story/scripts/tark_story.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/game_data.h"
#include "foundation/flow/data_manager.h"
#include "foundation/language/localized.h"
#include "publisher/ads/ad_mob_manager.h"
#include "story/stage/s_tark.h"

namespace story {
namespace {

using namespace foundation;

constexpr float seconds_before_first_step = 1;
constexpr int interstitial_id = 4;
constexpr int logged_lines = 3;

constexpr engine::Message line_started{"Serifu_Start"};
constexpr engine::Message line_ended{"Serifu_End"};
constexpr engine::Message talk_over{"All_End"};
constexpr engine::Message answered{"Serect_Answer"};

}  // namespace

Tark_Story::Tark_Story(Wiring wiring, Script script)
    : _wiring(std::move(wiring)), _script(std::move(script)) {
    // Jumps name a step by its number while `step()` looks it up by index, so the two must agree.
    for (int i = 0; i < std::ssize(_script.steps); ++i) {
        if (_script.steps[i].number != i) engine::fault(fmt::format("step {} of a story is misnumbered", i));
    }
    on(line_started, &Tark_Story::Serifu_Start);
    on(line_ended, &Tark_Story::Serifu_End);
    on(talk_over, &Tark_Story::All_End);
    on(answered, &Tark_Story::Serect_Answer);
    on(publisher::AdMobManager::Ad_Interstitial_End, &Tark_Story::Ad_Interstitial_End);
}

void Tark_Story::start() {
    AudioManager::Instance()->PlayBGM("Bgm_Namiuti");
    _wiring.anten_image->object().hide();
    perform(_script.set_up);
    start_routine(begin());
}

engine::Routine Tark_Story::begin() {
    // A notice of the boot, such as that of a damaged save begun anew, comes before the first line.
    co_await engine::until([] { return !Data_Manager::telling(); });
    co_await engine::real_seconds(seconds_before_first_step);
    _wiring.serifu_Manager->Serifu_Set(true);
    move_set(0);
}

// Not a routine, because a line's end must run what follows a movement at once and not a frame later.
void Tark_Story::perform(const Staging& staging, const std::function<void()>& then) {
    // Cues that return no running movement follow one another within this call. The first running
    // one ends the loop, and its completion resumes with the rest: of {turn, walk, turn, pat}, the
    // last two wait for the walk. The rest is copied, since the caller's list may be gone by then.
    for (auto cue = staging.begin(); cue != staging.end(); ++cue) {
        const engine::Tween awaited = cue->give(*this);
        if (!awaited.running()) continue;
        if (cue->ends_with_line) _tweener = awaited;
        awaited.on_complete([this, rest = Staging(cue + 1, staging.end()), then] { perform(rest, then); });
        return;
    }
    if (then) then();
}

void Tark_Story::move_set(int nam) {
    _turn_cnt = nam;
    perform(step().staging, [this] { serifu_set(); });
}

void Tark_Story::serifu_set() {
    if (const auto* talk = std::get_if<Talk>(&step().words)) {
        say(*talk);
    } else if (const auto* choice = std::get_if<Choice>(&step().words)) {
        ask(*choice);
    } else {
        story_end();
    }
}

void Tark_Story::say(const Talk& talk) {
    std::vector<std::string> lines;
    for (const std::string& key : talk.lines) lines.push_back(localized(key));
    const auto name = talk.name ? std::optional(localized(*talk.name)) : std::nullopt;
    _wiring.tark_Manager->Serifu_Set(name, std::move(lines), object(), line_started, line_ended, talk_over,
                                     talk.voice);
}

void Tark_Story::ask(const Choice& choice) {
    std::vector<std::string> labels;
    for (const Answer& answer : choice) labels.push_back(localized(answer.label));
    _wiring.serect_Manager->Serect_Set(labels, object(), answered);
}

void Tark_Story::Serifu_Start(int nam) {
    const auto& hooks = std::get<Talk>(step().words).line_starts;
    if (const auto hook = hooks.find(nam); hook != hooks.end()) perform(hook->second);
}

void Tark_Story::Serifu_End(int nam) {
    // The numbers logged are `nam - 1` and `nam`, so a first call with 1 logs 0 and 1. Later steps
    // and calls above 3 log nothing.
    if (_turn_cnt == 0 && _script.logs_opening && nam <= logged_lines) {
        engine::log::info(fmt::format("おやじの{}行目終わり{}", nam - 1, nam));
    }
    perform(std::get<Talk>(step().words).line_ends);
    // Completing the movement runs the callback that `perform` hung on it, so the cues still
    // waiting behind it are given now, after those of `line_ends`.
    _tweener.complete();
}

void Tark_Story::All_End() {
    hukidashi_kesu();
    // The target is worked out before `move_set` changes `_turn_cnt`. In story 0, step 10 names 12
    // as its next, while step 11 names none and reaches 12 by adding one.
    move_set(std::get<Talk>(step().words).next.value_or(_turn_cnt + 1));
}

void Tark_Story::Serect_Answer(int nam) {
    hukidashi_kesu();
    // `nam` counts the answers from zero, and `at` throws if it is out of range. `step_for` is
    // virtual, so a story can redirect an answer.
    move_set(step_for(std::get<Choice>(step().words).at(nam)));
}

void Tark_Story::hukidashi_kesu() {
    for (const auto& puppet : engine::find_all_by_type<S_Tark>()) puppet->Hukidashi_Off();
}

void Tark_Story::Anten_Start(float time) {
    fade(0, 1, time);
}

void Tark_Story::Anten_End(float time) {
    fade(1, 0, time);
    // This must follow `fade`, which replaces `_fade`; set earlier, the callback would hang on the
    // previous tween.
    _fade.on_complete([this] { _wiring.anten_image->object().hide(); });
}

void Tark_Story::fade(float from, float to, float time) {
    // The previous fade is stopped first, or two tweens would drive the alpha of the same image.
    _fade.kill();
    _wiring.anten_image->object().show();
    _wiring.anten_image->color = engine::black.with_alpha(from);
    _fade = engine::tween::fade(*_wiring.anten_image, to, time);
}

void Tark_Story::Btn_Skip() {
    play_se("Btn");
    // The call is virtual, so a skip takes the same way out as the last step, overrides included.
    story_end();
}

void Tark_Story::hide_controls() {
    _wiring.btn_skip->hide();
    _wiring.serect_Manager->object().hide();
}

void Tark_Story::story_end() {
    hide_controls();
    // With the flag set, the change to the home scene waits for `Ad_Interstitial_End`. Clearing
    // the flag sends the next ending straight home unless something sets it again.
    if (Game_Data::state().AD_Inter) {
        ad_start();
        Game_Data::state().AD_Inter = false;
    } else {
        Data_Manager::ScreenChange(scenes::home);
    }
}

void Tark_Story::ad_start() {
    publisher::AdMobManager::find()->Interstitial_Show(object(), interstitial_id);
}

void Tark_Story::Ad_Interstitial_End() {
    Data_Manager::ScreenChange(scenes::home);
}

}  // namespace story
