#pragma once

#include "engine/services/http.h"

namespace platform::stand_in {

/// Stands in for the publisher's ad server, under any address: the ad configuration, a promotion list of one
/// item that leads to the setting "games_page", and that item's picture.
engine::HttpResponse answer_as_ad_server(const engine::HttpRequest& request);

}  // namespace platform::stand_in
