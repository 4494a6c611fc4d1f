// The coin game's set-up: the letterboxed board, the rewards, the pictures, the stars and the
// screens, and how the game departs from the shared skeleton.
#include "games/coins/GameCoin.h"

#include "games/coins/CoinTables.h"
#include "games/coins/GameCoinItem.h"
#include "games/coins/NumberedNames.h"
#include "host/Settings.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Animate.h"
#include "platform/scene/CompositeActions.h"
#include "platform/scene/Director.h"
#include "platform/scene/IntervalActions.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "screens/EndScreenLayer.h"
#include "screens/GameAudio.h"
#include "screens/StartGameLayer.h"

#include <cstdio>
#include <vector>

namespace {

// Larger numbers draw on top, so the feedback word (204) and the stars (205) sit over the
// background but beneath the pictures (207) and can be covered by them.
constexpr int BACKGROUND_Z = 10;
constexpr int FEEDBACK_Z = 204;
constexpr int STARS_Z = 205;
// The coins and the head are drawn over the pictures, also over a lifted one (300), so that
// an awarded reward is never hidden behind the picture at the top-right place.
constexpr int COINS_Z = 306;
constexpr int HEAD_Z = 315;
constexpr int ITEMS_Z = 207;
// Has to exceed every other z-order on this layer, including the cloud puffs, which GameCoinItem
// adds at 700.
constexpr int INTRO_Z = 1000;

constexpr float REWARD_SCALE = 0.6f;
constexpr float FEEDBACK_SCALE = 0.8f;
constexpr int STAR_FRAMES = 15;
constexpr float STAR_FRAME_TIME = 1.0f / 12.0f;

struct DesignPoint {
    float x;
    float y;
};

// These points count y from the bottom of the design area and go straight to letterboxPoint; the
// entries of coins::arr count y from the top and need tablePoint instead.
constexpr DesignPoint HEAD_AT{944, 680};
constexpr DesignPoint COINS_AT[] = {{741, 675}, {800, 675}, {857, 675}};
constexpr DesignPoint FEEDBACK_AT{630, 757};

// A star twinkles after `before` seconds, then waits `after`, forever.
struct Star {
    DesignPoint at;
    float before;
    float after;
};
// One twinkle lasts 15 / 12 = 1.25 s, so the first two stars repeat every 6.25 s (0 + 1.25 + 5 and
// 3 + 1.25 + 2) and the third every 8.25 s, drifting against them.
constexpr Star STARS[] = {
    {{1012, 67}, 0, 5},
    {{1156, 48}, 3, 2},
    {{1132, 69}, 3, 4},
};

GameDescription coinDescription() {
    GameDescription description;
    description.className = "GameCoin";
    description.logsSetUpSteps = false;
    description.gameIndex = 3;
    description.levelCount = 0;
    description.preloadedEffects = {
        "coins/sounds/Coin_intro_speak.mp3",
        "coins/sounds/Background_coins_loop.mp3",
        "coins/sounds/Place_coin_correct.mp3",
        "coins/sounds/Place_coin_wrong.mp3",
        "coins/sounds/Succes.mp3",
    };
    // The pictures at rest, which the board shows under the intro, have a small sheet of
    // their own; the stories' large sheets are decoded when one plays.
    description.atlases.emplace_back("coins/coin_board.plist");
    for (int n = 1; n <= 9; ++n) {
        char atlas[32];
        std::snprintf(atlas, sizeof atlas, "coins/coin%d.plist", n);
        description.atlases.emplace_back(atlas);
    }
    description.introSpeech = "coins/sounds/Coin_intro_speak.mp3";
    description.playMusic = "coins/sounds/Background_coins_loop.mp3";
    description.introContentPicture = "coins/startGame_content_coin.png";
    description.heroScale = HeroScale::Max;
    // The device back key is the way out of every screen.
    description.showsCornerBackButton = false;
    return description;
}

} // namespace

