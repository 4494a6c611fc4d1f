#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Layer.h"
#include "screens/EndScreenDelegate.h"
#include "screens/ScaleFactors.h"

namespace engine {
class MenuItem;
class Scene;
class Sprite;
} // namespace engine
class ParentalGate;

// The end screen shown over the play area when a level ends: a dimmed window, a large panel,
// the game's hero picture, three content thumbnails named by the host, and the buttons back,
// again and next (next only in the passed layout). The middle thumbnail can start another game
// through a new loading screen at one tap; a thumbnail for content outside the collection first
// opens a ParentalGate over the screen, and only a grown-up's pass asks the host to open it.
//
// Calling order: create(), setCurrentGameNum(index), initButtons(true), addMainSprite(...),
// set `delegate`, hide the layer, add it to the game with z-order 1002, levelPassed(). At the
// end of each level: levelPassed() or levelFailed(), then show the layer.
//
// Drawing order, bottom to top: dimming, panel, thumbnails, the owner's main sprite, buttons.
class EndScreenLayer : public engine::Layer, public EndScreenDelegate, protected ScaleFactors {
  public:
    // Makes a new loading screen, which opens the game the host names.
    using LoadingScreenFactory = engine::Scene* (*)();
    // The loading screen sits above the screens: the application hands its factory in at
    // launch, before any end screen can show.
    static void setLoadingScreenFactory(LoadingScreenFactory factory);

    [[nodiscard]] static EndScreenLayer* create();
    ~EndScreenLayer() override;

    // Dimming and panel.
    bool init() override;

    // The running game's number minus 1, for the host's middle thumbnail; before initButtons.
    void setCurrentGameNum(int index);
    // The thumbnails and the buttons; `withNext` false makes only back and again.
    void initButtons(bool withNext);
    // The three thumbnails from the host's names, in a row along the panel's bottom edge. The
    // row is laid out for the middle picture; without one (no name, or a missing picture) it
    // is laid out for a side picture, so that left and right stay where they would be.
    void initContentItems();
    // One thumbnail from the picture "thumbs/<name>", or null when the host gave no name: that
    // thumbnail's place then stays empty and takes no touches.
    [[nodiscard]] engine::MenuItem* getMenuItem(const char* name, int tag);
    // Adds a sprite the owner has scaled and placed.
    void addMainSprite(engine::Sprite* sprite);
    // Adds a sprite from a picture file at `point`, unscaled.
    void addMainImageName(const char* fileName, engine::Vec2 point);
    // Adds the owner's picture of the hero after a lost level, scaled and placed like the main
    // sprite, which it stands in for while showCheeringHero(false) holds.
    void addDownheartedSprite(engine::Sprite* sprite);
    // Shows the main sprite, the hero cheering (a passed level, a finished round), or the
    // downhearted one in its place (a lost level), so that the outcome is seen without reading.
    void showCheeringHero(bool cheering);

    // Back, again and next from left to right, again centred. Needs initButtons(true).
    void levelPassed();
    // Back and again left and right of the centre; next hidden. Needs initButtons(true).
    void levelFailed();

    // Button handlers: each plays the button sound, then tells the delegate.
    void onBackSelect();
    void onAgainSelect();
    void onNextSelect();
    // Thumbnail handler: the middle one starts the host's game when it stands for one; any
    // other opens the parental gate, whose pass asks the delegate to release its pictures and
    // the host to open the content.
    void onContentSelect(engine::MenuItem* item);
    // The open parental gate, or null.
    [[nodiscard]] ParentalGate* parentalGate() const;
    // Hiding the screen closes an open gate with it.
    void setVisible(bool visible) override;

    // Receives the buttons; not owned.
    EndScreenDelegate* delegate = nullptr;

  private:
    EndScreenLayer() = default;
    // The window's factors, not the node's own scale.
    using ScaleFactors::scaleX;
    using ScaleFactors::scaleY;

    void leaveForOtherContent(int tag);
    [[nodiscard]] engine::MenuItem* makeButton(const char* normalFile, const char* pressedFile,
                                               void (EndScreenLayer::*handler)());

    // Children of the layer (the buttons through their menu); nextButton is null until
    // initButtons(true).
    engine::Sprite* panel = nullptr;
    engine::Sprite* mainSprite = nullptr;
    engine::Sprite* downheartedSprite = nullptr;
    engine::MenuItem* backButton = nullptr;
    engine::MenuItem* nextButton = nullptr;
    engine::MenuItem* againButton = nullptr;
    int gameIndex = 0;
};
