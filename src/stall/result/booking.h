#pragma once

#include "foundation/save/save_data.h"

namespace stall {

/// Adds a stamp to the record, with the lesson and the story that it unlocks. Its bonus is not paid.
void earn_stamp(foundation::SaveData& record);

/// Once the last story has been reached, the ending counts as reached too.
void pass_last_story(foundation::SaveData& record);

}  // namespace stall
