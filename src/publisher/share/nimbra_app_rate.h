#pragma once

#include "publisher/core/singleton.h"

namespace publisher {

/// The framework's rating request. Android has no dialog for it, so it leaves only a line in the log.
class NimbraAppRate : public SingletonComponent<NimbraAppRate> {
public:
    void Init();
    void ShowRateApp() const;

private:
    void on_pause(bool paused) override;
    void on_focus(bool focused) override;
    void log_flags(const char* notice) const;

    bool isPCEditor = false;
    bool isPause = false;
    bool isFocus = false;
};

}  // namespace publisher
