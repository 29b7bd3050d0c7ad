#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/draw/particles.h"
#include "foundation/lists/star_gloop.h"
#include "foundation/save/save_data.h"
#include "foundation/ui/price_button.h"
#include "home/main/hune_yure.h"

namespace home {

class Main_Manager;

/// One tab of the level-up screen: sets a level beside the next, and sells the next.
class LevelUpTab : public engine::Component {
public:
    /// Something shown for the current level and for the next.
    template <class T>
    using Columns = std::array<engine::Ref<T>, 2>;

    struct Parts {
        engine::Ref<Main_Manager> main_Manager;
        engine::Ref<engine::SpriteGraphic> image;
        std::vector<engine::Ref<engine::Object>> yajiObj;  ///< The arrows between the columns.
        engine::Ref<foundation::PriceButton> button;
        engine::Ref<foundation::Star_Gloop> star_Gloop;
        engine::Ref<engine::Particles> particleSystem;
    };

    /// Fills the tab; with `move_chk` the stars pop.
    void syoki_set(bool move_chk);
    /// Greys the button unless the next level can be paid for.
    void Money_chk();
    void Btn_LvUp();

protected:
    /// `prices` holds the price of reaching each level.
    LevelUpTab(Parts parts, int foundation::SaveData::*level, std::span<const int> prices)
        : _parts(std::move(parts)), _level(level), _prices(prices) {}

    const Parts& parts() const { return _parts; }

private:
    virtual engine::Sprite picture(int level) const = 0;
    virtual void fill_column(size_t column, int level) = 0;
    virtual void clear_next_column() = 0;
    /// Pops the picture, and changes the home screen behind the panel.
    virtual void show_new_level() = 0;

    void start() override { syoki_set(false); }
    int& level() const { return foundation::SaveData::Instance().*_level; }
    bool at_top() const { return level() + 1 >= std::ssize(_prices); }
    int nedan() const { return _prices[level() + 1]; }
    bool can_buy() const;

    Parts _parts;
    int foundation::SaveData::*_level;
    std::span<const int> _prices;
};

/// The stall's tab: plates, seats and the highest sushi level.
class Lv_Yatai : public LevelUpTab {
public:
    static constexpr const char* tag = "Lv_Yatai";

    struct Wiring {
        Parts parts;
        Columns<engine::Text> text_sara;
        Columns<engine::Text> text_isu;
        Columns<engine::Text> text_sushi;
    };
    explicit Lv_Yatai(Wiring wiring);

private:
    engine::Sprite picture(int level) const override;
    void fill_column(size_t column, int level) override;
    void clear_next_column() override;
    void show_new_level() override;

    Wiring _wiring;
};

/// The boat's tab: sinker, depth and capacity.
class Lv_Hune : public LevelUpTab {
public:
    static constexpr const char* tag = "Lv_Hune";
    /// The scale at which the boat's picture rests.
    static constexpr float picture_scale = 1.5F;

    struct Wiring {
        Parts parts;
        Columns<engine::Image> omoriImage;
        Columns<engine::Text> text_sindo;
        Columns<engine::Text> text_omosa;
        engine::Ref<Hune_Yure> hune_yure;
    };
    explicit Lv_Hune(Wiring wiring);

private:
    engine::Sprite picture(int level) const override;
    void fill_column(size_t column, int level) override;
    void clear_next_column() override;
    void show_new_level() override;

    Wiring _wiring;
};

}  // namespace home
