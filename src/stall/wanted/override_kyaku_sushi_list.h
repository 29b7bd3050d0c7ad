#pragma once

#include <vector>

#include "stall/wanted/btn_sushi.h"

namespace stall {

/// A special guest's card: the portrait and the wanted sushi. The guest book and today's menu each build on
/// it.
class Override_Kyaku_Sushi_List : public engine::Component {
public:
    struct Card {
        engine::Ref<engine::Image> kyakuImage;
        std::vector<engine::Ref<Btn_Sushi>> btn_Sushi;
    };
    explicit Override_Kyaku_Sushi_List(Card card) : _card(std::move(card)) {}

    virtual void Syoki_Set(int hai);
    /// Reveals all that this guest wants, for good.
    void Sushi_Open();
    int Get_kyaku_hai() const { return _kyaku_hai; }

protected:
    /// After a reveal.
    virtual void serect_chk_view() {}

    const std::vector<int>& wanted() const;
    bool revealed() const;
    Btn_Sushi& btn_Sushi(size_t index) const { return *_card.btn_Sushi.at(index); }

private:
    void sushi_List();

    Card _card;
    int _kyaku_hai = 0;
};

}  // namespace stall
