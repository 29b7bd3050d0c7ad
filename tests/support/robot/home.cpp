/*
 * Carries out home screen errands as a series of presses, each followed by a short pause for the
 * panel to change. Lists are read and tapped through `scroll_until`, with `sushi_cells` matching
 * pictures to the cells that can be pressed. Prices and pay are read off the screen before the
 * press that moves on from them. Each errand closes the panels it opened, or leaves by way of the
 * button that starts something new.
 */
#include "support/robot/home.h"

#include "foundation/data/game_data.h"
#include "foundation/language/localized.h"
#include "support/ads.h"
#include "support/robot/screen.h"
#include "support/robot/tutorial.h"

namespace support::robot {
namespace {

using foundation::Game_Data;
using platform::Look;
using platform::Seen;

constexpr double glance_seconds = 0.4;

void press(TestGame& game, std::string_view control) {
    game.tap(control);
    game.wait(glance_seconds);
}

/// The cells of the open list that can be pressed now, by the sushi that they picture.
std::map<int, const Seen*> sushi_cells(const Look& look) {
    // Keyed by sushi, so a sushi pictured twice is kept once. The pointers lead into `look` and
    // must not outlive it.
    std::map<int, const Seen*> cells;
    for (const Seen& sprite : look.sprites) {
        const std::string cell = cell_of(sprite);
        // Skipped before the number is read, as "null" after the prefix would make `stoi` throw.
        if (cell.empty() || sprite.content.ends_with("Sushi_null")) continue;
        const auto sushi = number_after(sprite.content, "Sprite/Sushi/Sushi_");
        if (const Seen* button = sushi ? find(look.controls, cell) : nullptr) cells[*sushi] = button;
    }
    return cells;
}

// The screen shows a price and no level, so the level is the place of that price in the sushi's
// row of `Price_Neta`: the third price means 2. The price shown must be one of that row.
Stock read_stock(const Look& look, int sushi, const std::string& cell) {
    const auto& prices = Game_Data::Price_Neta.at(sushi);
    const auto* const price = std::ranges::find(prices, read_amount(look, cell + "/Price"));
    return {static_cast<int>(price - prices.data()), read_amount(look, cell + "/Pieces")};
}

// Each sushi is struck off `left` as it is tapped. After a drag the same cell may still be in
// view, and a second tap on it is thus avoided. An empty list ends at the first look.
void tap_sushi_cells(TestGame& game, std::vector<int> left) {
    scroll_until(game, [&](const Look& look) {
        for (const auto& [sushi, cell] : sushi_cells(look)) {
            if (std::erase(left, sushi) > 0) game.driver().tap(cell->centre);
        }
        return left.empty();
    });
    game.wait(glance_seconds);
}

/// The cat has a word to say when too little is in stock.
void open_menu(TestGame& game) {
    press(game, "Buttons/Btn_Open");
    finish_lesson(game);
}

// Expects the level-up panel to be open. The price is read first, so that it is the one this level
// is bought at, and not one shown after the purchase.
int buy_level(TestGame& game) {
    const int price = read_level_price(game.look());
    press(game, "Btn_LvUp");
    press(game, "Btn_Exit");
    return price;
}

}  // namespace

int read_purse(const Look& look) {
    return read_amount(look, "Canvas/Money/Text");
}

Pantry read_pantry(TestGame& game) {
    open_menu(game);
    Pantry pantry;
    // Ends when a look adds no new sushi, as at the end of the list, or when there is nothing to
    // scroll. The end is found by comparing sizes, since reading a cell again replaces its entry
    // and leaves the size as it was.
    scroll_until(game, [&](const Look& look) {
        const size_t known = pantry.size();
        for (const auto& [sushi, cell] : sushi_cells(look)) {
            // The figures of the lowest row may still be out of view.
            if (find(look.texts, cell->path + "/Pieces") != nullptr)
                pantry[sushi] = read_stock(look, sushi, cell->path);
        }
        return pantry.size() == known || find(look.controls, "ScrollView") == nullptr;
    });
    press(game, "Btn_Exit");
    return pantry;
}

void open_stall(TestGame& game, std::vector<int> menu) {
    open_menu(game);
    // Must come before the picks, which it would otherwise undo.
    press(game, "Btn_Clear");
    tap_sushi_cells(game, std::move(menu));
    press(game, "Btn_Start");
}

int read_level_price(const Look& look) {
    return read_amount(look, "Btn_LvUp/Price/Text");
}

int improve_stall(TestGame& game) {
    press(game, "Btn_Lvup");
    press(game, "Btn_Yatai");
    return buy_level(game);
}

int improve_boat(TestGame& game) {
    press(game, "Btn_Lvup");
    press(game, "Btn_Hune");
    return buy_level(game);
}

// Two panels are open here, the list and the one for this sushi. `buy_level` closes one and the
// last press the other.
int improve_sushi(TestGame& game, int sushi) {
    press(game, "Buttons/Btn_Sushi");
    tap_sushi_cells(game, {sushi});
    const int price = buy_level(game);
    press(game, "Btn_Exit");
    return price;
}

int do_odd_job(TestGame& game) {
    press(game, "Btn_Setumei_set");
    press(game, "Massage/Btn_1");
    if (shows_interstitial_ad(game)) close_ad(game);
    // The pay message comes up after the ad, if there was one, so it is waited for and not
    // assumed.
    game.wait_for_control("Massage/Btn_0");
    // Read while the message is still up, as the next press dismisses it. Throws if the text holds
    // no plus sign.
    const int pay = number_after(game.text_of("Massage/Text"), "＋").value();
    press(game, "Massage/Btn_0");
    return pay;
}

void replay_story(TestGame& game, int story) {
    press(game, "Btn_Stroy");
    scroll_until(game, [&](const Look& look) {
        // Entries share one button name, so the right one is told by its localized title.
        const auto entry = std::ranges::find_if(look.controls, [&](const Seen& control) {
            return control.name() == "Btn_Ok" && control.content == foundation::localized("Story_", story);
        });
        if (entry != look.controls.end()) game.driver().tap(entry->centre);
        return entry != look.controls.end();
    });
    game.wait(glance_seconds);
    press(game, "Massage/Btn_1");
}

}  // namespace support::robot
