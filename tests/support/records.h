#pragma once

#include "foundation/save/save_data.h"

/// Save records to begin a test from. In all of them the tutorial is over and every button is unlocked.
namespace support {

/// Nothing but the egg, no stamp and no money.
foundation::SaveData beginner_record();
/// 20 stamps, stall 2, boat 3, 20,000 in money, the fish and sushi of four depths, and four guests met.
foundation::SaveData middling_record();
/// Everything at its top level, and the story told.
foundation::SaveData complete_record();

}  // namespace support
