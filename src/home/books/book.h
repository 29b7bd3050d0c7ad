#pragma once

#include <vector>

#include "foundation/lists/page_gloop.h"
#include "foundation/lists/star_gloop.h"
#include "home/main/locked_buttons.h"

/// What the three books do alike.
namespace home {

/// Opens and closes a book. It sits outside it.
class Book : public engine::Component {
public:
    struct Cover {
        engine::Ref<engine::Object> canvas;
        engine::Ref<Btn_Menu> btn_menu;  ///< The home screen's button for this book.
    };

    /// At the list, with no detail over it.
    void Open();
    void Btn_Exit();

protected:
    Book(Cover cover, engine::Object& detail) : _cover(std::move(cover)), _detail(detail) {}

private:
    Cover _cover;
    engine::Ref<engine::Object> _detail;
};

/// A list of the numbers below `Count`. Its cells are there as soon as it is first shown, for the tutorial to
/// point at.
template <size_t Count>
class BookList : public foundation::Page_Gloop {
public:
    using Page_Gloop::Page_Gloop;

    void Btn_Put(int nam) override {
        Page_Gloop::Btn_Put(nam);
        reset_Set(foundation::first_numbers(Count));
    }

private:
    void created() override { Btn_Put(0); }
};

/// The parts of a sushi's or a fish's cell.
struct BookCell {
    engine::Ref<engine::Image> ground;
    engine::Ref<engine::Image> image;
    engine::Ref<foundation::Star_Gloop> star_gloop;
    engine::Ref<engine::Object> new_obj;

    /// A level of -1 is a thing not yet found, on a grey ground.
    void show(engine::Sprite picture, int lv, bool is_new) const;
};

/// A book's average level in stars, and its trophy once everything is at the top level.
class BookSummary : public engine::Component {
public:
    struct Wiring {
        engine::Ref<foundation::Star_Gloop> start_Gloop;
        engine::Ref<engine::Object> trophy;
    };
    explicit BookSummary(Wiring wiring) : _wiring(std::move(wiring)) {}

    void Refresh(bool pop_stars);

private:
    /// Truncated towards zero, with -1 for each thing not yet found.
    virtual int average_level() const = 0;
    void start() override { Refresh(true); }

    Wiring _wiring;
};

}  // namespace home
