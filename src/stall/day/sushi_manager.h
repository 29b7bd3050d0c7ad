#pragma once

#include <functional>

#include "engine/core/object.h"

namespace stall {

class GameEnd;
class GameStart;
class Kyaku_Manager;
class Result;
class Tyumon_Manager;
class Zangyou;

/// Runs one business day: the opening, the closing, the offer of overtime, and the hand-over to the result.
class Sushi_Manager : public engine::Component {
public:
    /// Of the object that also holds the counter, the customers, the orders and the cat's manager.
    static constexpr const char* tag = "Sushi_Manager";

    struct Wiring {
        engine::Ref<Kyaku_Manager> kyaku_Manager;
        engine::Ref<Tyumon_Manager> tyumon_Manager;
        engine::Ref<engine::Object> toumeiObj;  ///< Keeps the player off the counter while the stall is shut.
        engine::Ref<GameStart> gameStart;
        engine::Ref<GameEnd> gameEnd;
        engine::Ref<Result> result;
        engine::Ref<Zangyou> zangyou;
        std::function<void()> close_exit_question;
    };
    explicit Sushi_Manager(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// The opening caption is over.
    void Start_End();
    /// The last customer has gone.
    void End_start();
    /// The closing caption is over.
    void End_start_end();
    void Zangyou_Start(int kyaku_cnt);
    /// There is no overtime after all.
    void Bonus_End();

    /// No further customer will be seated.
    bool Get_game_end_chk() const { return _game_end_chk; }
    void Set_game_end_chk(bool chk) { _game_end_chk = chk; }
    bool Get_game_end_start() const { return _game_end_start; }

private:
    void start() override;
    bool overtime_is_due() const;

    Wiring _wiring;
    int _get_money = 0;
    bool _game_end_chk = false;
    bool _game_end_start = false;
    bool _ad_chk = false;  ///< Overtime has been offered.
};

}  // namespace stall
