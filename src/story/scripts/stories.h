#pragma once

#include "engine/draw/particles.h"
#include "story/scripts/cast.h"
#include "story/scripts/tark_story.h"

// The twelve stories and who is in each. The script of story n is in tark_story_n.cpp.
namespace story {

/// "The End of the Line": the player cannot pay for an egg sushi.
class Tark_Story_0 : public Tark_Story {
public:
    struct Cast {
        Player s_Tark_player;
        Cat s_Tark_Neko;
        Drunk s_Tark_Yoppa;
        Actor yatai_Hukidashi;
        Prop sushi_cutin;
    };
    Tark_Story_0(Wiring wiring, const Cast& cast);

private:
    int step_for(const Answer& answer) override;

    int _kotowari_cnt = 0;  ///< How often the player has refused the job.
};

/// "Gone for Vinegar": the day that Master Gen left.
class Tark_Story_1 : public Tark_Story {
public:
    struct Cast {
        Player s_Tark_player;
        Cat s_Tark_Neko;
        Master s_Tark_Taisyou;
        Prop post_process_obj;
    };
    Tark_Story_1(Wiring wiring, const Cast& cast);
};

/// "The Ghost on the Steps": someone is watching the stall.
class Tark_Story_2 : public Tark_Story {
public:
    struct Cast {
        Player s_Tark_player;
        Cat s_Tark_Neko;
        Drunk s_Tark_Yoppa;
        Woman s_Tark_Onnna;
    };
    Tark_Story_2(Wiring wiring, const Cast& cast);
};

/// "First Snow": how Master Gen found a kitten.
class Tark_Story_3 : public Tark_Story {
public:
    struct Cast {
        Player s_Tark_player;
        Cat s_Tark_Neko;
        Box_Cat s_Neko_Danbo;
        Master s_Tark_Taisyou;
        Prop post_process;
        engine::Ref<engine::Particles> particleSystem;
        Prop yatai_obj;
    };
    Tark_Story_3(Wiring wiring, const Cast& cast);
};

/// "One Bucket of Fish": Tama tries to do the fishing.
class Tark_Story_4 : public Tark_Story {
public:
    struct Cast {
        Player s_Tark_player;
        Cat s_Tark_Neko;
        Prop baketu_obj;
        engine::Sprite baketu_okosu;
    };
    Tark_Story_4(Wiring wiring, const Cast& cast);
};

/// "The Red Scarf": Shiori's dream.
class Tark_Story_5 : public Tark_Story {
public:
    struct Cast {
        Master s_Tark_Taisyou;
        Box_Cat s_Neko_Danbo;
        Winter_Woman s_Tark_OnnnaHuyu;
        Kitten s_Tark_Koneko;
        Prop camera;
    };
    Tark_Story_5(Wiring wiring, const Cast& cast);
};

/// "After Closing": the ghost comes down the steps.
class Tark_Story_6 : public Tark_Story {
public:
    struct Cast {
        Player s_Tark_player;
        Cat s_Tark_Neko;
        Woman s_Tark_Onnna;
    };
    Tark_Story_6(Wiring wiring, const Cast& cast);
};

/// "A Cat's Nose": Tama knew her at once.
class Tark_Story_7 : public Tark_Story {
public:
    struct Cast {
        Player s_Tark_player;
        Cat s_Tark_Neko;
    };
    Tark_Story_7(Wiring wiring, const Cast& cast);
};

/// "Everyone at Once": Shiori owns up, and Master Gen returns.
class Tark_Story_8 : public Tark_Story {
public:
    struct Cast {
        Player s_Tark_player;
        Cat s_Tark_Neko;
        Woman s_Tark_Onnna;
        Master s_Tark_Taisyou;
    };
    Tark_Story_8(Wiring wiring, const Cast& cast);
};

/// "The Letter": Tama chooses to stay.
class Tark_Story_9 : public Tark_Story {
public:
    struct Cast {
        Player s_Tark_player;
        Cat s_Tark_Neko;
        Master s_Tark_Taisyou;
        Woman s_Tark_Onnna;
        Prop tegami_obj;
    };
    Tark_Story_9(Wiring wiring, const Cast& cast);
};

/// "Paid in Full": so does the player.
class Tark_Story_10 : public Tark_Story {
public:
    struct Cast {
        Player s_Tark_player;
        Cat s_Tark_Neko;
        Master s_Tark_Taisyou;
    };
    Tark_Story_10(Wiring wiring, const Cast& cast);
};

/// "Be Right Back": the stall is handed on.
class Tark_Story_11 : public Tark_Story {
public:
    struct Cast {
        Player s_Tark_player;
        Cat s_Tark_Neko;
        Master s_Tark_Taisyou;
    };
    Tark_Story_11(Wiring wiring, const Cast& cast);

private:
    /// Runs the closing chase, lap after lap until the scene changes.
    void guruguru_start();
    /// Leads to the credits when the last stamp has just been earned.
    void story_end() override;

    Staging _lap;
};

}  // namespace story
