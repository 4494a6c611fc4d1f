// Monsters of the platformer: when they are dangerous, where, and what a kill does.
#include "games/platformer/GamePlatformer.h"
#include "games/platformer/actors/PlatDuck.h"
#include "games/platformer/actors/PlatFeed.h"
#include "games/platformer/actors/PlatMonster.h"
#include "platform/scene/Sprite.h"
#include "platformer_game/PlatformerTestSupport.h"

#include <string>

namespace {

using platformer::PlatMonster;
using PlatformerDanger = PlatformerTest;

PlatMonster* monsterOf(const GamePlatformer& g, const std::string& family, int nth = 0) {
    for (PlatMonster* m : *g.monsterList()) {
        if (m->getBasename() == family && nth-- == 0) {
            return m;
        }
    }
    return nullptr;
}

// Stands the lead duck with its feet `below` points under the monster's top-left corner and
// `across` points to the right of it; the followers stay at the start.
void standOn(GamePlatformer& g, const PlatMonster& m, float across, float below) {
    g.duck(0)->setPosition(m.position().x + across, m.position().y - below);
}

TEST_F(PlatformerDanger, TheOrangeDinoIsHarmlessWhileStillAndDeadlyOnceItAnimates) {
    startPlatformer();
    startLevel(1);
    GamePlatformer& g = layer();
    PlatMonster* dino = monsterOf(g, "27_orange_dino_anim");
    ASSERT_NE(dino, nullptr);
    const float height = dino->boundingBox().size.height;
    // Its idle time is 6 s: until then the duck on its body is safe.
    for (int frame = 0; frame < 300; ++frame) {
        standOn(g, *dino, 40, height - 2);
        game.frames(1);
        ASSERT_FALSE(dino->getAnimating());
        ASSERT_FALSE(g.isKilling()) << "frame " << frame;
    }
    (void)takeEffects();
    ASSERT_TRUE(runUntil(
        [&] {
            standOn(g, *dino, 40, height - 2);
            return g.isKilling();
        },
        1.5));
    EXPECT_TRUE(dino->getAnimating());
    bool monsterSound = false;
    for (const std::string& effect : takeEffects()) {
        monsterSound |= effect.starts_with("platformers/sounds/Monster");
    }
    EXPECT_TRUE(monsterSound);
}

TEST_F(PlatformerDanger, TheSittingDinosDangerMovesOutWhileItAnimates) {
    startPlatformer(2560, 1600);
    startLevel(7);
    GamePlatformer& g = layer();
    PlatMonster* dino = monsterOf(g, "24_sitting_dino_anim");
    ASSERT_NE(dino, nullptr);
    EXPECT_EQ(dino->killingArea(), (engine::Rect{{0, -90}, {90, 150}}));
    dino->startAnim();
    EXPECT_EQ(dino->killingArea(), (engine::Rect{{150, -40}, {290, 180}}));
    game.seconds(2.5);
    EXPECT_FALSE(dino->getAnimating());
    EXPECT_EQ(dino->killingArea(), (engine::Rect{{0, -90}, {90, 150}}));

    // A duck in the reach of the lunge lives while the dino sits and is caught when it lunges.
    for (int frame = 0; frame < 30; ++frame) {
        standOn(g, *dino, 220, 130);
        game.frames(1);
        ASSERT_FALSE(g.isKilling());
    }
    dino->startAnim();
    standOn(g, *dino, 220, 130);
    game.frames(1);
    EXPECT_TRUE(g.isKilling());
}

TEST_F(PlatformerDanger, FrameAreasGrowWithTheWindowAsTheMonstersDo) {
    startPlatformer(2560, 1600);
    startLevel(8);
    GamePlatformer& g = layer();
    PlatMonster* crocodile = monsterOf(g, "28_crokodile_anim");
    ASSERT_NE(crocodile, nullptr);
    // Placed with the network's left margin scaled as the network is, on its floor.
    EXPECT_FLOAT_EQ(crocodile->position().x, 2 * (396 + 110));
    EXPECT_FLOAT_EQ(crocodile->position().y, 2 * 626);
    const engine::Rect area = crocodile->killingArea();
    const engine::Rect box = crocodile->boundingBox();
    EXPECT_FLOAT_EQ(area.size.width, box.size.width);
    EXPECT_FLOAT_EQ(area.size.height, box.size.height);
    // Feet on the floor it lies on, in the right half of its drawn body: caught.
    standOn(g, *crocodile, box.size.width * 0.75f, box.size.height - 4);
    game.frames(1);
    EXPECT_TRUE(g.isKilling());
}

TEST_F(PlatformerDanger, NobodyIsKilledDuringATubeRideOrWhileOneIsPending) {
    startPlatformer();
    startLevel(5);
    GamePlatformer& g = layer();
    PlatMonster* violet = monsterOf(g, "new_violet");
    ASSERT_NE(violet, nullptr);

    g.willPipe();
    for (int frame = 0; frame < 10; ++frame) {
        standOn(g, *violet, 60, 120);
        game.frames(1);
        ASSERT_FALSE(g.isKilling());
    }
    // A touch is ignored too while the ducks are about to ride.
    touch(mapPoint(600, 261));
    EXPECT_FALSE(g.navigator().moving);

    for (int i = 0; i < 3; ++i) {
        g.duck(i)->goStatic();
    }
    g.duck(2)->goPipeDown();
    ASSERT_TRUE(g.anyPiping());
    standOn(g, *violet, 60, 120);
    game.frames(1);
    EXPECT_FALSE(g.isKilling());

    // Standing ends the ride.
    g.duck(2)->setFase(platformer::PHASE_STANDING);
    g.duck(2)->setPosition(150, 526);
    standOn(g, *violet, 60, 120);
    game.frames(1);
    EXPECT_TRUE(g.isKilling());
}

TEST_F(PlatformerDanger, AfterAKillTheDucksStandAtTheStartWithEverythingElseKept) {
    startPlatformer();
    startLevel(1);
    GamePlatformer& g = layer();
    // One friend found and one coin taken before the ducks are caught.
    engine::Sprite* first = g.getNextTarget();
    g.duck(0)->setPosition(first->position().x, first->boundingBox().minY() + 2);
    g.checkMission();
    ASSERT_EQ(g.getMissionIndex(), 1);
    engine::Sprite* coin = g.coinList()->at(0);
    g.duck(0)->setPosition(coin->position().x - 25, coin->position().y - 40);
    g.checkCoins();
    ASSERT_EQ(g.getCoinsTaken(), 1);
    game.seconds(1.1);
    ASSERT_TRUE(g.getNextTarget()->isVisible());

    touch(mapPoint(700, 261));
    game.frames(5);
    ASSERT_TRUE(g.navigator().moving);
    PlatMonster* violet = monsterOf(g, "new_violet");
    standOn(g, *violet, 60, 120);
    game.frames(1);
    ASSERT_TRUE(g.isKilling());
    EXPECT_FALSE(g.navigator().moving);
    // Touches wait until the ducks are back.
    touch(mapPoint(400, 261));
    EXPECT_FALSE(g.navigator().moving);
    // Blinking 1 s, rising 0.3 s and falling 1 s.
    game.seconds(1.2);
    EXPECT_LT(duckAt(0).y, 526);
    ASSERT_TRUE(runUntil([&] { return !g.isKilling(); }, 1.5));

    EXPECT_NEAR(duckAt(0).x, 150 + 37 * 2.6f, 0.01f);
    EXPECT_NEAR(duckAt(1).x, 150 + 18 * 2.6f, 0.01f);
    EXPECT_NEAR(duckAt(2).x, 150, 0.01f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(duckAt(i).y, 526) << i;
        EXPECT_FLOAT_EQ(duck(i).rotation(), 0) << i;
        EXPECT_TRUE(duck(i).isVisible()) << i;
    }
    EXPECT_EQ(g.getMissionIndex(), 1);
    EXPECT_TRUE(g.getNextTarget()->isVisible());
    EXPECT_EQ(g.missionIcon(0)->frameName(), "ic_01_C.png");
    EXPECT_EQ(g.missionIcon(1)->frameName(), "ic_02_B.png");
    EXPECT_EQ(g.getCoinsTaken(), 1);
    EXPECT_EQ(coin->opacity(), 249);
    EXPECT_EQ(game.findByText("1").size(), 1u);
    // And play goes on.
    EXPECT_TRUE(walkTo(400, 261, 5));
    EXPECT_GT(duckAt(0).x, 300);
}

TEST_F(PlatformerDanger, PatrolsGoBackAndForthBetweenTheirEnds) {
    startPlatformer();
    startLevel(1);
    PlatMonster* violet = monsterOf(layer(), "new_violet");
    const float start = violet->position().x;
    ASSERT_TRUE(runUntil([&] { return violet->getAnimating(); }, 1.2));
    EXPECT_GT(violet->getVelocity(), 0);
    ASSERT_TRUE(runUntil([&] { return !violet->getAnimating(); }, 3));
    const float far = violet->position().x;
    EXPECT_GT(far, start + 200);
    EXPECT_LE(far, 803);
    ASSERT_TRUE(runUntil([&] { return violet->getAnimating(); }, 1.2));
    EXPECT_LT(violet->getVelocity(), 0);
    ASSERT_TRUE(runUntil([&] { return !violet->getAnimating(); }, 3));
    EXPECT_LT(violet->position().x, far - 200);
    EXPECT_GE(violet->position().x, start);
}

} // namespace
