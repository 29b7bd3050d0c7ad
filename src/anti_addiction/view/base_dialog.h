#pragma once

#include "anti_addiction/view/widgets.h"

namespace com::tarvok::nbaddiction::view {

/// A view that fades in on the overlay, and is destroyed when it is dismissed.
class BaseDialog : public engine::Component {
public:
    void show();
    void dismiss(bool withAnimation);
    bool IsDismissing() const { return _dismissing; }

protected:
    explicit BaseDialog(engine::Group& group) : m_FadeRunner(group) {}

private:
    FadeRunner m_FadeRunner;
    bool _dismissing = false;
};

}  // namespace com::tarvok::nbaddiction::view
