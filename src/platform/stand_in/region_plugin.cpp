#include "platform/stand_in/region_plugin.h"

#include "engine/services/device.h"
#include "engine/services/java.h"

namespace platform::stand_in {

void install_region_plugin() {
    engine::java::define("zad.evi.dedaredidevu.DADUraridAvizavezu", "AAKDeviceCurrentLocale",
                         [](const engine::java::Arguments&) { return engine::system_region(); });
}

}  // namespace platform::stand_in
