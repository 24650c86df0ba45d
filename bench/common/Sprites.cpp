/*
 * Fills a stage with copies of one generated picture, each flying between two random points. The
 * picture is painted and encoded once, and the sprites share it. Chance comes from a generator
 * with a fixed seed, so the layout repeats from run to run.
 */
#include "common/Sprites.h"

#include "engine/tween/tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include "platform/Picture.h"

#include <cmath>
#include <random>

namespace bench {

using namespace engine;

namespace {

/// An orange ball on clear pixels.
platform::Picture ballPixels() {
    constexpr int kSide = 48;
    constexpr float kRadius = 22;
    platform::Picture ball({kSide, kSide});
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Measures from the pixel's centre to the picture's, at 24. In row 23, x = 2 is about
            // 21.5 away and is painted, while x = 1 is about 22.5 away and stays clear.
            if (std::hypot(static_cast<float>(x) + 0.5F - kSide / 2.0F, static_cast<float>(y) + 0.5F - kSide / 2.0F) <=
                kRadius) {
                ball.at(x, y) = {0xff, 0x88, 0x00, 0xff};
            }
        }
    }
    return ball;
}

} // namespace

void addTweenedSprites(int count) {
    constexpr Vec2 kSize{48, 48};
    constexpr float kFlightSeconds = 2;
    const Picture ball = Picture::fromBytes("ball", platform::encodePng(ballPixels()));

    Node& stage = Node::create("Sprites");
    stage.add<Canvas>().height = kScreenSize.y;
    std::minstd_rand dice;
    std::uniform_real_distribution<float> share(-0.5F, 0.5F);
    // Reaches at most half of the room that a sprite leaves on the screen, either way from its
    // anchor.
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
