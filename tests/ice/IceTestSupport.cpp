/*
 * Finds the ice game's nodes in the running scene and turns floe indices into taps for the tests.
 * Nodes are searched for afresh on each call, so the results follow the current level. An index is
 * resolved through the floe list to a hit area, whose centre is tapped and followed by a pause.
 * Two free functions at the end read frame names, by range or by number.
 */
#include "ice/IceTestSupport.h"

#include "games/ice/Fish.h"
#include "games/ice/GameIce.h"
#include "games/ice/IceFloe.h"
#include "games/ice/Penguin.h"
#include "harness/NodeQueries.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

#include <cstdio>
#include <cstdlib>

// Pairs with the extern template in the header: the harness code for this game is instantiated
// here, where GameIce is a complete type.
template class GameTest<GameIce>;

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
    // The labels are siblings of the floes, so the first floe's parent leads to them. Their order
    // is that of the parent's children, and with no floes there is no parent to ask.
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
    // A failed expectation does not stop the test, so with no match the caller still gets null.
    EXPECT_EQ(found.size(), 1u) << "the dog's head";
    return found.empty() ? nullptr : found.front();
}

engine::Sprite* IceTest::feedbackWord() const {
    return spriteFramed("text", "the feedback word");
}

bool IceTest::nextButtonShown() const {
    for (engine::Sprite* picture : game.findByFile("buttons/endscreen_next_normal.png")) {
        // The picture can exist while its button is hidden, so the parent's visibility decides.
        if (isShown(*picture->parent())) {
            return true;
        }
    }
    return false;
}

engine::Vec2 IceTest::floeCentre(int index) const {
    const IceFloe::HitArea area = floe(index)->killingArea();
    // y grows upwards, so half the height is taken off the top edge.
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
    // atoi stops at the first character that is no digit, so "81.png" gives 81.
    return std::atoi(frame.c_str() + stem.size());
}
