#include "mars/MarsTestSupport.h"

#include "games/mars/GameMars.h"
#include "games/mars/GameMarsItem.h"
#include "harness/NodeQueries.h"
#include "platform/scene/Label.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

#include <cstdlib>

namespace {

template <class T> T* only(const std::vector<T*>& found, const char* what) {
    EXPECT_EQ(found.size(), 1u) << what;
    return found.empty() ? nullptr : found.front();
}

} // namespace

void MarsTest::startMars(int width, int height, std::uint32_t seed) {
    game.start(kMarsGame, width, height, seed);
    ASSERT_TRUE(runUntil(
        [this] {
            auto layers = findAll<GameMars>(game.runningScene());
            return !layers.empty() && isShown(*layers.front());
        },
        3))
        << "the Mars game never showed";
}

void MarsTest::tapButton(const std::string& normalPicture) {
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

void MarsTest::openLevelSelection() {
    tapButton("buttons/gameStart_play_normal.png");
    ASSERT_TRUE(levelSelectionShown());
}

void MarsTest::startLevel(int n) {
    if (!game.findByClass("StartGameLayer").empty()) {
        openLevelSelection();
    }
    marsLayer().onLevelSelect(n);
    forgetSounds();
}

bool MarsTest::runUntil(const std::function<bool()>& done, double maxSeconds) {
    for (double waited = 0; waited <= maxSeconds; waited += GameHarness::kFrameStep) {
        if (done()) {
            return true;
        }
        game.frames(1);
    }
    return done();
}

GameMars& MarsTest::marsLayer() const {
    auto layers = findAll<GameMars>(game.runningScene());
    if (layers.empty()) {
        ADD_FAILURE() << "no Mars layer is running";
        std::abort();
    }
    return *layers.front();
}

std::vector<GameMarsItem*> MarsTest::visibleMartians() const {
    std::vector<GameMarsItem*> shown;
    for (GameMarsItem* martian : findAll<GameMarsItem>(game.runningScene())) {
        if (isShown(*martian)) {
            shown.push_back(martian);
        }
    }
    return shown;
}

std::vector<GameMarsItem*> MarsTest::visibleMartians(bool good) const {
    std::vector<GameMarsItem*> kind;
    for (GameMarsItem* martian : visibleMartians()) {
        // Pink strips are the ones with the "x_" prefix ("lev1_x_mars_anim_050012.png").
        const bool pink = martian->frameName().find("_x_") != std::string::npos;
        if (pink != good) {
            kind.push_back(martian);
        }
    }
    return kind;
}

void MarsTest::tapMartian(const GameMarsItem& martian) {
    // The touch area is the left 80 % and the top 96 % of the drawn picture.
    const engine::Rect box = worldBox(martian);
    game.tap(box.minX() + box.size.width * 0.4F, box.maxY() - box.size.height * 0.48F);
}

engine::Label* MarsTest::counterLabel() const {
    auto labels = findAll<engine::Label>(game.runningScene());
    std::vector<engine::Label*> counters;
    for (engine::Label* label : labels) {
        if (label->text().ends_with(" X")) {
            counters.push_back(label);
        }
    }
    return only(counters, "counter label");
}

engine::Sprite* MarsTest::timeCounter() const {
    auto found = findNodes(game.runningScene(), [](const engine::Node& n) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(&n);
        return sprite != nullptr && sprite->frameName().starts_with("time");
    });
    EXPECT_EQ(found.size(), 1u) << "time counter";
    return found.empty() ? nullptr : static_cast<engine::Sprite*>(found.front());
}

engine::Sprite* MarsTest::touchRing() const {
    auto found = findNodes(game.runningScene(), [](const engine::Node& n) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(&n);
        return sprite != nullptr && sprite->frameName().starts_with("touch");
    });
    EXPECT_EQ(found.size(), 1u) << "touch ring";
    return found.empty() ? nullptr : static_cast<engine::Sprite*>(found.front());
}

bool MarsTest::endScreenShown() const {
    auto screens = game.findByClass("EndScreenLayer");
    return !screens.empty() && isShown(*screens.front());
}

bool MarsTest::levelSelectionShown() const {
    auto screens = game.findByClass("GameLevelLayer");
    return !screens.empty() && isShown(*screens.front());
}

std::vector<std::string> MarsTest::takeEffects() {
    std::vector<std::string> effects;
    for (const auto& entry : game.takeAudioJournal()) {
        if (entry.call == "playEffect") {
            effects.push_back(entry.path);
        }
    }
    return effects;
}

void MarsTest::forgetSounds() {
    (void)game.takeAudioJournal();
}

std::vector<std::string> MarsTest::missingAssetWarnings() const {
    std::vector<std::string> warnings;
    for (const std::string& line : game.logLines()) {
        for (const char* symptom : {"no sprite frame named", "cannot read picture",
                                    "cannot open font", "no frames loaded", "cannot read"}) {
            if (line.find(symptom) != std::string::npos) {
                warnings.push_back(line);
                break;
            }
        }
    }
    return warnings;
}
