#pragma once

#include "foundation/lists/page_gloop.h"
#include "foundation/ui/message_window.h"
#include "home/main/locked_buttons.h"
#include "home/stamps/stamp_manager.h"

namespace home {

/// Whether the list's last entry, the ending, can be opened: once the last story has begun.
bool ending_is_open(const foundation::SaveData& record);
/// Whether the list holds a new entry that can be opened: the ending, once it is unlocked.
bool ending_is_new(const foundation::SaveData& record);

/// The panel with the stamp card and the stories that can be watched again.
class Story_Manager : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Object> canvas;
        engine::Ref<Stamp_Manager> stamp_Manager;
        engine::Ref<engine::Object> mokuhyou_Obj;
        engine::Ref<Btn_Menu> btn_menu;  ///< The home screen's button, for its badge.
    };
    explicit Story_Manager(Wiring wiring);

    void Open();
    /// Asks whether to play an entry of the list.
    void Story_Start(int hai);
    void Btn_Exit();

private:
    void start() override { _wiring.canvas->hide(); }
    void Massage_Btn_Down(int nam);

    Wiring _wiring;
    int _story_hai = 0;
    foundation::OpenWindows _mesageWindow;
};

/// The list of the twelve stories and the ending.
class Story_Page_Gloop : public foundation::Page_Gloop {
public:
    using Page_Gloop::Page_Gloop;

private:
    void start() override;
};

/// One entry of the story list.
class Story_Page_Pre : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Text> text;
        engine::Ref<engine::Image> image;
        engine::Ref<Story_Manager> story_Manager;
        engine::Ref<engine::Object> new_obj;
    };
    explicit Story_Page_Pre(Wiring wiring);

    void Btn_Ok();

private:
    void Message_Syoki_Set(int nam);

    Wiring _wiring;
    int _nam = 0;
    bool _btn_chk = false;
};

}  // namespace home
