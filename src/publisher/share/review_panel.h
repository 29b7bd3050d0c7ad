/*
 * Declares the function that builds the review panel and returns its manager.
 */
#pragma once

#include "publisher/share/review_manager.h"

namespace publisher {

Review_Manager& build_review_panel(engine::Object& canvas);

}  // namespace publisher
