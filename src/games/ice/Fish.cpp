/*
 * Places and plays a fish's jump: intialize stores the kind, the table row and the scale factors
 * and hides the fish, then each goJump picks a place at random, shows the fish there and runs its
 * frames. intialize has to come first, because goJump reads what it stored.
 */
#include "games/ice/Fish.h"

#include "games/ice/IceFrameNames.h"
#include "games/ice/IceTables.h"
#include "platform/base/Random.h"
#include "platform/scene/Animate.h"

#include <algorithm>

namespace {

constexpr float FRAME_TIME = 1.0f / 24.0f;

} // namespace

Fish* Fish::create(const char* frameName) {
    auto* fish = new Fish();
    const bool ready = fish->initWithFrame(nullptr);
    fish->setSpriteFrame(frameName);
    return engine::finishCreate(fish, ready);
}

void Fish::intialize(int kind, int frames, int level, float sx, float sy) {
    fishKind = kind;
    frameCount = frames;
    // A level outside the table jumps at the nearest level's places rather than outside it.
    levelIndex = std::clamp(level, 1, ice::LEVEL_COUNT) - 1;
    scaleX = sx;
    scaleY = sy;
    setVisible(false);
}

void Fish::goJump() {
    const auto place = static_cast<int>(engine::random32() % ice::FISH_JUMP_PLACES);
    // Level 3 has row 2, so place 4 reads entry 2 * 5 + 4 = 14.
    const ice::JumpPoint point = ice::fishJumpPoints[levelIndex * ice::FISH_JUMP_PLACES + place];
    // Table heights run downwards and the scene's run upwards, hence the 800 minus: a point at
    // (1000, 400) becomes (588, 598) before the window's scale.
    setPosition(static_cast<float>(point.x * 0.588 * scaleX),
                static_cast<float>((800 - point.y * 0.505) * scaleY));
    setVisible(true);
    const char* pattern = fishKind == Orange ? "fish_orange_%d.png" : "fish_blue_%d.png";
    runAction(ice::frameAnimation(1, frameCount, FRAME_TIME,
                                  [pattern](int n) { return ice::numberedName(pattern, n); }));
}
