/*
 * Declares the builder of the guest panel, which returns its manager.
 */
#pragma once

#include "stall/menu/menu_page_gloop.h"
#include "stall/menu/spgest_menyu_manager.h"

namespace stall {

SpGest_Menyu_Manager& build_spgest_panel(engine::Object& parent, Menu_Page_Gloop& menu);

}  // namespace stall
