// Building a platformer level in playLayer: background, ducks, coins, friends, monsters and the
// status bar.
#include "games/platformer/GamePlatformer.h"
#include "games/platformer/PlatLevels.h"
#include "games/platformer/PlatPlacements.h"
#include "games/platformer/actors/PlatDuck.h"
#include "games/platformer/actors/PlatFeed.h"
#include "games/platformer/actors/PlatMonster.h"
#include "games/platformer/actors/PlatState.h"
#include "platform/base/Log.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Sprite.h"

#include <cstdio>

namespace {

// Z-orders inside playLayer, from coins at the bottom up to the ducks. The score picture sits one
// below STATUS_Z, so that the coin count is drawn on top of it. DUCK_Z only holds until
// updateDepths first gives the ducks 500 to 502, which also lie above everything here.
constexpr int COIN_Z = 150;
constexpr int FRIEND_Z = 270;
constexpr int MONSTER_Z = 290;
constexpr int SCORE_PICTURE_Z = 299;
constexpr int STATUS_Z = 300;
constexpr int DUCK_Z = 400;

// Indexed by colour, which also becomes the duck's tag. The first entry makes ducks->at(0), the
// lead duck that the other two follow.
constexpr const char* DUCK_FRAMES[] = {"01_blue_walk_anim0001.png", "02_green_walk_anim0001.png",
                                       "03_red_walk_anim0001.png"};

struct FriendLook {
    const char* picture;
    // Of the smaller scale factor.
    float scale;
    const char* iconFrame;
    const char* iconFamily;
    // Design units.
    float iconX;
};
// Indexed by mission step: entry 0 is the first friend to be found. addFriends and addFeeds use
// the same index, which keeps a friend and its status bar icon together.
constexpr FriendLook FRIEND_LOOKS[platformer::FRIENDS_PER_LEVEL] = {
    {"target1.png", 2.0f / 3, "ic_01_A.png", "ic_01_", 700},
    {"target2.png", 2.0f / 3, "ic_02_A.png", "ic_02_", 836},
    {"target3.png", 2.0f / 3, "ic_03_A.png", "ic_03_", 965},
    {"target4.png", 1, "ic_04_A.png", "ic_04_", 1098},
};

} // namespace

using platformer::PlatDuck;
using platformer::PlatFeed;
using platformer::PlatMonster;

engine::Vec2 GamePlatformer::mapToLayer(float x, float y) const {
    const platformer::PlatPoint point = nav.toLayer(x, y);
    return {point.x, point.y};
}

// For example, with scaleX 0.5 an a of 100 gives x = 50 on level 1, but 55 + 50 = 105 on a later
// level.
engine::Vec2 GamePlatformer::monsterPoint(float a, float b) const {
    // Level 1's table holds layer points of the design screen; the later levels' tables leave
    // out the network's left margin of 110 design units, which scales with the window as the
    // network does.
    const float margin = level == 1 ? 0 : 110 * scaleX;
    return {margin + a * scaleX, b * scaleY};
}

// Rebuilds the level from nothing. The raw pointers into playLayer are nulled together with the
// removal of its children, because a builder that skips a picture leaves its pointer as it is
// here. missionIcons relies on this: an empty slot means there is no icon.
void GamePlatformer::initLevels() {
    builtLevel = level;
    playLayer->removeAllChildren(true);
    firstTarget = secondTarget = thirdTarget = fourthTarget = nullptr;
    foundTarget = nextTarget = nullptr;
    coinLabel = nullptr;
    missionIcons.fill(nullptr);
    if (const auto chosen = platformer::platLevel(level)) {
        nav.setWorld(chosen->world);
        // Has to be set before addCoins, which uses it as a limit. A level number outside the
        // table keeps the previous count.
        coinCount = chosen->coinCount;
    }
    addCommon();
    addCommonAfter();
    addCoins();
    addFriends();
    addMonsters();
    addFeeds();
}

// The background is a child of this node and not of playLayer, so initLevels' removeAllChildren
// does not reach it and it is removed by hand. It is stretched by scaleX and scaleY separately to
// fill the window, unlike the actors, which use scaleMin and keep their proportions.
void GamePlatformer::addCommon() {
    trail.clear();
    // Only the current level's picture is kept: earlier ones would lie hidden beneath it.
    if (levelBackground != nullptr) {
        removeChild(levelBackground, true);
    }
    char file[128];
    std::snprintf(file, sizeof file, "platformers/backgrounds/game_platformer_back%d.jpg", level);
    levelBackground = engine::Sprite::create(file);
    levelBackground->setAnchorPoint({0, 0});
    levelBackground->setPosition(0, 0);
    levelBackground->setScaleX(scaleX);
    levelBackground->setScaleY(scaleY);
    addChild(levelBackground, -10);
}

void GamePlatformer::addCommonAfter() {
    ducks = engine::Array<PlatDuck>::create();
    for (int colour = 0; colour < 3; ++colour) {
        PlatDuck* d = PlatDuck::create(DUCK_FRAMES[colour]);
        if (d == nullptr) {
            // Without its three ducks the level cannot be played; tick and touches stay idle.
            engine::log("GamePlatformer: no duck frame %s", DUCK_FRAMES[colour]);
            ducks = engine::Array<PlatDuck>::create();
            return;
        }
        d->setTag(colour);
        d->setListener(this);
        // The anchor lies near the bottom of the picture, so a duck's position is roughly where
        // its feet are. checkMission counts on this when it measures the duck's height upwards
        // from getY.
        d->setAnchorPoint({0.4f, 0.12f});
        d->setScale(1.3f * scaleMin);
        d->initialize({150 * scaleX, 526 * scaleY}, scaleX, scaleY);
        playLayer->addChild(d, DUCK_Z);
        // True from level 4 on, that is on worlds 2 and 3.
        d->setIsPipe(level > 3);
        ducks->append(d);
    }
}

