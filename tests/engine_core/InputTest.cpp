/*
 * Feeds touches and back keys straight to the director and checks which menus and layers answer,
 * and in what order. The fixture builds a running scene whose button and probe layers write to one
 * shared log, and each test compares that log, or the button's state, with what the input should
 * cause. Input is delivered inside the director's call, so the plain cases read the log at once.
 * Only tests that replace the scene run frames, because the change of scene is carried out by a
 * frame. Nodes are set up before the input is sent, and lines from the setup are cleared where
 * they would blur the result.
 */
#include "EngineCoreFixture.h"
#include "platform/base/Ref.h"
#include "platform/resources/Texture.h"
#include "platform/scene/CrossFade.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Sprite.h"

#include <SDL.h>
#include <functional>
#include <gtest/gtest.h>

namespace engine::testing {
namespace {

// The pixels are left unpainted because the tests look at size, position and visibility only. The
// rectangle covers the whole surface, so picture(40, 20) gives a sprite of 40 x 20.
Sprite* picture(int width, int height) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    return Sprite::createWithTexture(
        Texture::createFromSurface(surface),
        {{0, 0}, {static_cast<float>(width), static_cast<float>(height)}});
}

// Platform pixels (origin top-left) of a 320 x 200 window for a window point.
Touch fingerAt(int id, float x, float y) {
    // Window points have their origin at the bottom, so y is turned over: the window point (120,
    // 90) is sent as (120, 110). The 200 is the height that build() gives the view, and the two
    // must change together.
    return {id, {x, 200 - y}};
}

// A running scene with a touch layer "layer" under a panel that holds a menu with one
// 40 x 20 button centred at (100, 100).
class InputTest : public EngineCoreTest {
  protected:
    InputTest() { build(); }

    // May run more than once in a test: each call makes a new tree, runs it as the current scene
    // and points the members at its nodes.
    void build() {
        attachView({320, 200});
        scene = ProbeScene::create(events, "scene");
        layer = ProbeLayer::create(events, "layer");
        layer->setTouchEnabled(true);
        scene->addChild(layer);
        panel = Node::create();
        scene->addChild(panel);
        button = MenuItem::createWithSprites(picture(40, 20), picture(40, 20), picture(40, 20),
                                             [this](MenuItem*) { events.push_back("button"); });
        button->setPosition(100, 100);
        menu = Menu::create({button});
        panel->addChild(menu);
        director().runWithScene(scene);
        // Starting the scene logs its own lifecycle lines. Without this clear they would stand in
        // front of the lines a test expects.
        events.clear();
    }
    // Both calls use finger 1 at the same point, so whoever takes the press also gets the lift.
    void tap(Vec2 at) {
        director().touchesBegan({fingerAt(1, at.x, at.y)});
        director().touchesEnded({fingerAt(1, at.x, at.y)});
    }

