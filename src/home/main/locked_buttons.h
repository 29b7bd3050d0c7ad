#pragma once

#include "engine/core/object.h"
#include "foundation/save/save_data.h"

namespace home {

/// Keeps its object's button locked until the tutorial has introduced it.
class LockedButton : public engine::Component {
public:
    /// Takes the lock off. The save record's flag is the caller's to set.
    void Open_btn();

protected:
    using Flag = bool foundation::SaveData::*;

    LockedButton(Flag unlocked, engine::Object& rock_obj) : _unlocked(unlocked), _rock_obj(rock_obj) {}
    void start() override { set_open(foundation::SaveData::Instance().*_unlocked); }

private:
    void set_open(bool open);

    Flag _unlocked;
    engine::Ref<engine::Object> _rock_obj;
};

/// The fishing button's lock.
class Btn_Turi : public LockedButton {
public:
    explicit Btn_Turi(engine::Object& rock_obj) : LockedButton(&foundation::SaveData::Tu_M_Turi, rock_obj) {}
};

/// The lock of the level-up screen's boat tab.
class Btn_Hune : public LockedButton {
public:
    explicit Btn_Hune(engine::Object& rock_obj) : LockedButton(&foundation::SaveData::Tu_M_Hune, rock_obj) {}
};

/// The lock and the "new" badge of one of the five menu buttons.
class Btn_Menu : public LockedButton {
public:
    enum Nam { level_ups, stories, fish_book, sushi_book, guests };

    Btn_Menu(Nam nam, engine::Object& rock_obj, engine::Object& new_obj);

    Nam nam() const { return _nam; }
    /// Refreshes the badge.
    void New_Chk();

private:
    void start() override;
    bool has_news() const;

    Nam _nam;
    engine::Ref<engine::Object> _new;
};

/// Lays a veil of a shape over a button, and a padlock at `lock_place`, where it covers no letter of the
/// label; the answer is the `rock_obj` of its lock.
engine::Object& add_padlock(engine::Object& button, engine::Vec2 lock_place,
                            std::string_view shape = "Button_Light");

}  // namespace home
