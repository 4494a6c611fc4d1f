#pragma once

#include "games/dots/DotTables.h"
#include "platform/base/Array.h"
#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/scene/Touch.h"
#include "screens/GameLayerOf.h"

#include <vector>

namespace engine {
class Label;
class Renderer;
class Scene;
class Sprite;
} // namespace engine

// The dot-to-dot game. Each of the twelve drawings has fifteen dots lettered a to o; the
// alphabet A to O runs along the bottom. The player touches the dots in alphabetical order:
// a correct touch joins the dot to the previous one with a black line and bursts a star over
// its letter, a wrong touch plays a warning, shakes the touched dot and makes the awaited dot
// pulse and blink afresh. After
// the fifteenth dot the finished picture replaces the outline and, five seconds later, the end
// screen shows. A level cannot be lost. Under water, twelve scenery actors swim and float for
// the life of the scene, on every screen.
//
// Look of dot i and bottom letter i, from nextDot:
//   joined  (i < nextDot):  frame "dot3.png" at opacity 0, letter light blue, letter picture gone
//   awaited (i = nextDot):  frame "dot2.png" blinking, letter white under the letter marker
//   pending (i > nextDot):  frame "dot1.png", letter dark blue
class GameDots : public GameLayerOf<GameDots> {
  public:
    // A straight line of the draw pass, in window coordinates.
    struct Line {
        engine::Vec2 from;
        engine::Vec2 to;
    };

    // Writes "GameDots::scene" and wraps a new game layer in a scene.
    [[nodiscard]] static engine::Scene* scene();

    // --- building a level -----------------------------------------------------------------
    // Empties playLayer and builds the dots, letter pictures, outline picture and star burst
    // of level `level`.
    void createLevel();
    // Builds the letter marker and the alphabet along the bottom (each letter over its shadow).
    void initBottomLetters();

    // --- play -----------------------------------------------------------------------------
    // Starts the level's play: awaits dot 0, and touches are taken again.
    void reset();
    // Brings dots, bottom letters, marker and star burst up to date with nextDot.
    void showNextDot();
    // Fades `dot` in and out forever (1 s each way), in place of any blink already running.
    void blinkDot(engine::Sprite* dot);
    // Dot `index` swells by 40 % about its centre and back in 0.3 s (the awaited dot after a
    // wrong touch), in place of a pulse or shake already running.
    void pulseDot(int index);
    // Dot `index` swings sideways four times in 0.2 s and stops where it rests (the dot of a
    // wrong touch), in place of a pulse or shake already running.
    void shakeDot(int index);
    // A correct touch: joins the awaited dot; the fifteenth shows the finished picture and
    // ends the level five seconds later.
    void goOk();
    // A wrong touch on dot `touchedDot`: warning sound, the touched dot shakes, the awaited
    // one pulses and blinks afresh.
    void goWrong(int touchedDot);
    // Bursts the star with its top-left corner at `topLeft`, then hides it.
    void showExplosion(engine::Vec2 topLeft);
    void endExplosion();

    // Only the first touch of a gesture counts; it hits the first visible dot in index order
    // whose box where it rests, grown by 20 pixels left and below and 60 right and above,
    // contains it.
    void onTouchesBegan(const engine::TouchSet& touches) override;
    void onTouchesEnded(const engine::TouchSet& touches) override;
    // A cancelled gesture frees the touch lock just as a lifted finger does, or no later touch
    // would be taken until the next level.
    void onTouchesCancelled(const engine::TouchSet& touches) override;

    // Draws the joined lines over playLayer and the scenery, under the screens. The lines stay
    // until the drawing is complete or the next level starts, also under the level-selection
    // screen after the back key.
    void draw(engine::Renderer& renderer) override;
    // What the draw pass draws now: from the centre of each joined dot to the next joined one.
    [[nodiscard]] std::vector<Line> joinedLines() const;

    // --- scenery --------------------------------------------------------------------------
    // Adds the twelve scenery actors to the game layer and starts their animations.
    void addForeverAnims();
    // Bobs `sprite` 23 design pixels above and below its height, at a pace drawn once.
    void makeFloating(engine::Sprite* sprite);
    // The right-to-left shark, aiming 50 pixels below its partner's current height.
    void animateShark1();
    void endShark1();
    // The left-to-right shark.
    void animateShark2();
    void endShark2();
    // The mouse bobs like a fish and plays its frame animation at the top of each bob.
    void animateMouse();

  protected:
    // The backdrop, the plants over it and the scenery actors.
    void buildScenery() override;
    // createLevel(), initBottomLetters(), reset().
    void buildLevel() override;
    // Cancels the level end scheduled after the fifteenth dot.
    void cancelPendingLevelEnd() override;

  private:
    // The key of the level end scheduled after the fifteenth dot.
    static constexpr const char* LEVEL_END_TIMER = "levelPassed";

    friend class GameLayerOf<GameDots>;
    GameDots();

    // Where a picture-space point of the dot tables lies in the window.
    [[nodiscard]] engine::Vec2 placeOnWindow(::dots::TablePoint point) const;
    // The drawing's frame name for the current level, in a zeroed buffer: levels 1 to 9 use
    // `singleDigitPattern` ("tegning_0%da.png"), later levels `twoDigitPattern`.
    void drawingFrameName(char (&name)[128], const char* singleDigitPattern,
                          const char* twoDigitPattern) const;
    // The centre of dot i on the window, where it rests.
    [[nodiscard]] engine::Vec2 dotCentre(int index) const;
    // Dot i's top-left corner and box where it rests, whatever pulse or shake runs on it.
    [[nodiscard]] engine::Vec2 dotRestCorner(int index) const;
    [[nodiscard]] engine::Rect dotRestBox(int index) const;
    // Stops a pulse or shake of dot i and puts it back where it rests at its size.
    void settleDot(int index);

    // The level's dots, letter pictures and bottom letters, index 0 to 14 in touch order.
    // Retained beside playLayer, which owns them as children.
    engine::Ref<engine::Array<engine::Sprite>> dots;
    engine::Ref<engine::Array<engine::Sprite>> dotLabels;
    engine::Ref<engine::Array<engine::Label>> bottomLetters;
    // Children of playLayer (not owned).
    engine::Sprite* drawing = nullptr;
    engine::Sprite* explosion = nullptr;
    engine::Sprite* letterMarker = nullptr;
    // Scenery actors, children of the game layer (not owned).
    engine::Sprite* shark1 = nullptr;
    engine::Sprite* shark2 = nullptr;
    engine::Sprite* mouse = nullptr;
    // Index of the dot to touch next; DOTS_PER_DRAWING once the drawing is complete.
    int nextDot = 0;
    // A finger is down; further touches wait until it is lifted or cancelled.
    bool touchLocked = false;
};

extern template class GameLayerOf<GameDots>;
