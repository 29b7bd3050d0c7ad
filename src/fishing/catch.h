#pragma once

namespace fishing {

/// One fish that took the hook.
struct Catch {
    int sakana = 0;        ///< Its id.
    bool tenmetu = false;  ///< It is a rare, flashing one.
};

}  // namespace fishing