// Pairs with the extern template declaration in the header: the base's members are instantiated
// here once, and other users of the header link against them.
template class GameLayerOf<GameCoin>;

GameCoin::GameCoin() : GameLayerOf(coinDescription()) {}

GameCoin::~GameCoin() = default;

bool GameCoin::init() {
    if (!GameLayer::init()) {
        return false;
    }
    // The board shows from the start, under the intro screen.
    setVisible(true);
    return true;
}

// Valid only after buildScenery has set the offsets. In a 1600 x 800 window with scaleMin 1,
// offsetX is (1600 - 1280) / 2 = 160 and offsetY is 0, so (944, 680) lands at (1104, 680).
engine::Vec2 GameCoin::letterboxPoint(float x, float y) const {
    return {x * scaleMin + offsetX, y * scaleMin + offsetY};
}

// Flips y before scaling: the first entry of arr, (92, 436), becomes (92, 364) from the bottom.
engine::Vec2 GameCoin::tablePoint(::coins::TablePoint point) const {
    return letterboxPoint(point.x, static_cast<float>(Settings::VIRTUAL_SCREEN_HEIGHT) - point.y);
}

void GameCoin::buildScenery() {
    // The offsets come first because every position below is computed from them. Half the space
    // left over goes to each side, which centres the scaled design area.
    offsetX = (winSize.width - static_cast<float>(Settings::VIRTUAL_SCREEN_WIDTH) * scaleMin) / 2;
    offsetY = (winSize.height - static_cast<float>(Settings::VIRTUAL_SCREEN_HEIGHT) * scaleMin) / 2;
    // The points are stored rather than recomputed on demand because GameCoinItem::check compares
    // positions with exact float equality; a placement has to copy one of these values to count as
    // home.
    for (int i = 0; i < ::coins::ITEM_COUNT; ++i) {
        places.at(i) = tablePoint(::coins::arr[i]);
    }
    selected = nullptr;

    auto* background = engine::Sprite::create("coins/coin_background.jpg");
    background->setScale(scaleMin);
    background->setAnchorPoint({0, 0});
    background->setPosition(offsetX, offsetY);
    addChild(background, BACKGROUND_Z);

    head = engine::Sprite::createWithSpriteFrameName("head.png");
    head->setScale(REWARD_SCALE * scaleMin);
    head->setPosition(letterboxPoint(HEAD_AT.x, HEAD_AT.y));
    head->setVisible(false);
    addChild(head, HEAD_Z);

    coins = engine::Array<engine::Sprite>::create();
    for (const DesignPoint& at : COINS_AT) {
        auto* coin = engine::Sprite::createWithSpriteFrameName("coin.png");
        coin->setPosition(letterboxPoint(at.x, at.y));
        coin->setVisible(false);
        coin->setScale(REWARD_SCALE * scaleMin);
        addChild(coin, COINS_Z);
        coins->append(coin);
    }

    feedback = engine::Sprite::createWithSpriteFrameName("PERFEKT.png");
    // Anchored at the middle of its left edge, so a wider or narrower word still starts at the
    // same x and stays vertically centred.
    feedback->setAnchorPoint({0, 0.5f});
    feedback->setPosition(letterboxPoint(FEEDBACK_AT.x, FEEDBACK_AT.y));
    feedback->setScale(FEEDBACK_SCALE * scaleMin);
    feedback->setVisible(false);
    addChild(feedback, FEEDBACK_Z);

    items = engine::Array<GameCoinItem>::create();
    for (int i = 0; i < ::coins::ITEM_COUNT; ++i) {
        char frame[128] = {};
        std::snprintf(frame, sizeof frame, "coin%d_1.png", i + 1);
        GameCoinItem* item = GameCoinItem::create(frame);
        item->delegate = this;
        // The top-left anchor matches arr, whose entries are top-left corners.
        item->setAnchorPoint({0, 1});
        item->setScale(::coins::PICTURE_SCALE * scaleMin);
        // Creates item->clouds, so the puff can be scaled only after this call. It also stands the
        // picture at home; the shuffle happens later, through buildLevel() and reset().
        item->intialize(place(i), i + 1, ::coins::storyFrameCounts[i], this);
        // The puff covers the picture at any window size.
        item->clouds->setScale(scaleMin);
        addChild(item, ITEMS_Z);
        items->append(item);
    }

    addForeverAnims();
}

