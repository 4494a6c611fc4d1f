// Monsters and friends stand on their floors at every window shape: the floors scale with the
// window's height while the pictures keep their proportions, and each picture is placed from
// its feet, with its danger area on the picture.
#include "games/platformer/GamePlatformer.h"
#include "games/platformer/actors/PlatMonster.h"
#include "harness/NodeQueries.h"
#include "platform/scene/Sprite.h"
#include "platformer_game/PlatformerTestSupport.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

using PlatformerStanding = PlatformerTest;

// What the design window shows of one actor: the floor under its feet and its danger area, in
// design units.
struct Standing {
    float floor;
    engine::Rect danger;
};

TEST_F(PlatformerStanding, MonstersAndFriendsStandOnTheirFloorsAtEveryWindowShape) {
    struct Size {
        int width;
        int height;
    };
    std::map<std::pair<int, int>, Standing> design;
    for (const Size size :
         {Size{1280, 800}, Size{2048, 1536}, Size{1024, 768}, Size{1920, 1080}, Size{1600, 800}}) {
        startPlatformer(size.width, size.height);
        leaveIntro();
        const float sy = size.height / 800.0f;
        const float smin = std::min(size.width / 1280.0f, sy);
        for (int level = 1; level <= 9; ++level) {
            SCOPED_TRACE(testing::Message()
                         << size.width << "x" << size.height << " level " << level);
            // Measured as the level is built, before a friend's pulse or a monster's step.
            layer().onLevelSelect(level);
            const GamePlatformer& g = layer();
            int actor = 0;
            const auto check = [&](engine::Node& node, engine::Rect danger) {
                const engine::Rect box = worldBox(node);
                const Standing seen{box.minY() / sy,
                                    {{danger.origin.x / smin, danger.origin.y / smin},
                                     {danger.size.width / smin, danger.size.height / smin}}};
                const auto [known, first] = design.try_emplace({level, actor}, seen);
                EXPECT_NEAR(seen.floor, known->second.floor, 0.05f) << "actor " << actor;
                EXPECT_NEAR(seen.danger.origin.x, known->second.danger.origin.x, 0.05f) << actor;
                EXPECT_NEAR(seen.danger.origin.y, known->second.danger.origin.y, 0.05f) << actor;
                EXPECT_NEAR(seen.danger.size.width, known->second.danger.size.width, 0.05f);
                EXPECT_NEAR(seen.danger.size.height, known->second.danger.size.height, 0.05f);
                ++actor;
            };
            for (platformer::PlatMonster* monster : *g.monsterList()) {
                check(*monster, monster->killingArea());
            }
            for (engine::Sprite* friendPicture : *g.friendList()) {
                check(*friendPicture, {});
            }
            game.frames(1);
        }
    }
}

} // namespace
