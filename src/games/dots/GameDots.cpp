/*
 * Connects the dot-to-dot game to the shared game layer. The constructor passes the base class one
 * description holding the sounds, pictures and sprite sheets, and the build overrides then fill
 * the layer: scenery behind the play, and a fresh playLayer for the current level.
 */
#include "games/dots/GameDots.h"

#include "games/dots/DotTables.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

#include <cstdio>

namespace {

GameDescription dotsDescription() {
    GameDescription description;
    description.className = "GameDots";
    description.gameName = "Dots";
    description.gameIndex = 1;
    description.levelCount = ::dots::DRAWING_COUNT;
    description.preloadedEffects = {
        "dot2dot/sounds/dot_intro_speak.mp3",     "dot2dot/sounds/correct_dot.mp3",
        "dot2dot/sounds/wrong_dot.mp3",           "dot2dot/sounds/finished_dot.mp3",
        "dot2dot/sounds/background_dot_loop.mp3", "dot2dot/sounds/marsian_chose_level_loop.mp3",
    };
    // The marks, the scenery (which the intro draws), then each drawing's own sheet, decoded
    // only when its level shows it.
    description.atlases = {"dot2dot/dotsgfx.plist", "dot2dot/dotsgfx2.plist"};
    // Counts from 1 as levels do, zero-padded to two digits: drawing 3 gives tegning_03.plist,
    // drawing 12 tegning_12.plist.
    for (int drawing = 1; drawing <= ::dots::DRAWING_COUNT; ++drawing) {
        char atlas[48];
        std::snprintf(atlas, sizeof atlas, "dot2dot/drawings/tegning_%02d.plist", drawing);
        description.atlases.emplace_back(atlas);
    }
    description.introSpeech = "dot2dot/sounds/dot_intro_speak.mp3";
    description.levelSelectionMusic = "dot2dot/sounds/marsian_chose_level_loop.mp3";
    description.playMusic = "dot2dot/sounds/background_dot_loop.mp3";
    description.introContentPicture = "dot2dot/startGame_content_dots.png";
    description.levelBanner = "dot2dot/level_banner_dots.png";
    description.unlockedLevelPattern = "dot2dot/game_levels/dot2dot_level_%d_selected-ipad.png";
    description.lockedLevelPattern = "dot2dot/game_levels/dot2dot_level_%d_normal-ipad.png";
    description.heroScale = HeroScale::Max;
    return description;
}

} // namespace

// The one instantiation that the extern template declaration in the header relies on; without it
// the base's members would not link.
template class GameLayerOf<GameDots>;

GameDots::GameDots() : GameLayerOf(dotsDescription()) {}

engine::Scene* GameDots::scene() {
    engine::log("GameDots::scene");
    return GameLayerOf::scene();
}

void GameDots::buildScenery() {
    // The plants are added after the background at the same z-order, so they are drawn over it.
    for (const char* file : {"dot2dot/dots_background.jpg", "dot2dot/plants.png"}) {
        auto* backdrop = engine::Sprite::create(file);
        // Each axis has its own factor, the same ones that place the dots and outline, so scenery
        // and drawing stretch alike.
        backdrop->setScaleX(scaleX);
        backdrop->setScaleY(scaleY);
        backdrop->setAnchorPoint({0, 0});
        backdrop->setPosition(0, 0);
        addChild(backdrop, -10);
    }
    addForeverAnims();
}

void GameDots::buildLevel() {
    // Must run first, since it empties playLayer and would remove the alphabet. reset() comes last
    // because it touches dots, letters, marker and star burst, which must all exist.
    createLevel();
    initBottomLetters();
    reset();
}

void GameDots::cancelPendingLevelEnd() {
    // goOk() has already called levelWon() before scheduling this timer, so cancelling drops only
    // the delayed levelPassed() call.
    unschedule(LEVEL_END_TIMER);
}
