/*
 * Offers the one call that builds the settings panel and gives back its manager.
 */
#pragma once

#include "home/settings/cregit_manager.h"

namespace home {

// `review_set` is kept for the review button.
Cregit_Manager& build_settings_panel(engine::Object& canvas, std::function<void()> review_set);

}  // namespace home
