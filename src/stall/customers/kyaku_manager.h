#pragma once

#include <vector>

#include "stall/bills/tally.h"
#include "stall/customers/kyaku_pre.h"

namespace stall {

class Neko_Kaisyu_Manager;
class Sushi_Manager;
class Tyumon_Manager;
class Yatai_Manager;

/// Brings today's customers to the seats one after another, and tells the day when the last has gone.
class Kyaku_Manager : public engine::Component {
public:
    struct Wiring {
        engine::Ref<Sushi_Manager> sushi_Manager;
        engine::Ref<Tyumon_Manager> tyumon_Manager;
        engine::Ref<Yatai_Manager> yatai_Manager;
        engine::Ref<Neko_Kaisyu_Manager> neko_Kaisyu_Manager;
        std::vector<engine::Ref<Kyaku_Pre>> kyaku_pre;
        engine::Ref<Kyaku_Cnt> ui_kyaku_cnt;
    };
    explicit Kyaku_Manager(Wiring wiring)
        : _wiring(std::move(wiring)), _kyaku_seki(_wiring.kyaku_pre.size()) {}

    /// Opens the seats one by one, in a random order.
    void Kyaku_Start();
    /// Fills the seats at once, from the customers that the overtime offer has put on today's list.
    void Zangyou_Start(int kyaku_cnt);
    void Kyaku_Out(int hai);
    /// The seat is free: it takes the next customer, or the day may be over.
    void Seki_out_end(int hai);

    void Anime_Taiki(int hai) { customer(hai).Anime_Taiki(); }
    void Anime_Eat(int hai, int item) { customer(hai).Anime_Eat(item); }
    void Anime_Okoru(int hai) { customer(hai).Anime_Okoru(); }
    void Particle(int hai) { customer(hai).Particle_Start(); }

private:
    void start() override;
    Kyaku_Pre& customer(int hai) const { return *_wiring.kyaku_pre.at(hai); }
    void kyaku_put(int hai);
    int unworn_look() const;
    engine::Routine arrive(int hai, int kya);

    Wiring _wiring;
    std::vector<bool> _kyaku_seki;  ///< Occupied.
};

}  // namespace stall
