#pragma once

#include "engine/services/http.h"

namespace platform::stand_in {

/// Stands in for the developer's server. "DeveloperServer.json" holds its files by name, whatever folder they
/// are asked for in: a text as the list of its lines, and a picture as the path of a sprite.
engine::HttpResponse answer_as_developer_server(const engine::HttpRequest& request);

}  // namespace platform::stand_in
