#include "ice/IceTestSupport.h"

#include "games/ice/Fish.h"
#include "games/ice/GameIce.h"
#include "games/ice/IceFloe.h"
#include "games/ice/Penguin.h"
#include "harness/NodeQueries.h"
#include "platform/scene/Label.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

#include <cstdio>
#include <cstdlib>

void IceTest::startIce(int width, int height, std::uint32_t seed) {
    game.start(kIceGame, width, height, seed);
    ASSERT_TRUE(runUntil(
        [this] {
            auto layers = findAll<GameIce>(game.runningScene());
            return !layers.empty() && isShown(*layers.front());
        },
        3))
        << "the ice floe game never showed";
}

void IceTest::tapButton(const std::string& normalPicture) {
    for (engine::Sprite* picture : game.findByFile(normalPicture)) {
        auto* button = dynamic_cast<engine::MenuItem*>(picture->parent());
        if (button != nullptr && button->normalImage() == picture && isShown(*button)) {
            game.tapNode(*button);
            game.frames(1);
            return;
        }
    }
    ADD_FAILURE() << "no button shows " << normalPicture;
}

void IceTest::openLevelSelection() {
    tapButton("buttons/gameStart_play_normal.png");
    ASSERT_TRUE(levelSelectionShown());
}

void IceTest::startLevel(int n) {
    if (!game.findByClass("StartGameLayer").empty()) {
        openLevelSelection();
    }
    iceLayer().onLevelSelect(n);
    game.frames(1);
    forgetSounds();
}

bool IceTest::runUntil(const std::function<bool()>& done, double maxSeconds) {
    for (double waited = 0; waited <= maxSeconds; waited += GameHarness::kFrameStep) {
        if (done()) {
            return true;
        }
        game.frames(1);
    }
    return done();
}

GameIce& IceTest::iceLayer() const {
    auto layers = findAll<GameIce>(game.runningScene());
    if (layers.empty()) {
        ADD_FAILURE() << "no ice floe layer is running";
        std::abort();
    }
    return *layers.front();
}

std::vector<IceFloe*> IceTest::levelFloes() const {
    // Tree order is drawing order, and the floes share their z-order in table order.
    return findAll<IceFloe>(game.runningScene());
}

std::vector<engine::Label*> IceTest::numberLabels() const {
    const auto floes = levelFloes();
    if (floes.empty()) {
        return {};
    }
    std::vector<engine::Label*> labels;
    for (engine::Node* node : floes.front()->parent()->children()) {
        if (auto* label = dynamic_cast<engine::Label*>(node)) {
            labels.push_back(label);
        }
    }
    return labels;
}

std::vector<Penguin*> IceTest::penguins() const {
    return findAll<Penguin>(game.runningScene());
}

std::vector<Fish*> IceTest::fish() const {
    return findAll<Fish>(game.runningScene());
}

std::vector<engine::Sprite*> IceTest::rewardStars() const {
    return game.findByFrame("static_star.png");
}

engine::Sprite* IceTest::head() const {
    auto found = game.findByFrame("rusty_head.png");
    EXPECT_EQ(found.size(), 1u) << "the dog's head";
    return found.empty() ? nullptr : found.front();
}

engine::Sprite* IceTest::feedbackWord() const {
    auto found = findNodes(game.runningScene(), [](const engine::Node& n) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(&n);
        return sprite != nullptr && sprite->frameName().starts_with("text");
    });
    EXPECT_EQ(found.size(), 1u) << "the feedback word";
    return found.empty() ? nullptr : static_cast<engine::Sprite*>(found.front());
}

bool IceTest::endScreenShown() const {
    auto screens = game.findByClass("EndScreenLayer");
    return !screens.empty() && isShown(*screens.front());
}

bool IceTest::levelSelectionShown() const {
    auto screens = game.findByClass("GameLevelLayer");
    return !screens.empty() && isShown(*screens.front());
}

bool IceTest::nextButtonShown() const {
    for (engine::Sprite* picture : game.findByFile("buttons/endscreen_next_normal.png")) {
        if (isShown(*picture->parent())) {
            return true;
        }
    }
    return false;
}

engine::Vec2 IceTest::floeCentre(int index) const {
    const IceFloe::HitArea area = floe(index)->killingArea();
    return {static_cast<float>(area.left + area.width / 2),
            static_cast<float>(area.top - area.height / 2)};
}

void IceTest::tapFloe(int index) {
    game.tap(floeCentre(index));
    game.seconds(kBetweenTaps);
}

void IceTest::tapInOrder(int count) {
    for (int i = 0; i < count; ++i) {
        tapFloe(i);
    }
}

std::vector<std::string> IceTest::takeEffects() {
    std::vector<std::string> effects;
    for (const auto& entry : game.takeAudioJournal()) {
        if (entry.call == "playEffect") {
            effects.push_back(entry.path);
        }
    }
    return effects;
}

void IceTest::forgetSounds() {
    (void)game.takeAudioJournal();
}

std::vector<std::string> IceTest::missingAssetWarnings() const {
    std::vector<std::string> warnings;
    for (const std::string& line : game.logLines()) {
        for (const char* symptom : {"no sprite frame named", "cannot read picture",
                                    "cannot open font", "no frames loaded", "cannot read sound"}) {
            if (line.find(symptom) != std::string::npos) {
                warnings.push_back(line);
                break;
            }
        }
    }
    return warnings;
}

bool isFloeFrame(const std::string& frame, const char* prefix, int first, int last) {
    for (int n = first; n <= last; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "%s%04d.png", prefix, n);
        if (frame == name) {
            return true;
        }
    }
    return false;
}

int frameNumber(const std::string& frame, const std::string& stem) {
    if (!frame.starts_with(stem) || frame.size() <= stem.size()) {
        return -1;
    }
    return std::atoi(frame.c_str() + stem.size());
}
