#pragma once

#include "engine/draw/text.h"
#include "foundation/data/game_data.h"
#include "home/books/book.h"

namespace home {

class Kyaku_Up_Manager;

using Kyaku_List_Page_Gloop = BookList<foundation::Game_Data::Gest_List.size()>;

/// The book of special guests.
class Kyaku_List_Manager : public Book {
public:
    static constexpr const char* tag = "Kyaku_List_Manager";

    struct Wiring {
        Cover cover;
        engine::Ref<Kyaku_Up_Manager> kyaku_Up_Manager;
    };
    explicit Kyaku_List_Manager(const Wiring& wiring);

    /// Opens a guest's detail. Also a message.
    void Kyaku_Up(int hai);

private:
    engine::Ref<Kyaku_Up_Manager> _kyaku_Up_Manager;
};

/// One cell of the guest book. A guest not yet met can be opened too.
class Kyaku_List_Page_Pre : public engine::Component {
public:
    struct Wiring {
        engine::Ref<Kyaku_List_Manager> kyaku_List_Manager;
        engine::Ref<engine::Image> kyakuImage;
        engine::Ref<engine::Text> text_name;
        engine::Ref<engine::Object> newObj;
    };
    explicit Kyaku_List_Page_Pre(Wiring wiring);

    void Btn_Ok();

private:
    void Message_Syoki_Set(int hai);

    Wiring _wiring;
    int _hai = 0;
};

}  // namespace home
