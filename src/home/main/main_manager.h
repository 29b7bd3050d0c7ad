#pragma once

#include "engine/draw/graphic.h"
#include "fishing/departure/turi_start_manager.h"
#include "foundation/ui/message_window.h"
#include "stall/menu/menu_manager.h"

namespace home {

class Kyaku_List_Manager;
class Lv_Sushi_Manager;
class Lv_Up_Manager;
class Sakana_Manager;
class Story_Manager;

/// The home screen: greets the player, opens the panels, and hands over to the stall and the sea.
class Main_Manager : public engine::Component {
public:
    static constexpr const char* tag = "Main_Manager";

    struct Wiring {
        engine::Ref<engine::Object> canvas_toumei;  ///< Blocks all input while the scene is being left.
        engine::Ref<stall::MiseOpen_Manager> miseOpen_Manager;
        engine::Ref<Lv_Sushi_Manager> lv_Sushi_Manager;
        engine::Ref<Sakana_Manager> sakana_Manager;
        engine::Ref<Kyaku_List_Manager> kyaku_List_Manager;
        engine::Ref<fishing::TuriStart_Manager> turiStart_Manager;
        engine::Ref<engine::Object> btn_open;
        engine::Ref<engine::Object> btn_turi;
        engine::Ref<engine::SpriteRenderer> yatai_sprite;
        engine::Ref<engine::SpriteRenderer> hune_sprite;
        engine::Ref<Lv_Up_Manager> lv_Up_Manager;
        engine::Ref<Story_Manager> story_Manager;
    };
    explicit Main_Manager(Wiring wiring);

    void Btn_Open();
    void Btn_Turi();
    void Btn_Lvup();
    void Btn_Sushi();
    void Btn_Sakana();
    void Btn_Gest();
    void Btn_Stroy();
    void Btn_Title();

    /// Show the stall and the boat at their levels.
    void LvUp_Yatai();
    void LvUp_Hune();

    /// Leaves for the stall.
    void Screen_Change_Open();
    /// Locks the screen; the caller changes the scene.
    void Screen_Change_TuriGo();

private:
    void start() override;
    void announce_ending();
    void check_interrupted_day();
    void Massage_Btn_Clear();
    void Massage_Btn_Down();
    void lock_screen();

    Wiring _wiring;
    foundation::OpenWindows _mesageWindow;
};

/// The pictures of the stall and of the boat at a level.
engine::Sprite yatai_picture(int level);
engine::Sprite hune_picture(int level);

}  // namespace home
