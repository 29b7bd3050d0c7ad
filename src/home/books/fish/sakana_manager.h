#pragma once

#include "foundation/data/game_data.h"
#include "home/books/book.h"

namespace home {

class Sakana_Page_Pre;
class Sakana_Up;

using Sakana_Page_Gloop = BookList<foundation::Game_Data::Sakana_List.size()>;

/// The fish book's summary.
class All_Sakana : public BookSummary {
public:
    using BookSummary::BookSummary;

private:
    int average_level() const override;
};

/// The fish book. A fish's `hai` is its position in `Sakana_List`.
class Sakana_Manager : public Book {
public:
    struct Wiring {
        Cover cover;
        engine::Ref<home::Sakana_Up> sakana_Up;
    };
    explicit Sakana_Manager(const Wiring& wiring);

    /// Opens a fish's detail.
    void Sakana_Up(int hai, Sakana_Page_Pre& sakana_pre);
    /// Takes the badge off the cell whose detail was open.
    void Refresh();

private:
    engine::Ref<home::Sakana_Up> _sakana_Up;
    engine::Ref<Sakana_Page_Pre> _sakana_pre;
};

/// One cell of the fish book.
class Sakana_Page_Pre : public engine::Component {
public:
    struct Wiring {
        engine::Ref<Sakana_Manager> sakana_Manager;
        BookCell face;
    };
    explicit Sakana_Page_Pre(Wiring wiring);

    void Refresh();
    void Btn_Ok();

private:
    void Message_Syoki_Set(int hai);

    Wiring _wiring;
    int _hai = 0;
    int _lv = -1;
};

}  // namespace home
