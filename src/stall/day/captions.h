#pragma once

#include "engine/draw/text.h"
#include "stall/day/target_card.h"

namespace stall {

class Sushi_Manager;

/// The target card as it is shown before the day, with the ordinary customers and the guests told apart.
class Mokuhyou_Day : public engine::Component {
public:
    struct Wiring {
        TargetCard card;
        engine::Ref<engine::Text> text_ordinary;
        engine::Ref<engine::Text> text_guests;
    };
    explicit Mokuhyou_Day(Wiring wiring) : _wiring(std::move(wiring)) {}

    void Syoki_set();

private:
    Wiring _wiring;
};

/// The opening: the target card, and then the caption.
class GameStart : public engine::Component {
public:
    struct Wiring {
        engine::Ref<Sushi_Manager> sushi_Manager;
        engine::Ref<Mokuhyou_Day> mokuhyou_Day;
        engine::Ref<engine::Text> caption;
    };
    explicit GameStart(Wiring wiring) : _wiring(std::move(wiring)) {}

    void Game_Start();

private:
    engine::Routine play();

    Wiring _wiring;
};

/// The closing caption.
class GameEnd : public engine::Component {
public:
    struct Wiring {
        engine::Ref<Sushi_Manager> sushi_Manager;
        engine::Ref<engine::Text> caption;
    };
    explicit GameEnd(Wiring wiring) : _wiring(std::move(wiring)) {}

    void Game_End_Start();

private:
    engine::Routine play();

    Wiring _wiring;
};

}  // namespace stall
