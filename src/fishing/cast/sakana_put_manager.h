#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/core/scene.h"
#include "fishing/cast/sakana.h"

namespace fishing {

/// The fish ids of a depth, each as often as it is to come. A target fish, which must live at that depth,
/// evens out the others and is added ten times.
std::vector<int> depth_pool(int depth, std::optional<int> target = {});

/// Sends waves of the current depth's fish, and reuses those that have gone by.
class Sakana_Put_Manager : public engine::Component {
public:
    struct Wiring {
        engine::Template<Sakana> sakana_Pre;
        engine::Rect spawn_area;
    };
    explicit Sakana_Put_Manager(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// Two to six fish; none once the depth is -1.
    std::vector<engine::Ref<Sakana>> Sakana_Put();
    /// Fish that were shuffled for the old depth still come first.
    void Set_sindo_cnt(int nam);

    void Sakana_stop_obj(Sakana& fish);
    /// Also forgets the shuffled fish, so that the next cast begins afresh.
    void Sakana_stop_list(const std::vector<engine::Ref<Sakana>>& fishes);
    /// Takes a fish back from the hook.
    void Sakana_modosu(Sakana& fish);

private:
    void start() override;
    Sakana& spare_fish();
    int next_id();

    Wiring _wiring;
    int _sindo_cnt = -1;
    std::deque<engine::Ref<Sakana>> _sakana_stop;
    std::vector<int> _sakana_put_list;
    std::vector<std::vector<int>> _sakana_list;
};

}  // namespace fishing
