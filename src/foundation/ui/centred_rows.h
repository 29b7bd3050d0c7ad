#pragma once

#include "engine/core/object.h"

namespace foundation {

/// Keeps its object's shown children centred, in as few rows as will hold them, the upper ones fullest.
class CentredRows : public engine::Component {
public:
    CentredRows(int most_in_a_row, engine::Vec2 pitch) : _most_in_a_row(most_in_a_row), _pitch(pitch) {}

private:
    void late_update() override;

    int _most_in_a_row;
    engine::Vec2 _pitch;
};

}  // namespace foundation
