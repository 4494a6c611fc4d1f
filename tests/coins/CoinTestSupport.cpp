/*
 * Plays the coin game through touches and reads the board back from where the pictures stand.
 * startCoins comes first, because it records the window size that expectedPlace scales by, and
 * play then leaves the intro screen. arrangementRow builds on arrangement, which builds on
 * placeOf; arrangeRow and solveByTouches ask these again after each change to decide whether to go
 * on.
 */
#include "coins/CoinTestSupport.h"

#include "games/coins/CoinTables.h"
#include "games/coins/GameCoin.h"
#include "games/coins/GameCoinItem.h"
#include "harness/NodeQueries.h"
#include "platform/audio/AudioEngine.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

#include <algorithm>

// Pairs with the extern template line in the header: the harness class is instantiated here, where
// GameCoin is a complete type.
template class GameTest<GameCoin>;

std::string storySound(int id) {
    return "coins/sounds/Coin" + std::to_string(id) + ".mp3";
}

void CoinTest::startCoins(int width, int height, std::uint32_t seed) {
    width_ = width;
    height_ = height;
    game.start(kCoinGame, width, height, seed);
    ASSERT_TRUE(runUntil(
        [this] {
            return game.engine().audio().currentMusic() == "coins/sounds/Coin_intro_speak.mp3";
        },
        3))
        << "the coin game's intro never came";
}

void CoinTest::play() {
    tapButton("buttons/gameStart_play_normal.png");
    ASSERT_TRUE(game.findByClass("StartGameLayer").empty());
    forgetSounds();
}

GameCoinItem& CoinTest::item(int index) const {
    return *coinLayer().item(index);
}

// Scales by the tighter side and centres the rest: 1024 x 768 gives smin 0.8, offsetX 0 and
// offsetY (768 - 640) / 2 = 64. The table's y runs the other way, hence 800 - y.
engine::Vec2 CoinTest::expectedPlace(int i) const {
    const float smin =
        std::min(static_cast<float>(width_) / 1280, static_cast<float>(height_) / 800);
    const float offsetX = (static_cast<float>(width_) - 1280 * smin) / 2;
    const float offsetY = (static_cast<float>(height_) - 800 * smin) / 2;
    return {coins::arr[i].x * smin + offsetX, (800 - coins::arr[i].y) * smin + offsetY};
}

int CoinTest::placeOf(int index) const {
    const engine::Vec2 at = item(index).position();
    for (int i = 0; i < kPictures; ++i) {
        // The match is exact, so a picture between places counts as standing on none.
        if (coinLayer().place(i) == at) {
            return i;
        }
    }
    return -1;
}

std::array<int, 5> CoinTest::arrangement() const {
    std::array<int, 5> places{};
    for (int i = 0; i < kPictures; ++i) {
        places.at(i) = placeOf(i);
    }
    return places;
}

int CoinTest::arrangementRow() const {
    const std::array<int, 5> now = arrangement();
    for (int row = 0; row < coins::START_ARRANGEMENT_COUNT; ++row) {
        if (std::equal(now.begin(), now.end(), coins::arrStart[row])) {
            return row;
        }
    }
    return -1;
}

void CoinTest::arrangeRow(int row) {
    // The limit turns a row that does not come up into a failed assertion instead of an endless
    // loop.
    for (int attempt = 0; attempt < 200 && arrangementRow() != row; ++attempt) {
        coinLayer().reset();
    }
    ASSERT_EQ(arrangementRow(), row);
}

engine::Vec2 CoinTest::placeCentre(int i) const {
    const engine::Vec2 corner = coinLayer().place(i);
    // Picture 0's box stands in for whichever picture lies there. The place is a top left corner,
    // so the centre is half a height lower.
    const engine::Size box = item(0).boundingBox().size;
    return {corner.x + box.width / 2, corner.y - box.height / 2};
}

void CoinTest::drag(int index, engine::Vec2 to) {
    // Read once, before the touch, since the picture moves with the finger. A drag from x 100 to
    // 200 goes through 103, 125, 150, 175 and 200.
    const engine::Vec2 from = worldCentre(item(index));
    game.touchDown(0, from);
    game.frames(1);
    game.touchMove(0, {from.x + 3, from.y});
    game.frames(1);
    for (int step = 1; step <= 4; ++step) {
        const float f = static_cast<float>(step) / 4;
        game.touchMove(0, {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
        game.frames(1);
    }
    game.touchUp(0, to);
    game.frames(1);
}

void CoinTest::dragToPlace(int index, int place) {
    drag(index, placeCentre(place));
}

void CoinTest::hurryTheFinale() {
    // Every tap starts one more story, and each story that ends moves the finale on.
    for (int i = 0; i < kPictures; ++i) {
        if (i != coins::finaleOrder[0]) {
            game.tap(worldCentre(item(i)));
            game.frames(1);
        }
    }
}

void CoinTest::solveByTouches() {
    // Each swap brings one picture home, so four swaps settle five pictures and the last pass
    // finds nothing left to do.
    for (int swaps = 0; swaps < kPictures; ++swaps) {
        int misplaced = -1;
        for (int i = 0; i < kPictures && misplaced < 0; ++i) {
            if (placeOf(i) != i) {
                misplaced = i;
            }
        }
        if (misplaced < 0) {
            return;
        }
        dragToPlace(misplaced, misplaced);
        ASSERT_EQ(placeOf(misplaced), misplaced) << "picture " << misplaced + 1;
    }
}
