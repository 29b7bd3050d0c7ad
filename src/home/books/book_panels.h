#pragma once

#include "home/books/fish/sakana_manager.h"
#include "home/books/guests/kyaku_list_manager.h"
#include "home/books/sushi/lv_sushi_manager.h"

/// Each takes the home screen's button whose badge it clears.
namespace home {

Lv_Sushi_Manager& build_sushi_book_panel(engine::Object& canvas, engine::Ref<Btn_Menu> btn_menu);
Sakana_Manager& build_fish_book_panel(engine::Object& canvas, engine::Ref<Btn_Menu> btn_menu);
Kyaku_List_Manager& build_guest_book_panel(engine::Object& canvas, engine::Ref<Btn_Menu> btn_menu);

}  // namespace home
