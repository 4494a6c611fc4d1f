/*
 * Builds the suites' shared steps on the harness: nodes are looked up in the running scene by
 * picture file, class name or frame name, tapped or checked for being shown, and frames are run
 * for the game to respond. Sounds and asset problems are read from the audio journal and the
 * captured log. Reading sounds empties the journal, while reading warnings leaves the log as it
 * was.
 */
#include "harness/GameTest.h"

#include "platform/scene/MenuItem.h"
#include "platform/scene/Sprite.h"

GameTestBase::GameTestBase(std::vector<std::string> ownAssetSymptoms)
    : assetSymptoms_{"no sprite frame named", "cannot read picture", "cannot open font",
                     "no frames loaded"} {
    assetSymptoms_.insert(assetSymptoms_.end(), ownAssetSymptoms.begin(), ownAssetSymptoms.end());
}

void GameTestBase::tapButton(const std::string& normalPicture) {
    for (engine::Sprite* picture : game.findByFile(normalPicture)) {
        auto* button = dynamic_cast<engine::MenuItem*>(picture->parent());
        // Several sprites may use the same file, so the match must be the normal image of a menu
        // item that is shown.
        if (button != nullptr && button->normalImage() == picture && isShown(*button)) {
            game.tapNode(*button);
            game.frames(1);
            // Stops at the first match: the frame just run may have changed the scene, so the
            // other pointers found can no longer be relied on.
            return;
        }
    }
    ADD_FAILURE() << "no button shows " << normalPicture;
}

void GameTestBase::openLevelSelection() {
    tapButton("buttons/gameStart_play_normal.png");
    ASSERT_TRUE(levelSelectionShown());
}

void GameTestBase::leaveIntro() {
    if (!game.findByClass("StartGameLayer").empty()) {
        openLevelSelection();
    }
}

bool GameTestBase::runUntil(const std::function<bool()>& done, double maxSeconds) {
    // The condition is tested before each frame, so one that already holds costs none. The test
    // after the loop covers the last frame run: with maxSeconds 0, one frame runs and still
    // counts.
    for (double waited = 0; waited <= maxSeconds; waited += GameHarness::kFrameStep) {
        if (done()) {
            return true;
        }
        game.frames(1);
    }
    return done();
}

bool GameTestBase::endScreenShown() const {
    auto screens = game.findByClass("EndScreenLayer");
    return !screens.empty() && isShown(*screens.front());
}

bool GameTestBase::levelSelectionShown() const {
    auto screens = game.findByClass("GameLevelLayer");
    return !screens.empty() && isShown(*screens.front());
}

engine::Sprite* GameTestBase::spriteFramed(const std::string& prefix, const char* what) const {
    auto found = findNodes(game.runningScene(), [&prefix](const engine::Node& n) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(&n);
        return sprite != nullptr && sprite->frameName().starts_with(prefix);
    });
    EXPECT_EQ(found.size(), 1u) << what;
    // The expectation above does not stop the test, so callers can receive null when nothing
    // matched, or the first of several.
    return found.empty() ? nullptr : static_cast<engine::Sprite*>(found.front());
}

std::vector<std::string> GameTestBase::takeEffects() {
    std::vector<std::string> effects;
    // Takes the whole journal, so entries other than effects are dropped too.
    for (const auto& entry : game.takeAudioJournal()) {
        if (entry.call == "playEffect") {
            effects.push_back(entry.path);
        }
    }
    return effects;
}

void GameTestBase::forgetSounds() {
    (void)game.takeAudioJournal();
}

std::vector<std::string> GameTestBase::missingAssetWarnings() const {
    std::vector<std::string> warnings;
    for (const std::string& line : game.logLines()) {
        for (const std::string& symptom : assetSymptoms_) {
            if (line.find(symptom) != std::string::npos) {
                warnings.push_back(line);
                // A line is listed once even if several symptoms occur in it.
                break;
            }
        }
    }
    return warnings;
}