    // These pointers own nothing. They are good while the scene tree they were built with lives,
    // and the next build() overwrites them.
    ProbeScene* scene = nullptr;
    ProbeLayer* layer = nullptr;
    Node* panel = nullptr;
    Menu* menu = nullptr;
    MenuItem* button = nullptr;
};

// The button is 40 x 20 around (100, 100), so it covers x 80 to 120 and y 90 to 110. The corner
// (120, 90) still counts as on it, while x = 121 does not. Scaled by 2 it covers x 60 to 140,
// which takes in 139.
TEST_F(InputTest, AMenuTakesOnlyTouchesOnItsEnabledVisibleItemsWhileItIsShown) {
    struct Case {
        const char* name;
        std::function<void()> change;
        Vec2 at;
        bool taken;
    };
    // The changes capture `this` and read the members only when they are called, so each acts on
    // the nodes of the latest build(), not on those present when the table is made.
    const Case cases[] = {
        {"on the button", [] {}, {100, 100}, true},
        {"on the button's edge", [] {}, {120, 90}, true},
        {"beside the button", [] {}, {121, 100}, false},
        {"the menu's parent is hidden",
         [this] { this->panel->setVisible(false); },
         {100, 100},
         false},
        {"the menu is hidden", [this] { this->menu->setVisible(false); }, {100, 100}, false},
        {"the button is hidden", [this] { this->button->setVisible(false); }, {100, 100}, false},
        {"the button is disabled", [this] { this->button->setEnabled(false); }, {100, 100}, false},
        {"the menu is disabled", [this] { this->menu->setEnabled(false); }, {100, 100}, false},
        {"the button is scaled up", [this] { this->button->setScale(2); }, {139, 100}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A change such as hiding the panel lasts, so every case starts from a new scene.
        build();
        c.change();
        tap(c.at);
        // A touch that the menu does not take goes on to the layer, which then hears both the
        // press and the lift.
        const EventLog expected =
            c.taken ? EventLog{"button"} : EventLog{"layer.began:1", "layer.ended:1"};
        EXPECT_EQ(events, expected);
    }
}

TEST_F(InputTest, TheButtonShowsPressedWhileTheFingerStaysAndFiresOnlyWhenLiftedOnIt) {
    director().touchesBegan({fingerAt(7, 100, 100)});
    EXPECT_TRUE(button->isPressed());
    EXPECT_TRUE(button->pressedImage()->isVisible());
    EXPECT_FALSE(button->normalImage()->isVisible());

    // The menu keeps hold of finger 7 after it slides off: the button is let up, but coming back
    // to (110, 95) presses it again.
    director().touchesMoved({fingerAt(7, 200, 100)});
    EXPECT_FALSE(button->isPressed());
    EXPECT_TRUE(button->normalImage()->isVisible());
    director().touchesMoved({fingerAt(7, 110, 95)});
    EXPECT_TRUE(button->isPressed());
    // The last move left the button pressed, yet the lift is judged by its own position, and x =
    // 200 is beside the button.
    director().touchesEnded({fingerAt(7, 200, 100)});
    EXPECT_FALSE(button->isPressed());
    EXPECT_TRUE(events.empty()) << "lifted beside the button: nothing fires, no layer hears it";

    // A cancelled touch lets the button up without firing, even though the finger is still on it.
    director().touchesBegan({fingerAt(8, 100, 100)});
    director().touchesCancelled({fingerAt(8, 100, 100)});
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(button->isPressed());

    button->setEnabled(false);
    EXPECT_TRUE(button->disabledImage()->isVisible());
    EXPECT_FALSE(button->normalImage()->isVisible());
}

TEST_F(InputTest, LayersGetTheOtherFingersInTheOrderTheyEnabledTouchesVisibleOrNot) {
    ProbeLayer* quiet = ProbeLayer::create(events, "quiet");
    ProbeLayer* hidden = ProbeLayer::create(events, "hidden");
    ProbeLayer* late = ProbeLayer::create(events, "late");
    // Enabled in one order and put on the stage in the other: the enabling decides.
    hidden->setTouchEnabled(true);
    hidden->setVisible(false);
    late->setTouchEnabled(true);
    scene->addChild(late, -5);
    scene->addChild(hidden, 3);
    // This layer is on the stage but never enables touches, so no line of it may appear in the
    // log.
    scene->addChild(quiet);

    // Fingers of one call are shared out singly: finger 1 is on the button and goes to the menu,
    // finger 2 goes to each layer that enabled touches. In the lift below, the menu is served
    // before the layers, so "button" precedes their "ended" lines.
    director().touchesBegan({fingerAt(1, 100, 100), fingerAt(2, 10, 10)});
    director().touchesMoved({fingerAt(1, 101, 100), fingerAt(2, 11, 10)});
    director().touchesEnded({fingerAt(1, 101, 100), fingerAt(2, 11, 10)});
    EXPECT_EQ(events, (EventLog{"layer.began:2", "hidden.began:2", "late.began:2", "layer.moved:2",
                                "hidden.moved:2", "late.moved:2", "button", "layer.ended:2",
                                "hidden.ended:2", "late.ended:2"}));

    // Enabling again, on the stage or off it, puts a layer last.
    events.clear();
    layer->setTouchEnabled(false);
    layer->setTouchEnabled(true);
    // Holds the layer while it has no parent, so that it can be changed and added again below.
    const Ref<ProbeLayer> keep(hidden);
    hidden->removeFromParent(false);
    hidden->setTouchEnabled(false);
    hidden->setTouchEnabled(true);
    scene->addChild(hidden);
    tap({10, 10});
    EXPECT_EQ(events, (EventLog{"late.began:1", "layer.began:1", "hidden.began:1", "late.ended:1",
                                "layer.ended:1", "hidden.ended:1"}));
}

TEST_F(InputTest, TheBackKeyGoesToTheLayersInTheOrderTheyEnabledKeys) {
    ProbeLayer* first = ProbeLayer::create(events, "first");
    ProbeLayer* second = ProbeLayer::create(events, "second");
    first->setKeysEnabled(true);
    second->setKeysEnabled(true);
    // Added in the reverse of the enabling order, so an order taken from the stage would put
    // "second" ahead. The fixture's layer was on the stage before both but enabled keys last, and
    // so comes last.
    scene->addChild(second);
    scene->addChild(first);
    layer->setKeysEnabled(true);
    director().backKey();
    EXPECT_EQ(events, (EventLog{"first.back", "second.back", "layer.back"}));
}

// A modal layer over the button takes the input alone while it is shown: the button under it
// and the other layers get nothing; a menu inside it and a layer inside it still do.
TEST_F(InputTest, AShownModalLayerTakesTheInputAlone) {
    layer->setKeysEnabled(true);
    ProbeLayer* modal = ProbeLayer::create(events, "modal");
    modal->setTouchEnabled(true);
    modal->setKeysEnabled(true);
    modal->setModal(true);
    ProbeLayer* inner = ProbeLayer::create(events, "inner");
    inner->setTouchEnabled(true);
    modal->addChild(inner);
    MenuItem* own = MenuItem::createWithSprites(picture(40, 20), picture(40, 20), picture(40, 20),
                                                [this](MenuItem*) { events.push_back("own"); });
    own->setPosition(200, 100);
    modal->addChild(Menu::create({own}));
    scene->addChild(modal);

    // The first tap is on the covered button and reaches the modal layer and then the inner one,
    // in their enabling order. The second is on the menu inside the modal layer, which takes it,
    // so neither layer hears it.
    tap({100, 100});
    tap({200, 100});
    director().backKey();
    EXPECT_EQ(events, (EventLog{"modal.began:1", "inner.began:1", "modal.ended:1", "inner.ended:1",
                                "own", "modal.back"}));

    // Hidden, it holds nothing back: the stage answers as before, the back key reaching every
    // layer whose keys are enabled, the hidden one too.
    events.clear();
    modal->setVisible(false);
    tap({100, 100});
    director().backKey();
    EXPECT_EQ(events, (EventLog{"button", "layer.back", "modal.back"}));
}

TEST_F(InputTest, ALayerOffTheStageGetsNothing) {
    ProbeLayer* removed = ProbeLayer::create(events, "removed");
    removed->setTouchEnabled(true);
    removed->setKeysEnabled(true);
    // Keeps the layer alive after its removal, so that its silence comes from being off the stage
    // and not from having been destroyed. The release at the end balances it.
    removed->retain();
    scene->addChild(removed);
    removed->removeFromParent();
    layer->setKeysEnabled(true);

    tap({10, 10});
    director().backKey();
    EXPECT_EQ(events, (EventLog{"layer.began:1", "layer.ended:1", "layer.back"}));
    removed->release();
}

TEST_F(InputTest, NothingIsDeliveredDuringACrossFade) {
    ProbeScene* next = ProbeScene::create(events, "next");
    ProbeLayer* nextLayer = ProbeLayer::create(events, "nextLayer");
    nextLayer->setTouchEnabled(true);
    nextLayer->setKeysEnabled(true);
    layer->setKeysEnabled(true);
    next->addChild(nextLayer);
    // The button is held when the transition starts, so the test also covers a finger that goes
    // down before the fade and lifts during it.
    director().touchesBegan({fingerAt(3, 100, 100)});
    director().replaceScene(CrossFade::create(0.5f, next));
    runFrames(1);
    EXPECT_FALSE(button->isPressed()) << "a transition lets go of the fingers menus hold";
    events.clear();

    director().touchesEnded({fingerAt(3, 100, 100)});
    tap({10, 10});
    director().backKey();
    EXPECT_TRUE(events.empty());

    // With the frame above this makes 31 steps of 1/60 s, about 0.517 s, just past the 0.5 s of
    // the fade. The new scene then answers alone.
    runFrames(30);
    events.clear();
    tap({10, 10});
    director().backKey();
    EXPECT_EQ(events, (EventLog{"nextLayer.began:1", "nextLayer.ended:1", "nextLayer.back"}));
}

TEST_F(InputTest, AHandlerMayReplaceTheSceneAndRemoveItsOwnButton) {
    MenuItem* closer = MenuItem::createWithSprites(picture(10, 10), picture(10, 10), nullptr,
                                                   [&](MenuItem* sender) {
                                                       // The button leaves its menu while its own handler
                                                       // runs, so it has to stay alive until the handler
                                                       // returns. The replacement waits as well: "closed"
                                                       // is logged before the old scene's leaving, exit and
                                                       // freeing.
                                                       sender->removeFromParent();
                                                       director().replaceScene(Scene::create());
                                                       events.push_back("closed");
                                                   });
    closer->setPosition(200, 150);
    menu->addChild(closer);
    tap({200, 150});
    runFrames(1);
    EXPECT_EQ(events, (EventLog{"closed", "scene.leaving", "scene.exit", "scene.freed"}));
}

} // namespace
} // namespace engine::testing
