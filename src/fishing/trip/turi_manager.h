#pragma once

#include "fishing/cast/turi_cast.h"
#include "fishing/display/ui_displays.h"
#include "fishing/result/turi_result_managaer.h"
#include "fishing/trip/sakana_get_gloop.h"
#include "fishing/trip/trip.h"
#include "fishing/trip/turi_uriko.h"
#include "foundation/ui/tenmetu.h"

namespace fishing {

/// Runs a fishing trip: cast after cast, the unloading of each, the vendor's offers, and the way to the
/// result.
class Turi_Manager : public engine::Component {
public:
    static constexpr const char* tag = "Turi_Manager";

    /// What lies on the canvas.
    struct Displays {
        engine::Ref<engine::Object> btn_tap;
        engine::Ref<foundation::Tenmetu> tenmetu;
        engine::Ref<engine::Object> top_obj;
        engine::Ref<engine::Object> btn_exit;
        engine::Ref<UI_Turibari> ui_turibari;
        engine::Ref<UI_Omosa> ui_omosa;
        engine::Ref<UI_Tairyoku> ui_Tairyoku;
        std::function<void()> close_quit_question;
    };
    struct Wiring {
        engine::Ref<Turi_Cast> turi_Cast;
        engine::Ref<Turi_Uriko> turi_Uriko;
        engine::Ref<Sakana_Get_Gloop> sakana_Get_Gloop;
        engine::Ref<Turi_Result_Managaer> turi_Result_Managaer;
        engine::Ref<engine::Animator> player_animator;
        engine::Ref<engine::Object> hune_tuika_obj;
        Displays displays;
    };
    explicit Turi_Manager(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// Casts, unless a cast or anything else is under way.
    void Btn_Tap();
    /// The start caption is over.
    void Start_End();
    /// Gives what the vendor promised, and lets the player cast again.
    void grant(Offer offer);

    /// Ends the trip, whatever it was doing, with the fish unloaded so far. It ends only once.
    void result_start();
    void Tyudan_Start() { result_start(); }
    /// Tells the tutorial that its trip is over, in one of its two ways.
    static void tutorial_set(int nam);

    const Trip& trip() const { return _trip; }

private:
    enum class Phase { ready, busy, over };

    void start() override;
    /// Books the fish unloaded so far into what the file is to hold, should the application end now.
    void Tyudan_Save(foundation::SaveData& kept) {
        _wiring.turi_Result_Managaer->book_into(kept, _trip.sakana_get);
    }
    engine::Routine play_cast();
    engine::Routine resume_after_offer();
    void unload(Sakana& fish);
    void decide();
    void make_offer(Offer offer);
    void btn_set();
    void ui_OnOff_kaimen_set() { show_displays(true); }
    void ui_OnOff_kaityu_set();
    void show_displays(bool at_surface);

    Wiring _wiring;
    Trip _trip;
    Phase _phase = Phase::busy;
};

}  // namespace fishing
