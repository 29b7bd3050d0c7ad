#pragma once

#include "foundation/save/save_data.h"

namespace stall {

/// Adds a stamp to the record, with the lesson and the story that it unlocks. Its bonus is not paid.
void earn_stamp(foundation::SaveData& record);

/// Once the last story has been reached, the ending counts as reached too.
void pass_last_story(foundation::SaveData& record);

/// Whether the last stamp has been earned but its story, the finale, has not yet begun: an application ended
/// on the way from the day's result leaves it so.
bool finale_is_due(const foundation::SaveData& record);

}  // namespace stall
