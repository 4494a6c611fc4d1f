/*
 * Brings a Mars test to a running level and finds the nodes it looks at. The queries search the
 * running scene afresh on each call, so a test may ask again after changing levels; a pointer from
 * an earlier call belongs to the scene as it was then. Martians are filtered first by visibility
 * and then by the picture they show, and tapMartian turns one of them into a touch position.
 */
#include "mars/MarsTestSupport.h"

#include "games/mars/GameMars.h"
#include "games/mars/GameMarsItem.h"
#include "harness/NodeQueries.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

// The one instantiation that the header's extern template declaration relies on; without it the
// tests would not link.
template class GameTest<GameMars>;

namespace {

// Several matches fail the test but still return the first, while no match returns null, which
// callers use unchecked.
template <class T> T* only(const std::vector<T*>& found, const char* what) {
    EXPECT_EQ(found.size(), 1u) << what;
    return found.empty() ? nullptr : found.front();
}

} // namespace

void MarsTest::startLevel(int n) {
    leaveIntro();
    marsLayer().onLevelSelect(n);
    forgetSounds();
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
        // Keeps the martian when exactly one of the two flags is set: a pink strip with good =
        // false passes, a pink strip with good = true does not.
        if (pink != good) {
            kind.push_back(martian);
        }
    }
    return kind;
}

void MarsTest::tapMartian(const GameMarsItem& martian) {
    // The touch area is the left 80 % and the top 96 % of the drawn picture.
    const engine::Rect box = worldBox(martian);
    // Half of 80 % is 0.4 and half of 96 % is 0.48, measured down from the top edge. A box of 100
    // by 100 at the origin is tapped at (40, 52).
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
    return spriteFramed("time", "time counter");
}

engine::Sprite* MarsTest::touchRing() const {
    return spriteFramed("touch", "touch ring");
}
