#pragma once

#include <vector>

#include "foundation/ui/message_window.h"
#include "stall/bills/tally.h"
#include "stall/customers/order.h"
#include "stall/customers/tyumon_pre.h"

namespace stall {

class Kyaku_Manager;
class Sora_Gradation;
class SpGest_Manager;
class Sushi_Manager;
class Yatai_Manager;

/// Takes each seat's order, checks what is served against it, ends the visit, and adds up the day's sales.
class Tyumon_Manager : public engine::Component {
public:
    struct Wiring {
        engine::Ref<Yatai_Manager> yatai_Manager;
        engine::Ref<Kyaku_Manager> kyaku_Manager;
        engine::Ref<Sushi_Manager> sushi_Manager;
        engine::Ref<SpGest_Manager> spGest_Manager;
        engine::Ref<Sora_Gradation> sora_Gradation;
        std::vector<engine::Ref<Tyumon_Pre>> tyumon_pre;
        engine::Ref<Money> ui_money;
    };
    explicit Tyumon_Manager(Wiring wiring) : _wiring(std::move(wiring)), _visits(_wiring.tyumon_pre.size()) {}

    void Kyaku_Max(int customers) { _kyaku_cnt = customers; }
    /// `kya` is a special guest's number, or -1.
    void Tyumon_Start(int hai, int kya);
    // Only a board with a live order takes drops, so these two always find one.
    void Sushi_Set(int hai, int neta, bool wasabi);
    void Otya_Set(int hai) { tyumon_chk(hai, otya_nam); }
    /// Strikes a topping that has run out from every order.
    void Tyumon_Urikire_Chk(int neta);
    void out_of_patience(int hai);
    void Serifu_End(int hai) { bubble(hai).Serifu_End(); }

    /// Lays the seat's bill down. Answers false when there is nothing to pay.
    bool Kaikei_Start(int hai);
    void Total_Money(int money) { _total_money += money; }
    void Total_Money_UI(int money) { _wiring.ui_money->Cnt_Set(money); }
    /// The bills laid down so far, collected or not.
    int total_money() const { return _total_money; }

    /// Every patience bar stands still while a message window lies over the counter, and until each hold has
    /// been released: the guest banners hold them.
    void hold_patience() { ++_patience_holds; }
    void release_patience() { --_patience_holds; }
    bool patience_runs() const;

    void Sora_Zangyou();
    void SpGest_Lv_Up(int hai);

private:
    struct Visit {
        Order order;   ///< Empty from the moment that the visit ends.
        int kya = -1;  ///< The special guest, if it is one.
        int kaikei = 0;
        engine::Tween next_batch;
    };

    void start() override;
    Tyumon_Pre& bubble(int hai) const { return *_wiring.tyumon_pre.at(hai); }
    void meet_guest(int kya) const;
    void tyumon_chk(int hai, int neta);
    /// A special guest was served one of the sushi that it wants.
    void spGest_manzokudo(int hai, int sushi);
    void tyumon_next(int hai);
    void Tyumon_Set(int hai);
    void tyumon_ng(int hai, Complaint complaint);
    void kyaku_end(int hai);

    Wiring _wiring;
    std::vector<Visit> _visits;
    int _total_money = 0;
    int _kyaku_cnt = 0;  ///< Customers still to pay.
    int _patience_holds = 0;
    engine::Ref<foundation::Message_Manager> _message_Manager;
};

}  // namespace stall