void GameCoin::addForeverAnims() {
    auto* twinkle = engine::Animation::createWithFrameNames(
        ::coins::numberedNames("star%d.png", 1, STAR_FRAMES), STAR_FRAME_TIME);
    for (const Star& star : STARS) {
        // Starts on the twinkle's last frame, so a star looks the same while waiting for its first
        // twinkle as it does between later ones.
        auto* sprite = engine::Sprite::createWithSpriteFrameName("star15.png");
        sprite->setScale(scaleMin);
        sprite->setPosition(letterboxPoint(star.at.x, star.at.y));
        addChild(sprite, STARS_Z);
        std::vector<engine::FiniteTimeAction*> steps;
        // A star with no lead-in gets no delay step, so its sequence begins with the twinkle
        // itself.
        if (star.before > 0) {
            steps.push_back(engine::DelayTime::create(star.before));
        }
        steps.push_back(engine::Animate::create(twinkle));
        steps.push_back(engine::DelayTime::create(star.after));
        sprite->runAction(engine::RepeatForever::create(engine::Sequence::create(steps)));
    }
}

// Creates no nodes: each round reuses the pictures and rewards made by buildScenery.
void GameCoin::buildLevel() {
    reset();
}

void GameCoin::initScreens() {
    GameLayer::initScreens();
    // Above the board, which the skeleton's games keep below z-order 0.
    reorderChild(introScreen, INTRO_Z);
}

// The speech runs on the music channel and so has no effect handle to keep; zero records that no
// story sound is held.
void GameCoin::playIntro() {
    audio().playBackgroundMusic(description().introSpeech, false);
    voiceEffect = 0;
}

void GameCoin::onExitTransitionStarted() {
    audio().stopEffect(voiceEffect);
    GameLayer::onExitTransitionStarted();
}

// The tick goes first so that it cannot run on the pointers cleared below. Afterwards buildScenery
// must run again before startGame, which dereferences feedback.
void GameCoin::forgetLevelNodes() {
    unschedule("tick");
    selected = nullptr;
    feedback = nullptr;
    head = nullptr;
    coins = nullptr;
    items = nullptr;
    coinTaken = false;
    pressing = false;
    touchActive = false;
}

void GameCoin::onBackKey() {
    engine::Engine::current().director().end();
}

void GameCoin::backPressedCallback(engine::MenuItem* /*sender*/) {
    onBackKey();
}

// The intro screen is removed for good, so its pointer is cleared with it; later rounds start from
// the end screen and never come back through here.
void GameCoin::onStartGameSelected() {
    removeChild(introScreen, true);
    introScreen = nullptr;
    audio().stopAllEffects();
    audio().stopEffect(voiceEffect);
    startGame();
}

void GameCoin::startGame() {
    feedback->setVisible(false);
    audio().stopEffect(voiceEffect);
    // Stops the intro speech, starts the play music looping, buildLevel().
    GameLayer::startGame();
    // Scheduled after the base call, so the first tick finds a board that is already reset. The
    // name is the key forgetLevelNodes uses to stop it.
    schedule("tick", [this](float dt) { tick(dt); });
}

// Only hidden, unlike the intro screen, so the same node can be shown again after the next round.
void GameCoin::onScreenAgainSelect() {
    endScreen->setVisible(false);
    startGame();
}

void GameCoin::onScreenNextSelect() {
    startGame();
}

void GameCoin::onScreenBackSelect() {
    onIntroScreenBackSelect();
}
