// A player who passes all nine levels by touch alone. Like a child who sees the paths in the
// picture, it plans its way to the friend it looks for over the network's roads, keeps clear of
// the tall bird and the crocodile that never stop being dangerous, and touches the road's lines
// one after the other. Patrolling monsters and the dinos catch it now and then: it waits until
// the ducks stand at the start again and plans afresh.
#include "games/platformer/GamePlatformer.h"
#include "games/platformer/PlatPlacements.h"
#include "games/platformer/PlatRoadSearch.h"
#include "games/platformer/actors/PlatDuck.h"
#include "games/platformer/actors/PlatMonster.h"
#include "harness/NodeQueries.h"
#include "platform/scene/Sprite.h"
#include "platformer_game/PlatformerTestSupport.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>

namespace {

using platformer::PlatMonster;
using platformer::PlatPoint;
using platformer::PlatRoad;
using platformer::PlatRoadSearch;

class PlatformerBot : public PlatformerTest {
  protected:
    // How careful a plan is: a road that keeps clear of every monster first, then of all but
    // the dinos that are harmless part of the time, then of the monsters that never move.
    enum class Care { AllMonsters, AlwaysDangerous, Stationary, None };

    // Where the lead duck's feet must not be because of monster `index` of the level: its
    // danger area widened by the duck's reach, over the whole stretch that it patrols.
    [[nodiscard]] engine::Rect dangerZone(int index, Care care) const {
        const PlatMonster* m = layer().monsterList()->at(static_cast<std::size_t>(index));
        const std::string family = m->getBasename();
        const bool stationary = family == "26_bird_anim" || family == "28_crokodile_anim";
        const bool sometimes = family == "27_orange_dino_anim" || family == "24_sitting_dino_anim";
        if ((care == Care::Stationary && !stationary) ||
            (care == Care::AlwaysDangerous && sometimes) || care == Care::None) {
            return {};
        }
        const engine::Rect box = m->boundingBox();
        // The patrol's ends, from the level's table (the bot plays on the design screen).
        const auto placed = platformer::platMonsters(layer().getLevel())[index];
        const float margin = layer().getLevel() == 1 ? 0 : 110;
        const float left = std::min(box.minX(), placed.a + margin);
        const float right = std::max(
            box.maxX(), placed.endA == -1 ? box.maxX() : placed.endA + margin + box.size.width);
        constexpr float reach = 24;
        return {{left - reach, box.minY() - 45}, {right - left + 2 * reach, box.size.height + 45}};
    }

    [[nodiscard]] bool endangered(PlatPoint at, Care care) const {
        for (int i = 0; i < static_cast<int>(layer().monsterList()->size()); ++i) {
            if (dangerZone(i, care).contains({at.x, at.y})) {
                return true;
            }
        }
        return false;
    }

    // Whether walking the whole of `line` passes a monster the plan keeps clear of.
    [[nodiscard]] bool lineIsBlocked(const PlatRoadSearch& network, int line, Care care) const {
        const PlatPoint a = network.lineStart(line);
        const PlatPoint b = network.lineEnd(line);
        const int samples = std::max(2, static_cast<int>(network.lineLength(line) / 4));
        for (int i = 0; i <= samples; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(samples);
            if (endangered({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}, care)) {
                return true;
            }
        }
        return false;
    }

    // Whether the straight walk from `from` to `to` passes the zone of monster `index`.
    [[nodiscard]] bool crosses(int index, PlatPoint from, PlatPoint to) const {
        const engine::Rect zone = dangerZone(index, Care::AllMonsters);
        const float length = platformer::distanceBetween(from, to);
        const int samples = std::max(2, static_cast<int>(length / 4));
        for (int i = 0; i <= samples; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(samples);
            if (zone.contains({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t})) {
                return true;
            }
        }
        return false;
    }

