// The session script people run with ./play, played through the harness for every start
// arrangement on windows of every shape the games lay out for: its drags are window points of
// the 1280 x 800 design window, scaled and centred as the coin board is.
#include "coins/CoinTestSupport.h"
#include "games/coins/CoinTables.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct SessionWindow {
    int width;
    int height;
};

void PrintTo(const SessionWindow& window, std::ostream* out) {
    *out << window.width << "x" << window.height;
}

class CoinSession : public CoinTest, public testing::WithParamInterface<SessionWindow> {
  protected:
    // A design-window point of the script on this window, as the board places it.
    [[nodiscard]] engine::Vec2 onWindow(float x, float y) const {
        const float smin =
            std::min(static_cast<float>(width_) / 1280, static_cast<float>(height_) / 800);
        return {x * smin + (static_cast<float>(width_) - 1280 * smin) / 2,
                y * smin + (static_cast<float>(height_) - 800 * smin) / 2};
    }

    // Plays the script's lines from its first touch on; the intro part is done by the test.
    void playFromFirstTouch(const std::string& path) {
        std::ifstream script(path);
        ASSERT_TRUE(script) << path;
        bool touching = false;
        for (std::string line; std::getline(script, line);) {
            std::istringstream words(line);
            std::string command;
            words >> command;
            touching = touching || command == "down";
            if (!touching) {
                continue;
            }
            int id = 0;
            float x = 0;
            float y = 0;
            if (command == "down" || command == "move" || command == "up") {
                words >> id >> x >> y;
                const engine::Vec2 at = onWindow(x, y);
                if (command == "down") {
                    game.touchDown(id, at);
                } else if (command == "move") {
                    game.touchMove(id, at);
                } else {
                    game.touchUp(id, at);
                }
            } else if (command == "frames") {
                int count = 0;
                words >> count;
                game.frames(count);
            } else if (command == "wait") {
                double seconds = 0;
                words >> seconds;
                game.seconds(seconds);
            }
        }
    }
};

TEST_P(CoinSession, solvesEveryStartArrangement) {
    for (int row = 0; row < ::coins::START_ARRANGEMENT_COUNT; ++row) {
        SCOPED_TRACE(row);
        startCoins(GetParam().width, GetParam().height);
        play();
        arrangeRow(row);
        playFromFirstTouch(COINS_SOLVE_SESSION);
        EXPECT_TRUE(endScreenShown());
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, CoinSession,
                         testing::Values(SessionWindow{1280, 800}, SessionWindow{2560, 1600},
                                         SessionWindow{1024, 768}, SessionWindow{1920, 1080},
                                         SessionWindow{1600, 800}),
                         testing::PrintToStringParamName());

} // namespace
