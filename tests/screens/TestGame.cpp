/*
 * Supplies the least a game needs on top of GameLayer: a description, a backdrop and one picture
 * per level. scene() wraps a new game in a scene, and create() passes the result of init() to
 * finishCreate. Building a level and clearing textures also leave traces or call a hook, so tests
 * can check when the base class asks for them.
 */
#include "TestGame.h"

#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

namespace {

GameDescription testDescription(int levelCount) {
    GameDescription description;
    description.className = "TestGame";
    description.gameName = "Test";
    description.gameIndex = 1;
    description.levelCount = levelCount;
    description.preloadedEffects = {"dot2dot/sounds/correct_dot.mp3"};
    description.atlases = {"dot2dot/dotsgfx.plist"};
    description.introSpeech = "dot2dot/sounds/dot_intro_speak.mp3";
    description.levelSelectionMusic = "dot2dot/sounds/marsian_chose_level_loop.mp3";
    description.playMusic = "dot2dot/sounds/background_dot_loop.mp3";
    description.introContentPicture = "dot2dot/startGame_content_dots.png";
    description.levelBanner = "dot2dot/level_banner_dots.png";
    // Both patterns have one %d, the place for a number in the picture's file name.
    description.unlockedLevelPattern = "dot2dot/game_levels/dot2dot_level_%d_selected-ipad.png";
    description.lockedLevelPattern = "dot2dot/game_levels/dot2dot_level_%d_normal-ipad.png";
    description.heroScale = HeroScale::Max;
    return description;
}

} // namespace

TestGame::TestGame(int levelCount) : GameLayer(testDescription(levelCount)) {}

engine::Scene* TestGame::scene(int levelCount) {
    engine::log("TestGame::scene");
    auto* scene = engine::Scene::create();
    scene->addChild(create(levelCount));
    return scene;
}

TestGame* TestGame::create(int levelCount) {
    auto* layer = new TestGame(levelCount);
    return engine::finishCreate(layer, layer->init());
}

void TestGame::buildScenery() {
    auto* backdrop = engine::Sprite::create("dot2dot/dots_background.jpg");
    // Width and height scale separately, and the anchor at the lower left corner makes the picture
    // grow from the origin. The order of -10 puts it behind children with a higher one.
    backdrop->setScaleX(scaleX);
    backdrop->setScaleY(scaleY);
    backdrop->setAnchorPoint({0, 0});
    addChild(backdrop, -10);
}

void TestGame::buildLevel() {
    // Clearing first keeps a single picture in playLayer however often levels are built.
    playLayer->removeAllChildren(true);
    auto* picture = engine::Sprite::create("dot2dot/startGame_content_dots.png");
    picture->setScale(scaleMin);
    picture->setPosition(winSize.width / 2, winSize.height / 2);
    playLayer->addChild(picture);
    // Noted on every build, so a level built twice is listed twice.
    builtLevels_.push_back(level);
}

void TestGame::clearTextures() {
    // Calling an empty std::function throws, hence the check. The hook runs before the base class
    // releases anything, so it sees the state from before the clearing.
    if (beforeClearTextures) {
        beforeClearTextures();
    }
    GameLayer::clearTextures();
}