    // Before walking from `from` to `to`, waits as a watching player does until every monster
    // whose patrol or reach lies across the way has just finished a run: it then idles for a
    // while, and a patrol must have stopped well away from the way.
    void waitForClearWay(PlatPoint from, PlatPoint to) {
        const auto list = monsters();
        std::vector<int> across;
        for (int i = 0; i < static_cast<int>(list.size()); ++i) {
            const std::string family = list[i]->getBasename();
            if (family != "26_bird_anim" && family != "28_crokodile_anim" && crosses(i, from, to)) {
                across.push_back(i);
            }
        }
        // Waiting where a monster may come by would only get the ducks caught: then they go on.
        for (int d = 0; d < 3; ++d) {
            if (endangered({duck(d).getX(), duck(d).getY()}, Care::AllMonsters)) {
                return;
            }
        }
        if (across.empty()) {
            return;
        }
        const float wayLeft = std::min(from.x, to.x);
        const float wayRight = std::max(from.x, to.x);
        // Seconds since each monster's run ended; large while it runs.
        std::vector<double> idleFor(list.size(), 1000);
        std::vector<bool> seenRunning(list.size(), false);
        runUntil(
            [&] {
                bool clear = true;
                for (int i : across) {
                    PlatMonster* m = list[i];
                    if (m->getAnimating()) {
                        seenRunning[i] = true;
                        idleFor[i] = 0;
                        clear = false;
                        continue;
                    }
                    idleFor[i] += GameHarness::kFrameStep;
                    const std::string family = m->getBasename();
                    const bool patrols = family == "new_violet" || family == "new_blue";
                    const engine::Rect box = m->boundingBox();
                    const float centre = box.minX() + box.size.width / 2;
                    const float gap = std::max({wayLeft - centre, centre - wayRight, 0.0f});
                    const bool fresh = seenRunning[i] && idleFor[i] < (patrols ? 0.3 : 2.0);
                    clear = clear && fresh && (!patrols || gap > 200);
                }
                return clear || layer().isKilling();
            },
            25);
    }

    // How many points of `line`, 4 points apart, lie where some monster comes by.
    [[nodiscard]] int exposure(const PlatRoadSearch& network, int line) const {
        const PlatPoint a = network.lineStart(line);
        const PlatPoint b = network.lineEnd(line);
        const int samples = std::max(2, static_cast<int>(network.lineLength(line) / 4));
        int exposed = 0;
        for (int i = 0; i <= samples; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(samples);
            exposed +=
                endangered({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}, Care::AllMonsters);
        }
        return exposed;
    }

    // The tube pipe on the left of worlds 2 and 3 is never walked: the tube takes the ducks.
    [[nodiscard]] static bool isTubePipe(const PlatRoadSearch& network, int line) {
        return network.world() > 1 && network.inPi(line) &&
               std::fabs(network.lineStart(line).x - network.toLayer(56, 0).x) < 1;
    }

    // A point on `line` a little inside it from the end where it meets `next`.
    [[nodiscard]] static PlatPoint pointBefore(const PlatRoadSearch& network, int line, int next) {
        const PlatPoint a = network.lineStart(line);
        const PlatPoint b = network.lineEnd(line);
        const PlatPoint c = network.lineStart(next);
        const PlatPoint d = network.lineEnd(next);
        const float toA =
            std::min(platformer::distanceBetween(a, c), platformer::distanceBetween(a, d));
        const float toB =
            std::min(platformer::distanceBetween(b, c), platformer::distanceBetween(b, d));
        const PlatPoint junction = toA < toB ? a : b;
        const PlatPoint other = toA < toB ? b : a;
        const float length = platformer::distanceBetween(a, b);
        const float inside = std::min(12.0f, length / 2);
        return {junction.x + (other.x - junction.x) * inside / length,
                junction.y + (other.y - junction.y) * inside / length};
    }

    // The friend looked for, where a duck's feet meet it: the middle of its lower edge.
    [[nodiscard]] std::optional<PlatPoint> goal() const {
        engine::Sprite* target = layer().getNextTarget();
        if (target == nullptr || !target->isVisible()) {
            return std::nullopt;
        }
        const engine::Rect box = target->boundingBox();
        return PlatPoint{box.minX() + box.size.width / 2, box.minY() + 4};
    }

    // Nothing to wait for: no walk, no tube ride, no kill.
    [[nodiscard]] bool settled() const {
        const GamePlatformer& g = layer();
        return !g.navigator().moving && !g.anyWillBePiping() && !g.anyPiping() && !g.isKilling();
    }

    void waitUntilSettled(int missionBefore) {
        runUntil(
            [&] {
                return layer().isGameOver() || layer().getMissionIndex() != missionBefore ||
                       layer().isKilling() || settled();
            },
            30);
    }

