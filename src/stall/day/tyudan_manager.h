#pragma once

#include "foundation/save/save_data.h"
#include "foundation/ui/message_window.h"

namespace stall {

class Tyumon_Manager;

/// Leaving a day early: by the exit dialog, or because the application ends. It tells the save what an end of
/// the application would leave the player with, so that whenever the end comes, what the player has earned is
/// paid exactly once.
class Tyudan_Manager : public engine::Component {
public:
    struct Wiring {
        engine::Ref<Tyumon_Manager> tyumon_Manager;
    };
    explicit Tyudan_Manager(Wiring wiring);

    void Btn_Exit();
    /// Takes the question back, for the day is closing without it.
    void Close() { _mesageWindow.close_all(); }

    /// The takings are in the record's money, and the home screen has nothing to pay. Saves, and counts a
    /// bonus that the player has yet to collect into the file alone.
    void settle(int uncollected_bonus);

private:
    void start() override;
    void update() override;
    std::string exit_question() const;
    void Massage_Btn_Down(int nam);
    void close_day(int uncollected_bonus);
    void Tyudan_Save(foundation::SaveData& kept) const;

    Wiring _wiring;
    foundation::OpenWindows _mesageWindow;
    int _uncollected_bonus = 0;
};

}  // namespace stall
