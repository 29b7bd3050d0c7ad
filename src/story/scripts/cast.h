/*
 * Wraps each stage object in a small value whose fields are ready-made cues and whose methods
 * build those that need a place, a time or a colour. Making a cue changes nothing on the stage;
 * its action runs when the story gives it. References are declared before the cues that capture
 * them, and that order must stay.
 */
#pragma once

#include "story/scripts/script.h"
#include "story/stage/s_tark.h"

// The cues that a script can give to each thing on the stage. The numbers are the states of
// "Animator/Actor" and the pictures of "Sprite/Hukidashi".
namespace story {

// A scene hands over its objects as they are, so the constructors convert.
// NOLINTBEGIN(google-explicit-constructor)

/// Anything that can be shown, hidden and moved. Movements take their time in seconds, on game time.
class Prop {
    // Must stay ahead of appears and vanishes, which capture it in their initialisers; these run
    // in order of declaration.
    engine::Ref<engine::Object> _object;

public:
    Prop(engine::Object& object) : _object(object) {}

    Cue at(engine::Vec2 place) const;
    Cue to(engine::Vec2 place, float seconds) const;
    Cue to_x(float x, float seconds) const;
    Cue to_y(float y, float seconds) const;
    Cue pops() const;
    Cue becomes(engine::Sprite picture) const;
    Cue tinted(engine::Color color) const;
    Cue tints_to(engine::Color color, float seconds) const;

    Cue appears = effect([object = _object] { object->show(); });
    Cue vanishes = effect([object = _object] { object->hide(); });
};

/// A puppet, with the bubbles that all have in common.
class Actor : public Prop {
    // Must stay ahead of the bubbles below, whose initialisers read it while the Actor is being
    // built.
    engine::Ref<S_Tark> _puppet;

public:
    Actor(S_Tark& puppet) : Prop(puppet.object()), _puppet(puppet) {}

    Cue speaks = bubble(0);
    Cue wonders = bubble(1);
    Cue frets = bubble(2);
    Cue exclaims = bubble(3);
    Cue cheers = bubble(4);
    Cue falls_silent = effect([puppet = _puppet] { puppet->Hukidashi_Off(); });

protected:
    // Takes no time, so a walk pairs it with a movement. For the player, walks_away, to(place, 1),
    // sits gives pose 1, waits one second, then gives pose 2.
    Cue pose(int nam) const;

private:
    // Private, so scripts and derived types use the five named bubbles.
    Cue bubble(int nam) const;
};

// The numbers are states and not a running count: 7 has no cue here, and those after it must not
// move up.
struct Player : Actor {
    Player(S_Tark_Player& puppet) : Actor(puppet) {}

    Cue walks_right = pose(0);
    Cue walks_away = pose(1);
    Cue sits = pose(2);
    Cue faces_us = pose(3);
    Cue walks_left = pose(4);
    Cue pats = pose(5);
    Cue flusters = pose(6);
    Cue walks_to_us = pose(8);
    Cue faces_right = pose(9);
    Cue faces_away = pose(10);
    Cue starves = pose(11);
    Cue crouches = pose(12);
    Cue waves = pose(13);
    Cue faces_left = pose(14);
    Cue reads = pose(15);
    Cue wipes_eye = pose(16);
};

// The same word can have another number for another puppet: walks_left is 7 here but 4 for Player.
struct Cat : Actor {
    Cat(S_Tark_Neko& puppet) : Actor(puppet) {}

    Cue walks_right = pose(0);
    Cue boasts = pose(1);
    Cue lands = pose(2);
    Cue pleads = pose(3);
    Cue jumps = pose(4);
    Cue faces_us = pose(5);
    Cue faces_left = pose(6);
    Cue walks_left = pose(7);
    Cue smiles = pose(8);
    Cue sits = pose(9);
    Cue sits_turned = pose(10);
    Cue dozes = pose(11);
    Cue lugs_bucket = pose(12);
    Cue waves = pose(13);
    Cue lies_flat = pose(14);
    Cue faces_away = pose(15);
    Cue faces_right = pose(16);
    Cue is_hugged = pose(17);
    Cue bows = pose(18);
};

// Jumps from 3 to 6; states 4 and 5 have no cue.
struct Drunk : Actor {
    Drunk(S_Tark_Yoppa& puppet) : Actor(puppet) {}

    Cue walks_right = pose(0);
    Cue walks_away = pose(1);
    Cue sits = pose(2);
    Cue laughs = pose(3);
    Cue walks_left = pose(6);
};

struct Master : Actor {
    Master(S_Tark_Taisyou& puppet) : Actor(puppet) {}

    Cue walks_right = pose(0);
    Cue walks_left = pose(1);
    Cue folds_arms = pose(2);
    Cue faces_away = pose(3);
    Cue faces_right = pose(5);
    Cue faces_left = pose(6);
    Cue holds_out_arm = pose(7);
    Cue carries_kitten = pose(8);
    Cue scratches_head = pose(9);
    Cue offers_sushi = pose(10);
    Cue tosses = pose(11);
    Cue recoils = pose(12);
};

// faces_right is 7 here but 5 for Master, so cues cannot be copied from one puppet to another by
// name.
struct Woman : Actor {
    Woman(S_Tark_Onnna& puppet) : Actor(puppet) {}

    Cue lurks = pose(0);
    Cue peeps = pose(1);
    Cue beams = pose(3);
    Cue walks_left = pose(4);
    Cue walks_right = pose(5);
    Cue faces_left = pose(6);
    Cue faces_right = pose(7);
    Cue walks_to_us = pose(8);
    Cue faces_us = pose(9);
    Cue walks_away = pose(10);
    Cue hugs = pose(11);
    Cue gasps = pose(12);
    Cue hangs_head = pose(13);
    Cue waves = pose(14);
};

// Not numbered like Woman: state 4 is walks_right here and walks_left there.
struct Winter_Woman : Actor {
    Winter_Woman(S_Tark_OnnnaHuyu& puppet) : Actor(puppet) {}

    Cue walks_right = pose(4);
    Cue crouches = pose(5);
    Cue looks_back = pose(6);
    Cue sobs = pose(7);
};

struct Kitten : Actor {
    Kitten(S_Tark_Koneko& puppet) : Actor(puppet) {}

    Cue walks_left = pose(1);
    Cue walks_right = pose(2);
    Cue mews = pose(3);
    Cue looks_up = pose(4);
};

struct Box_Cat : Actor {
    Box_Cat(S_Neko_Danbo& puppet);

    // Both are set in the constructor, where the puppet still has its own type; Actor keeps it
    // only as an S_Tark, which is enough for the poses.
    Cue gets_umbrella;
    Cue loses_umbrella;
    Cue shivers = pose(0);
    Cue looks_left = pose(1);
    Cue keeps_watch = pose(2);
    Cue droops = pose(3);
    Cue looks_right = pose(4);
    Cue looks_up = pose(5);
    Cue is_empty = pose(6);
    Cue clambers = pose(7);
};

// NOLINTEND(google-explicit-constructor)

}  // namespace story
