// The Mars worlds: their atlases, landscapes, martian positions and endless scenery animations.
#include "games/mars/GameMars.h"
#include "games/mars/MarsFrameNames.h"
#include "games/mars/MarsTables.h"
#include "games/mars/MarsWorlds.h"
#include "platform/engine/Engine.h"
#include "platform/resources/SpriteFrameCache.h"
#include "platform/resources/TextureCache.h"
#include "platform/scene/Animate.h"
#include "platform/scene/CompositeActions.h"
#include "platform/scene/IntervalActions.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Sprite.h"

namespace {

// Martians share this one depth in playLayer: a landscape piece with a z above 1 covers them, and
// one below 1 lies behind them.
constexpr int MARTIAN_ZORDER = 1;
constexpr int MARTIAN_LAST_FRAME = 44;
constexpr int MARTIAN_SHOW_LAST_FRAME = 8;
constexpr int MARTIAN_HIDE_FIRST_FRAME = 36;
// designPosition in MarsTables.h holds the same 1.25 as a literal. Change both together, or the
// martians drawn here and their design positions drift apart.
constexpr float WIDE_SCALE = 1.25F;
constexpr float PLANET_REST = 0.5F;

} // namespace

const mars::WorldScenery& GameMars::scenery() const {
    return mars::worldScenery(world);
}

void GameMars::addWorldTextures() {
    auto& frames = engine::Engine::current().spriteFrameCache();
    // A loadedWorld of 0 means that no world has been loaded yet, so there is nothing to drop.
    // Playing the same world again skips the purge too.
    if (loadedWorld != 0 && loadedWorld != world) {
        // The frames of the world left behind go with their sheets. Frames of the counters
        // that nothing showed went too, so their atlas is read again.
        frames.removeUnusedSpriteFrames();
        frames.addSpriteFramesWithFile(mars::COMMON_ATLAS);
        engine::Engine::current().textureCache().removeUnusedTextures();
    }
    for (const std::string& atlas : scenery().atlases) {
        frames.addSpriteFramesWithFile(atlas);
    }
    loadedWorld = world;
}

// Places one picture by its top-left corner and hands it to playLayer. The returned pointer is for
// the caller to keep as a scenery field, not to release.
engine::Sprite* GameMars::addLandscapePiece(const mars::LandscapePiece& piece) {
    const std::string name = piece.picture;
    auto* sprite = name.starts_with("mars/") ? engine::Sprite::create(name)
                                             : engine::Sprite::createWithSpriteFrameName(name);
    sprite->setAnchorPoint({0, 1});
    switch (piece.scale) {
    // One factor for both axes keeps the picture's proportions; the other cases may stretch it
    // when scaleX and scaleY differ.
    case mars::SceneryScale::Min:
        sprite->setScale(scaleMin);
        break;
    case mars::SceneryScale::Wide:
        sprite->setScaleX(WIDE_SCALE * scaleX);
        sprite->setScaleY(scaleY);
        break;
    case mars::SceneryScale::Plain:
        sprite->setScaleX(scaleX);
        sprite->setScaleY(scaleY);
        break;
    case mars::SceneryScale::Ship:
        sprite->setScaleX(WIDE_SCALE * scaleX);
        sprite->setScaleY(1.04F * scaleY);
        break;
    }
    // Pieces placed in window points keep to the window's left edge on any width.
    const float x = piece.xInPoints ? piece.x : piece.x * scaleX;
    // The scene's y grows upwards. With a window 800 high, a y of 100 below the top gives 700
    // whatever scaleY is; without the flag, a y of 700 at a scaleY of 0.9 gives 630.
    const float y = piece.yBelowTop ? winSize.height - piece.y : piece.y * scaleY;
    sprite->setPosition(x, y);
    playLayer->addChild(sprite, piece.z);
    return sprite;
}

