#pragma once

#include "foundation/data/game_data.h"
#include "home/books/book.h"

namespace home {

class Sushi_Page_Pre;
class Sushi_Up;

using Sushi_Page_Gloop = BookList<foundation::Game_Data::Sushi_List.size()>;

/// The sushi book's summary.
class All_Sushi : public BookSummary {
public:
    using BookSummary::BookSummary;

private:
    int average_level() const override;
};

/// The sushi book.
class Lv_Sushi_Manager : public Book {
public:
    struct Wiring {
        Cover cover;
        engine::Ref<home::Sushi_Up> sushi_Up;
        engine::Ref<All_Sushi> summary;
    };
    explicit Lv_Sushi_Manager(Wiring wiring);

    /// Opens a sushi's detail.
    void Sushi_Up(int hai, Sushi_Page_Pre& sushi_pre);
    /// Shows what the detail has changed.
    void Refresh();

private:
    Wiring _wiring;
    engine::Ref<Sushi_Page_Pre> _sushi_pre;
};

/// One cell of the sushi book.
class Sushi_Page_Pre : public engine::Component {
public:
    struct Wiring {
        engine::Ref<Lv_Sushi_Manager> lv_Sushi_Manager;
        BookCell face;
    };
    explicit Sushi_Page_Pre(Wiring wiring);

    void Refresh();
    void Btn_Ok();
    void Sushi_Open();
    void Tutorial_Set() { Sushi_Open(); }

private:
    void Message_Syoki_Set(int hai);

    Wiring _wiring;
    int _hai = 0;
    bool _btn_chk = false;  ///< The sushi is unlocked.
};

}  // namespace home
