#pragma once

#include "foundation/save/save_data.h"

namespace stall {

/// What a sushi did for a special guest.
enum class Satisfaction { unmoved, grew, levelled_up };

/// Books a correctly served sushi on a guest who has been met.
Satisfaction satisfy_guest(foundation::SaveData& record, int kya, int sushi);

/// What fills the bar of a guest who is below the top level.
int satisfaction_needed(const foundation::SaveData& record, int kya);

}  // namespace stall
