/*
 * Puts up the caption for a refusal, such as Error_3 for needs_bare_rice, and hides it 2 real
 * seconds later.
 */
#include "stall/counter/error.h"

#include "foundation/language/localized.h"

namespace stall {

void Error::Syoki_Set(Refusal refusal) {
    if (_wiring.error_message_obj->active_self()) return;
    _wiring.text->set_text(foundation::localized("Error_", static_cast<int>(refusal)));
    _wiring.error_message_obj->show();
    after_real(2, [this] { _wiring.error_message_obj->hide(); });
}

}  // namespace stall
