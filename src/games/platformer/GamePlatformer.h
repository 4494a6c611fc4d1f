#pragma once

#include "games/platformer/PlatNavigator.h"
#include "games/platformer/PlatWalkListener.h"
#include "games/platformer/actors/PlatDelegate.h"
#include "platform/base/Array.h"
#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/scene/Touch.h"
#include "screens/GameLayerOf.h"

#include <array>
#include <deque>

namespace engine {
class Label;
class Scene;
class Sprite;
} // namespace engine

namespace platformer {
class PlatDuck;
class PlatFeed;
class PlatMonster;
class PlatState;
} // namespace platformer

// The platformer. A train of three ducks walks over a network of floors, pipes, slopes and
// tubes: the player touches the screen, the lead (blue) duck walks the shortest road to the
// line nearest to the touch, and the green and red ducks replay its trail 19 and 38 steps
// behind. Each level hides four friends, found one after the other; only the friend looked for
// is shown, pulsing, and the fourth passes the level. Monsters idle and patrol; one that touches
// a duck makes all three blink, tumble and fall, after which they stand at the start again with
// everything else kept. Coins picked up by the lead duck are counted in the status bar. A level
// cannot be lost.
//
// Levels 1 to 3 play on world 1, 4 to 6 on world 2 and 7 to 9 on world 3 (worlds 2 and 3 have
// tubes on the left that take the ducks between the floors at map heights 373 and 591).
//
// While a duck rides a tube or is about to, touches are ignored and nobody can be killed, pick
// up a coin or find a friend. While the ducks are being killed, or after the level has ended
// or been left, tick does nothing.
class GamePlatformer : public GameLayerOf<GamePlatformer>,
                       public platformer::PlatDelegate,
                       public platformer::PlatWalkListener {
  public:
    // Also measures the window here, where the platformer reads its scale factors.
    bool init() override;
    void onExitTransitionStarted() override;
    void onExit() override;
    void onBackKey() override;

    // --- skeleton departures ----------------------------------------------------------------
    void onStartGameSelected() override;
    void onLevelSelect(int level) override;
    void onScreenNextSelect() override;
    void onScreenAgainSelect() override;
    // Play ends; progress is stored through the skeleton (never after level 9) and the end
    // screen shows over the level, which stays visible beneath it.
    void levelPassed() override;

    // --- building a level ---------------------------------------------------------------------
    // Empties playLayer and builds level `level`: world and coin count, background, ducks,
    // coins, friends, monsters and the status bar.
    void initLevels();
    // A new empty trail and the level's background.
    void addCommon();
    // The three ducks, lead duck first.
    void addCommonAfter();
    void addCoins();
    void addFriends();
    void addMonsters();
    // The friend icons, the coin picture and the coin counter.
    void addFeeds();

    // --- play -------------------------------------------------------------------------------
    // Start of play: no coins taken, mission at its first friend, ducks at the start.
    void reset();
    // goStartPos(), then the ducks no longer blink at the start and killing is over.
    void resetDucks();
    // Lines the ducks up on the top floor at the left, the lead duck in front, over a trail
    // pre-filled with the 39 states of that row.
    void goStartPos();
    // Every frame: monsters, the walking step with the followers, the depths and the checks.
    void tick(float dt);
    // A walking phase (0 to 3) goes to the lead duck, standing (-1) to all three.
    void setFase(int phase);
    // Ducks lower on screen are drawn in front: lowest 502, middle 501, highest 500.
    void updateDepths() override;
    [[nodiscard]] platformer::PlatDuck* getDuckMinY() const;
    [[nodiscard]] platformer::PlatDuck* getDuckMaxY() const;
    // The first duck that is neither the lowest nor the highest, or null.
    [[nodiscard]] platformer::PlatDuck* getDuckMiddleY() const;

    // Only the start of a touch counts; see the class comment for when it is ignored.
    void onTouchesBegan(const engine::TouchSet& touches) override;
    void onTouchesEnded(const engine::TouchSet& touches) override;
    void onTouchesCancelled(const engine::TouchSet& touches) override;

    // --- tubes --------------------------------------------------------------------------------
    // A duck is entering a tube: unless one already is, all three are marked as about to ride.
    void willPipe() override;
    [[nodiscard]] bool anyPiping() const;
    [[nodiscard]] bool anyWillBePiping() const;
    // The lead duck has walked its 50 steps out of a tube: the walk ends, everyone stands.
    void cancelTarget() override;

    // --- monsters, coins and the kill sequence ------------------------------------------------
    void checkKilling();
    void checkCoins() override;
    void killThemAll();
    void killingFase1();
    void endKillingFase1();
    // A killed duck has finished falling; after the third the ducks stand at the start again.
    void killingFase2() override;

    // --- missions -------------------------------------------------------------------------------
    // Shows the mission step of missionIndex: icons, the friend just found blinking out and the
    // next one pulsing; after the fourth friend the level is passed.
    void updateGameFase();
    void checkMission() override;
    void hideAfterBlink();
    void activateMissionTarget();
    void endGame();

    // --- what a test or a bot looks at
    // ------------------------------------------------------------
    [[nodiscard]] const platformer::PlatNavigator& navigator() const { return nav; }
    [[nodiscard]] platformer::PlatDuck* duck(int index) const;
    [[nodiscard]] const engine::Array<platformer::PlatMonster>* monsterList() const {
        return monsters.get();
    }
    [[nodiscard]] const engine::Array<engine::Sprite>* coinList() const { return coins.get(); }
    [[nodiscard]] const engine::Array<engine::Sprite>* friendList() const { return friends.get(); }
    [[nodiscard]] const std::deque<engine::Ref<platformer::PlatState>>& trailStates() const {
        return trail;
    }
    [[nodiscard]] platformer::PlatFeed* missionIcon(int index) const {
        return missionIcons.at(index);
    }
    [[nodiscard]] int getLevel() const { return level; }
    [[nodiscard]] int getWorld() const { return nav.world(); }
    [[nodiscard]] int getCoinCount() const { return coinCount; }
    [[nodiscard]] int getCoinsTaken() const { return coinsTaken; }
    [[nodiscard]] int getMissionIndex() const { return missionIndex; }
    [[nodiscard]] bool isKilling() const { return killing; }
    [[nodiscard]] bool isGameOver() const { return gameOver; }
    [[nodiscard]] bool isTouchDown() const { return touchDown; }
    [[nodiscard]] engine::Sprite* getNextTarget() const { return nextTarget; }

  protected:
    // The scene's backdrop.
    void buildScenery() override;
    // initLevels() is done by onLevelSelect before the music starts; this starts play.
    void buildLevel() override;
    // Leaving play by the back key or the corner back button: tick goes idle.
    void cancelPendingLevelEnd() override;

  private:
    friend class GameLayerOf<GamePlatformer>;
    GamePlatformer();

    // Stops the timers and the actors, forgets the level's backdrop and ends play.
    void forgetLevelNodes() override;
    // Stops every action of the monsters, the ducks and the friends.
    void stopActors();
    // The ducks as the road walk sees them, lead duck first.
    [[nodiscard]] std::array<platformer::PlatWalker*, 3> walkers() const;
    // PlatWalkListener: records the lead duck's state and replays the trail on the followers.
    void moveFollowers(bool footstepDue) override;
    void replayState(platformer::PlatDuck& follower, const platformer::PlatState& state,
                     bool footstepDue);
    // A map point of the network in layer coordinates.
    [[nodiscard]] engine::Vec2 mapToLayer(float x, float y) const;
    // A monster table point in layer coordinates, by the placement form of the level.
    [[nodiscard]] engine::Vec2 monsterPoint(float a, float b) const;
    // Whether duck `d` touches monster `m` now.
    [[nodiscard]] bool touches(const platformer::PlatDuck& d, platformer::PlatMonster& m) const;
    void showCoinCount();

    // The road walk over the level's network: world, targetPoint, roads, the road walked.
    platformer::PlatNavigator nav;
    int builtLevel = 0;
    int coinCount = 0;
    int coinsTaken = 0;
    engine::Ref<engine::Array<platformer::PlatMonster>> monsters;
    engine::Ref<engine::Array<engine::Sprite>> friends;
    engine::Ref<engine::Array<engine::Sprite>> coins;
    // The lead duck's latest states, oldest first; at most maxSteps (39) of them.
    std::deque<engine::Ref<platformer::PlatState>> trail;
    engine::Ref<engine::Array<platformer::PlatDuck>> ducks;
    int missionIndex = 0;
    int killedDucks = 0;
    bool killing = false;
    bool blinkAtStart = true;
    bool gameOver = true;
    bool touchDown = false;
    // Children of playLayer (not owned).
    engine::Label* coinLabel = nullptr;
    std::array<platformer::PlatFeed*, 4> missionIcons{};
    engine::Sprite* thirdTarget = nullptr;
    engine::Sprite* firstTarget = nullptr;
    engine::Sprite* secondTarget = nullptr;
    engine::Sprite* fourthTarget = nullptr;
    engine::Sprite* foundTarget = nullptr;
    engine::Sprite* nextTarget = nullptr;
    // The current level's background, a child of the game layer (not owned).
    engine::Sprite* levelBackground = nullptr;
    unsigned introSoundId = 0;
};

extern template class GameLayerOf<GamePlatformer>;