// Places the first coinCount points of the level's table. The second limit keeps the index inside
// the table when it holds fewer points than coinCount asks for.
void GamePlatformer::addCoins() {
    coins = engine::Array<engine::Sprite>::create();
    const auto points = platformer::platCoins(level);
    for (int i = 0; i < coinCount && i < static_cast<int>(points.size()); ++i) {
        auto* coin = engine::Sprite::createWithSpriteFrameName("29_point_coin_anim0001.png");
        coin->setAnchorPoint({0, 1});
        coin->setScale(scaleMin);
        coin->setPosition(mapToLayer(points[i].x, points[i].y));
        playLayer->addChild(coin, COIN_Z);
        coins->append(coin);
    }
}

void GamePlatformer::addFriends() {
    friends = engine::Array<engine::Sprite>::create();
    engine::Sprite** targets[] = {&firstTarget, &secondTarget, &thirdTarget, &fourthTarget};
    const auto places = platformer::platFriends(level);
    for (int step = 0; step < platformer::FRIENDS_PER_LEVEL; ++step) {
        const FriendLook& look = FRIEND_LOOKS[step];
        auto* f = engine::Sprite::createWithSpriteFrameName(look.picture);
        f->setAnchorPoint({0.5f, 0.5f});
        f->setScale(look.scale * scaleMin);
        playLayer->addChild(f, FRIEND_Z);
        friends->append(f);
        *targets[step] = f;
        const engine::Size box = f->boundingBox().size;
        // The table gives the picture's top-left corner on the design screen; its feet stand
        // one picture height below, on the floor, which the window scales by sy while the
        // picture is drawn at smin. Placed from the feet, it stands on its floor at every size.
        const double designHeight = box.height / scaleMin;
        const double floor = 1.04 * scaleY * (768.0 - places[step].y) - designHeight * scaleY;
        const double x = 110.0 * scaleX + 1.04 * scaleX * places[step].x + box.width / 2.0;
        const double y = floor + box.height / 2.0;
        f->setPosition(static_cast<float>(x), static_cast<float>(y));
    }
}

void GamePlatformer::addMonsters() {
    monsters = engine::Array<PlatMonster>::create();
    for (const platformer::PlatMonsterPlacement& placed : platformer::platMonsters(level)) {
        const platformer::PlatMonsterKind kind = platformer::platMonsterKind(placed.family, level);
        char frame[128];
        std::snprintf(frame, sizeof frame, "%s0001.png", kind.family);
        PlatMonster* monster = PlatMonster::create(frame);
        if (monster == nullptr) {
            engine::log("GamePlatformer: no monster frame %s", frame);
            continue;
        }
        monster->setTag(kind.tag);
        monster->setScale(scaleMin);
        // The table gives the top-left corner on the design screen, the feet one picture height
        // below on the floor. The floor scales by sy and the picture by smin: the corner is
        // lowered by what the picture falls short of, so the feet stand on the floor.
        const float lowered = monster->contentSize().height * (scaleY - scaleMin);
        const auto standing = [&](float a, float b) {
            const engine::Vec2 corner = monsterPoint(a, b);
            return engine::Vec2{corner.x, corner.y - lowered};
        };
        const engine::Vec2 end =
            placed.endA == -1 ? engine::Vec2{-1, -1} : standing(placed.endA, placed.endB);
        monster->initialize(kind.family, placed.facing, standing(placed.a, placed.b), end, 0,
                            kind.cycles, kind.firstFrame, kind.startLastFrame, kind.moveLastFrame,
                            kind.endLastFrame, placed.idle);
        playLayer->addChild(monster, MONSTER_Z);
        monsters->append(monster);
    }
}

// Builds the status bar. An icon whose frame is missing leaves a null in missionIcons, which is
// why reset and updateGameFase test each slot.
void GamePlatformer::addFeeds() {
    for (int step = 0; step < platformer::FRIENDS_PER_LEVEL; ++step) {
        const FriendLook& look = FRIEND_LOOKS[step];
        PlatFeed* icon = PlatFeed::create(look.iconFrame);
        if (icon == nullptr) {
            engine::log("GamePlatformer: no icon frame %s", look.iconFrame);
            continue;
        }
        icon->initialize(look.iconFamily, {look.iconX * scaleX, 765 * scaleY},
                         platformer::FEED_TO_COME);
        icon->setScale(scaleMin);
        playLayer->addChild(icon, STATUS_Z);
        missionIcons[step] = icon;
    }
    auto* score = engine::Sprite::createWithSpriteFrameName("score.png");
    score->setAnchorPoint({0, 1});
    score->setScale(scaleMin);
    score->setPosition(572 * scaleX, 765 * scaleY);
    playLayer->addChild(score, SCORE_PICTURE_Z);

    coinLabel = engine::Label::create("0", "fonts/CCZoinks.ttf", 34 * scaleMin);
    coinLabel->setColor({255, 255, 255});
    coinLabel->setAnchorPoint({0.5f, 0.5f});
    // Centres the count 50 units right of the score picture's left edge: at scale 1 that is x =
    // 622, and 48 units below the picture's top.
    coinLabel->setPosition(score->position().x + 50 * scaleMin, 717 * scaleY);
    playLayer->addChild(coinLabel, STATUS_Z);
}
