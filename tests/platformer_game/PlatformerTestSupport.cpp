#include "platformer_game/PlatformerTestSupport.h"

#include "games/platformer/GamePlatformer.h"
#include "games/platformer/actors/PlatDuck.h"
#include "games/platformer/actors/PlatMonster.h"
#include "harness/NodeQueries.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

#include <cstdlib>

void PlatformerTest::startPlatformer(int width, int height, std::uint32_t seed) {
    game.start(kPlatformerGame, width, height, seed);
    ASSERT_TRUE(runUntil(
        [this] {
            auto layers = findAll<GamePlatformer>(game.runningScene());
            return !layers.empty() && isShown(*layers.front());
        },
        3))
        << "the platformer never showed";
}

void PlatformerTest::tapButton(const std::string& normalPicture) {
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

void PlatformerTest::openLevelSelection() {
    tapButton("buttons/gameStart_play_normal.png");
    ASSERT_TRUE(levelSelectionShown());
}

void PlatformerTest::startLevel(int n) {
    if (!game.findByClass("StartGameLayer").empty()) {
        openLevelSelection();
    }
    layer().onLevelSelect(n);
    game.frames(1);
    (void)game.takeAudioJournal();
}

bool PlatformerTest::runUntil(const std::function<bool()>& done, double maxSeconds) {
    for (double waited = 0; waited <= maxSeconds; waited += GameHarness::kFrameStep) {
        if (done()) {
            return true;
        }
        game.frames(1);
    }
    return done();
}

GamePlatformer& PlatformerTest::layer() const {
    auto layers = findAll<GamePlatformer>(game.runningScene());
    if (layers.empty()) {
        ADD_FAILURE() << "no platformer layer is running";
        std::abort();
    }
    return *layers.front();
}

platformer::PlatDuck& PlatformerTest::duck(int index) const {
    return *layer().duck(index);
}

engine::Vec2 PlatformerTest::duckAt(int index) const {
    return duck(index).position();
}

std::vector<platformer::PlatMonster*> PlatformerTest::monsters() const {
    std::vector<platformer::PlatMonster*> found;
    for (platformer::PlatMonster* m : *layer().monsterList()) {
        found.push_back(m);
    }
    return found;
}

std::vector<engine::Sprite*> PlatformerTest::coins() const {
    std::vector<engine::Sprite*> found;
    for (engine::Sprite* c : *layer().coinList()) {
        found.push_back(c);
    }
    return found;
}

bool PlatformerTest::endScreenShown() const {
    auto screens = game.findByClass("EndScreenLayer");
    return !screens.empty() && isShown(*screens.front());
}

bool PlatformerTest::levelSelectionShown() const {
    auto screens = game.findByClass("GameLevelLayer");
    return !screens.empty() && isShown(*screens.front());
}

engine::Vec2 PlatformerTest::mapPoint(float x, float y) const {
    const platformer::PlatPoint p = layer().navigator().toLayer(x, y);
    return {p.x, p.y};
}

void PlatformerTest::touch(engine::Vec2 point) {
    game.tap(point);
}

bool PlatformerTest::walkTo(float mapX, float mapY, double maxSeconds) {
    touch(mapPoint(mapX, mapY));
    game.frames(1);
    return runUntil([this] { return !layer().navigator().moving; }, maxSeconds);
}

std::vector<std::string> PlatformerTest::takeEffects() {
    std::vector<std::string> effects;
    for (const auto& entry : game.takeAudioJournal()) {
        if (entry.call == "playEffect") {
            effects.push_back(entry.path);
        }
    }
    return effects;
}

std::vector<std::string> PlatformerTest::missingAssetWarnings() const {
    std::vector<std::string> warnings;
    for (const std::string& line : game.logLines()) {
        for (const char* symptom : {"no sprite frame named", "cannot read picture",
                                    "cannot open font", "no frames loaded", "GamePlatformer: no"}) {
            if (line.find(symptom) != std::string::npos) {
                warnings.push_back(line);
                break;
            }
        }
    }
    return warnings;
}
