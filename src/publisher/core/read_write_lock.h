#pragma once

#include <mutex>
#include <shared_mutex>

#include "publisher/core/action.h"

namespace publisher {

/// A lock for many readers or one writer. One reader at a time may be upgradeable: no other thread writes
/// while it reads, so it may take the write lock and rely on what it has read.
struct ReadWriteLock {
    std::recursive_mutex right_to_write;
    std::shared_mutex data;
};

/// Runs an action under a lock, and leaves the lock even when the action throws.
class ReadWriteLockSlimExtend {
public:
    static void PerformUsingReadLock(ReadWriteLock& lock, const Action& action) {
        const std::shared_lock reading(lock.data);
        action();
    }

    static void PerformUsingWriteLock(ReadWriteLock& lock, const Action& action) {
        const std::scoped_lock entitled(lock.right_to_write);
        const std::scoped_lock writing(lock.data);
        action();
    }

    static void PerformUsingUpgradeableReadLock(ReadWriteLock& lock, const Action& action) {
        const std::scoped_lock entitled(lock.right_to_write);
        action();
    }
};

}  // namespace publisher
