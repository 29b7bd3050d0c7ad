#pragma once

#include "publisher/webview/simple_webview.h"

namespace publisher {

/// The promotion panel's template, with its visible part hidden.
SimpleWebview& build_webview_panel(engine::Object& root);

}  // namespace publisher
