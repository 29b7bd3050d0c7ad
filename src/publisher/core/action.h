#pragma once

#include <functional>

namespace publisher {

/// Something to do later. It may be empty.
using Action = std::function<void()>;

}  // namespace publisher
