#pragma once

#include <functional>
#include <vector>

#include "stall/day/target_card.h"

namespace home {

/// The target card of a day on the stamp card.
class Mokuhyou : public engine::Component {
public:
    struct Wiring {
        stall::TargetCard card;
        engine::Ref<engine::Object> btn_next;
        std::function<void()> open_menu;
    };
    explicit Mokuhyou(Wiring wiring) : _wiring(std::move(wiring)) {}

    void Syoki_Set(int stamp_hai, bool btn_next);
    /// Opens today's menu.
    void Btn_Next() const { _wiring.open_menu(); }
    void Btn_Exit() { object().hide(); }

private:
    Wiring _wiring;
};

/// One field of the stamp card.
class Stamp : public engine::Component {
public:
    struct Wiring {
        engine::Ref<Mokuhyou> mokuhyou;
        engine::Ref<engine::Image> waku;
        engine::Ref<engine::Object> stamp;
        engine::Ref<engine::Text> text;
    };
    explicit Stamp(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// `waku` is the kind of the day's reward.
    void Syoki_Set(int waku, bool stamp, int day);
    void Poyon_Start();
    void Btn_Ok();

private:
    Wiring _wiring;
    int _stamp_hai = 0;
};

/// The stamp card: ten days around the newest stamp.
class Stamp_Manager : public engine::Component {
public:
    static constexpr int fields = 10;

    explicit Stamp_Manager(std::vector<engine::Ref<Stamp>> stamp) : _stamp(std::move(stamp)) {}

    void syoki_set();
    /// Pops the newest stamp.
    void Open() { _stamp.at(_poyon_hai)->Poyon_Start(); }

private:
    // Not in `start`, which may come only after the panel's first opening.
    void created() override { syoki_set(); }

    std::vector<engine::Ref<Stamp>> _stamp;
    int _poyon_hai = 0;
};

/// The day of the card's first field. The card moves on a row at a time, until it meets the last day.
int first_stamp_shown(int stamps);

}  // namespace home
