#pragma once

namespace app {

/// Supplies what a phone and the publisher would: the Android libraries, and the servers at the built-in
/// addresses.
void install_stand_ins();

}  // namespace app