    // The lines to touch one after the other to reach `to` from the lead duck's line.
    [[nodiscard]] PlatRoad plan(PlatRoadSearch& network, PlatPoint to) const {
        const platformer::PlatDuck& lead = duck(0);
        const int stand = network.getStandLine(lead.getX(), lead.getY());
        const int target = network.getStandLine(to.x, to.y);
        if (stand == target || stand == -1) {
            return {target};
        }
        network.findRoadsBetween(stand, target);
        std::vector<PlatRoad> roads = network.roads;
        std::stable_sort(roads.begin(), roads.end(), [&](const PlatRoad& a, const PlatRoad& b) {
            return network.roadLength(a) < network.roadLength(b);
        });
        // The lines between the duck's and the friend's are the ones to choose: never past the
        // bird or the crocodile, and otherwise as little as possible where monsters come by.
        // The tube's pipe stands for a ride in the tube beside it.
        const PlatRoad* chosen = nullptr;
        float best = 0;
        for (const PlatRoad& road : roads) {
            if (isTubePipe(network, road.back())) {
                continue;
            }
            float cost = network.roadLength(road);
            bool usable = true;
            for (auto line = road.begin() + 1; line != road.end() - 1 && usable; ++line) {
                if (isTubePipe(network, *line)) {
                    continue;
                }
                usable = !lineIsBlocked(network, *line, Care::Stationary);
                cost += 20 * exposure(network, *line);
            }
            if (usable && (chosen == nullptr || cost < best)) {
                chosen = &road;
                best = cost;
            }
        }
        if (chosen == nullptr) {
            ADD_FAILURE() << "no safe road from line " << stand << " to line " << target;
            return {target};
        }
        return PlatRoad(chosen->begin() + 1, chosen->end());
    }

    // Walks to the friend looked for; false when the walk was cut short (a kill, a tube).
    bool goToFriend() {
        const std::optional<PlatPoint> to = goal();
        if (!to) {
            // The friend just found is still blinking out.
            game.seconds(0.1);
            return false;
        }
        PlatRoadSearch network(layer().getWorld(), layer().navigator().sx(),
                               layer().navigator().sy());
        const PlatRoad lines = plan(network, *to);
        // Caught on the way before: like a player who watches the patrols, set off a little
        // later each time, so that the monsters are somewhere else when the ducks pass.
        game.seconds(0.35 * (failures % 9));
        const int mission = layer().getMissionIndex();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const bool last = i + 1 == lines.size();
            PlatPoint point = *to;
            if (last) {
                const PlatPoint a = network.lineStart(lines[i]);
                const PlatPoint b = network.lineEnd(lines[i]);
                const PlatPoint foot =
                    platformer::PlatNetwork::countClosestPoint(a.x, a.y, b.x, b.y, to->x, to->y);
                point = foot == platformer::NO_POINT ? *to : foot;
            } else {
                point = pointBefore(network, lines[i], lines[i + 1]);
            }
            // Walking to the left end of the floor takes the ducks into the tube; the plan goes
            // on from wherever the ride lets them out.
            const bool intoTube = !last && isTubePipe(network, lines[i + 1]);
            waitForClearWay({duck(0).getX(), duck(0).getY()}, point);
            game.tap({point.x, point.y});
            waitUntilSettled(mission);
            if (layer().isKilling() || layer().getMissionIndex() != mission ||
                layer().isGameOver() || intoTube) {
                break;
            }
        }
        if (layer().isKilling()) {
            ++kills;
            ++failures;
            runUntil([this] { return !layer().isKilling(); }, 5);
        }
        const bool found = layer().getMissionIndex() != mission;
        if (found) {
            failures = 0;
        }
        return found;
    }

    void passLevel(int level) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_EQ(layer().getLevel(), level);
        // Each try is a walk, a kill or a short wait; a level takes a few dozen.
        const int maxTries = 300;
        for (int tries = 0; tries < maxTries && !endScreenShown(); ++tries) {
            if (!goToFriend()) {
                waitUntilSettled(layer().getMissionIndex());
            }
        }
        ASSERT_TRUE(runUntil([this] { return endScreenShown(); }, 2)) << "level not passed";
    }

    int kills = 0;
    // Kills since the last friend was found.
    int failures = 0;
};

TEST_F(PlatformerBot, PassesAllNineLevelsThroughTouchesAlone) {
    startPlatformer();
    openLevelSelection();
    tapButton("platformers/game_levels/platform_level_1_selected-ipad.png");
    game.seconds(1.5);
    for (int level = 1; level <= 9; ++level) {
        passLevel(level);
        if (HasFatalFailure()) {
            return;
        }
        if (level < 9) {
            EXPECT_EQ(game.storedInt("Platformer_level"), level + 1);
            tapButton("buttons/endscreen_next_normal.png");
        }
    }
    EXPECT_EQ(game.storedInt("Platformer_level"), 9);
    EXPECT_GE(kills, 1) << "the bot was never caught, so recovery went untested";
    EXPECT_EQ(missingAssetWarnings(), std::vector<std::string>{});
}

// A portrait window gets the game in a 4:3 area between bars, where every friend can be reached.
TEST_F(PlatformerBot, PassesALevelOnAPortraitWindow) {
    startPlatformer(800, 1280);
    openLevelSelection();
    tapButton("platformers/game_levels/platform_level_1_selected-ipad.png");
    game.seconds(1.5);
    passLevel(1);
    EXPECT_EQ(game.storedInt("Platformer_level"), 2);
}

} // namespace
