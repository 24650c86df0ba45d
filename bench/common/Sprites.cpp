#include "common/Sprites.h"

#include "engine/tween/tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <random>

namespace bench {

using namespace engine;

void addTweenedSprites(int count) {
    constexpr Vec2 kSize{48, 48};
    constexpr float kFlightSeconds = 2;
    const Picture ball =
        Picture::fromBytes("ball", "<svg width='48' height='48'><circle cx='24' cy='24' r='22' fill='#f80'/></svg>");

    Node& stage = Node::create("Sprites");
    stage.add<Canvas>().height = kScreenSize.y;
    std::minstd_rand dice;
    std::uniform_real_distribution<float> share(-0.5F, 0.5F);
    const auto anywhere = [&] { return Vec2{share(dice), share(dice)} * (kScreenSize - kSize); };
    for (int i = 0; i < count; ++i) {
        Node& sprite = Node::create("Sprite");
        sprite.setParent(stage, Keep::LocalPose);
        sprite.setSize(kSize);
        sprite.setAnchoredPosition(anywhere());
        sprite.add<Image>().picture = ball;
        tween::moveRect(sprite, anywhere(), kFlightSeconds).ease(Ease::InOutSine).pingPong().forever();
    }
}

} // namespace bench