// Builds the landscape first, then two martians for each position. The world's atlases must be
// loaded before this, since most names here are looked up as sprite frames. A role that the
// landscape lacks leaves its field as it was, so planet1 and planet2 must be null beforehand for a
// world without floating planets.
void GameMars::addItemsWorld() {
    for (const mars::LandscapePiece& piece : scenery().landscape) {
        engine::Sprite* sprite = addLandscapePiece(piece);
        switch (piece.role) {
        case mars::SceneryRole::Planet1:
            planet1 = sprite;
            break;
        case mars::SceneryRole::Planet2:
            planet2 = sprite;
            break;
        case mars::SceneryRole::Stars:
            stars = sprite;
            break;
        case mars::SceneryRole::Ship:
            ship = sprite;
            break;
        case mars::SceneryRole::Hero:
            hero = sprite;
            break;
        case mars::SceneryRole::None:
            break;
        }
    }

    items = engine::Array<GameMarsItem>::create();
    const auto positions = mars::worldPositions(world);
    for (int p = 0; p < static_cast<int>(positions.size()); ++p) {
        const mars::TablePoint point = positions[static_cast<std::size_t>(p)];
        // The good martian is appended before the pink one, so position p owns items 2 * p and 2 *
        // p + 1: position 3 has its good martian at 6 and its pink one at 7. World 1 with 19
        // positions gets 38 martians.
        for (const bool good : {true, false}) {
            const std::string stem = mars::martianStem(world, good, p);
            GameMarsItem* martian = GameMarsItem::create(mars::numberedFrame(stem, 1).c_str());
            martian->setAnchorPoint({0, 1});
            martian->setScaleX(WIDE_SCALE * scaleX);
            martian->setScaleY(static_cast<float>(scaleY * 1.04));
            // Position 0 of world 1 is (139, 1194): x is 69.5 * 1.25 = 86.875 times scaleX, and y
            // is 768 - 597 = 171 times scaleY.
            martian->setPosition((static_cast<float>(point.x) / 2) * WIDE_SCALE * scaleX,
                                 (768 - static_cast<float>(point.y) / 2) * scaleY);
            martian->intialize(p, good, MARTIAN_LAST_FRAME, MARTIAN_SHOW_LAST_FRAME,
                               MARTIAN_HIDE_FIRST_FRAME, stem.c_str());
            playLayer->addChild(martian, MARTIAN_ZORDER);
            items->append(martian);
        }
    }
}

// Runs after addItemsWorld, which sets the sprites used here. hero and stars are used without a
// check, so each world's landscape needs a piece for both roles; the planets are optional.
void GameMars::startSceneryAnimations() {
    const mars::WorldScenery& look = scenery();
    foreverAnim(hero, look.heroPrefix, 1, look.heroIdleLast);
    foreverAnim(stars, look.starsPrefix, 1, look.starsLast);
    if (planet1) {
        movePlanet(planet1, look.planet1Rise, look.planet1Time);
    }
    if (planet2) {
        movePlanet(planet2, look.planet2Rise, look.planet2Time);
    }
}

// Both ends of the range are shown: 1 to 20 gives 20 frames. The named frames must already be in
// the frame cache.
void GameMars::foreverAnim(engine::Sprite* sprite, const char* prefix, int first, int last) {
    sprite->runAction(engine::RepeatForever::create(
        engine::Animate::create(engine::Animation::createWithFrameNames(
            mars::numberedFrames(prefix, first, last), GameMarsItem::FRAME_TIME))));
}

// Floats the planet between its present position and dy above it. Since that position is read once
// and both moves have absolute targets, the float does not creep over many rounds. Call it while
// the planet is at rest, or a point halfway becomes the new resting place.
void GameMars::movePlanet(engine::Sprite* sprite, float dy, float duration) {
    const engine::Vec2 rest = sprite->position();
    // The pause comes only at the far end; back at rest, the next round starts at once. A duration
    // of 2 makes a round of 2 + 0.5 + 2 = 4.5 seconds.
    sprite->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::MoveTo::create(duration, {rest.x, rest.y + dy}),
         engine::DelayTime::create(PLANET_REST), engine::MoveTo::create(duration, rest)})));
}
