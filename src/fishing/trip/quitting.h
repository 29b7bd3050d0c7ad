#pragma once

#include "fishing/trip/turi_manager.h"

namespace fishing {

/// The top bar's question whether to end the trip now. It sits outside the bar, which a cast hides.
class UI_Top : public engine::Component {
public:
    explicit UI_Top(engine::Ref<Turi_Manager> turi_Manager);

    void Btn_Exit();
    /// Takes the question back, for the trip has ended without it.
    void Close() { _mesageWindow.close_all(); }

private:
    void Massage_Btn_Down(int nam);

    engine::Ref<Turi_Manager> _turi_Manager;
    foundation::OpenWindows _mesageWindow;
};

}  // namespace fishing
