#pragma once

#include <vector>

#include "fishing/display/ui_caption.h"
#include "fishing/result/turi_result_gloop.h"

namespace fishing {

/// The end of a trip: books the catch once, shows a card for each fish, and goes home.
class Turi_Result_Managaer : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Object> canvas;
        engine::Ref<UI_End> ui_end;
        engine::Ref<Turi_Result_Gloop> turi_Result_Gloop;
        engine::Ref<engine::Object> btn_exit;
    };
    explicit Turi_Result_Managaer(Wiring wiring);

    /// Books the trip and saves. A second call does nothing.
    void Turiage_data_save(const std::vector<Catch>& fishes);
    /// Books the trip into a copy of the record, unless the record holds it already.
    void book_into(foundation::SaveData& kept, const std::vector<Catch>& fishes);

    void Syoki_Set();
    void Moji_End();
    void Btn_Exit();

private:
    /// Reports the trophy, should the catch win it, the first time that it is booked anywhere.
    std::vector<Booked> book(foundation::SaveData& record, const std::vector<Catch>& fishes);
    engine::Routine show_cards();
    void Ad_Interstitial_End();

    Wiring _wiring;
    std::vector<Booked> _booked;
    bool _result_chk = false;
    bool _skip_chk = false;
    bool _trophy_told = false;
};

}  // namespace fishing
