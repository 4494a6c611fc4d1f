#include "games/GameCatalogue.h"
#include "harness/GameHarness.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

enum class Damage { Missing, Empty, Truncated, Garbage, Folder };

const char* nameOf(Damage damage) {
    switch (damage) {
    case Damage::Missing:
        return "missing";
    case Damage::Empty:
        return "empty";
    case Damage::Truncated:
        return "truncated";
    case Damage::Garbage:
        return "garbage";
    case Damage::Folder:
        return "folder";
    }
    return "";
}

// The asset folder of each game number; the shared files belong to every game.
const char* gameFolder(int game) {
    switch (game) {
    case 1:
        return "mars";
    case 2:
        return "dot2dot";
    case 3:
        return "platformers";
    case 4:
        return "coins";
    case 5:
        return "ice";
    }
    return "";
}

bool isGameFolder(const std::string& top) {
    for (int game = 1; game <= 5; ++game) {
        if (top == gameFolder(game)) {
            return true;
        }
    }
    return false;
}

struct AssetCase {
    int game;
    std::string file; // relative to the asset root
    Damage damage;
};

// Every file of the generated tree that a built game may open, with every damage: what the
// manifests list, so a new game and its files join by themselves.
std::vector<AssetCase> allCases() {
    std::vector<AssetCase> cases;
    const fs::path root = GAMES_ASSET_DIR;
    std::error_code error;
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root, error)) {
        if (entry.is_regular_file()) {
            files.push_back(fs::relative(entry.path(), root).string());
        }
    }
    std::sort(files.begin(), files.end());
    for (int game = 1; game <= 5; ++game) {
        if (games::sceneFactory(game) == nullptr) {
            continue;
        }
        for (const std::string& file : files) {
            const std::string top = file.substr(0, file.find('/'));
            if (isGameFolder(top) && top != gameFolder(game)) {
                continue;
            }
            cases.push_back({game, file, Damage::Missing});
        }
    }
    return cases;
}

// A copy of the generated tree made of links, with one file damaged.
class DamagedTree {
  public:
    explicit DamagedTree(const AssetCase& c) {
        root_ = fs::temp_directory_path() /
                ("assets-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        const fs::path source = GAMES_ASSET_DIR;
        fs::create_directories(root_);
        for (const auto& entry : fs::recursive_directory_iterator(source)) {
            const fs::path target = root_ / fs::relative(entry.path(), source);
            if (entry.is_directory()) {
                fs::create_directories(target);
            } else {
                fs::create_symlink(entry.path(), target);
            }
        }
        const fs::path damaged = root_ / c.file;
        const std::string original = readAll(source / c.file);
        fs::remove(damaged);
        switch (c.damage) {
        case Damage::Missing:
            break;
        case Damage::Empty:
            writeAll(damaged, "");
            break;
        case Damage::Truncated:
            writeAll(damaged, original.substr(0, original.size() / 2));
            break;
        case Damage::Garbage: {
            std::string noise(std::max<std::size_t>(original.size(), 64), '\0');
            unsigned state = 12345;
            for (char& byte : noise) {
                state = state * 1103515245U + 12345U;
                byte = static_cast<char>(state >> 24);
            }
            writeAll(damaged, noise);
            break;
        }
        case Damage::Folder:
            fs::create_directory(damaged);
            break;
        }
    }
    DamagedTree(const DamagedTree&) = delete;
    DamagedTree& operator=(const DamagedTree&) = delete;
    ~DamagedTree() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    [[nodiscard]] const fs::path& root() const { return root_; }

  private:
    static int& counter() {
        static int next = 0;
        return next;
    }
    static std::string readAll(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void writeAll(const fs::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }
    fs::path root_;
};

constexpr const char* assetSuffixes[] = {".png", ".jpg", ".plist", ".mp3", ".ogg", ".ttf", ".txt"};

class AssetFault : public testing::TestWithParam<AssetCase> {};

void playWithDamage(const AssetCase& c);

// Plays into the game (intro, level selection, first level, back) with the file damaged: the
// library goes on, and the file is reported at most once however often it is asked for.
TEST_P(AssetFault, IsReportedOnceAndTheGameGoesOn) {
    for (Damage damage :
         {Damage::Missing, Damage::Empty, Damage::Truncated, Damage::Garbage, Damage::Folder}) {
        SCOPED_TRACE(nameOf(damage));
        playWithDamage({GetParam().game, GetParam().file, damage});
    }
}

void playWithDamage(const AssetCase& c) {
    const DamagedTree tree(c);
    GameHarness game;
    game.useAssetRoot(tree.root());
    game.start(c.game, 320, 200);
    game.seconds(1.5);
    // Taps where the screens keep their buttons (play, the first level, a dot), then back.
    for (const auto& point :
         {engine::Vec2{160, 36}, engine::Vec2{60, 125}, engine::Vec2{160, 100}}) {
        game.tap(point);
        game.seconds(0.7);
    }
    game.back();
    game.seconds(0.5);
    game.loseContext();
    game.seconds(1);
    EXPECT_NE(game.runningScene(), nullptr) << c.file << ": a scene still runs";

    // Lines about the file itself: it is the first asset the line names (an atlas whose
    // sheet is damaged says so about the atlas, the sheet's own line is separate).
    std::size_t naming = 0;
    for (const std::string& line : game.logLines()) {
        const auto at = line.find(c.file);
        if (at == std::string::npos) {
            continue;
        }
        const std::string before = line.substr(0, at);
        const bool namesAnotherFirst = std::any_of(
            std::begin(assetSuffixes), std::end(assetSuffixes),
            [&](const char* suffix) { return before.find(suffix) != std::string::npos; });
        naming += namesAnotherFirst ? 0 : 1;
    }
    // A context loss reads every picture again; each read may report once.
    EXPECT_LE(naming, 2u) << c.file << " is reported at most once per read";
}

INSTANTIATE_TEST_SUITE_P(GeneratedTree, AssetFault, testing::ValuesIn(allCases()),
                         [](const testing::TestParamInfo<AssetCase>& info) {
                             std::string name = "game" + std::to_string(info.param.game) + "_" +
                                                info.param.file + "_" + nameOf(info.param.damage);
                             for (char& ch : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) {
                                     ch = '_';
                                 }
                             }
                             return name;
                         });

// The atlas whose stream threw out of the library: a folder in its place.
TEST(AssetFaultReport, AnAtlasThatCannotBeReadIsOneLineWithItsReason) {
    const DamagedTree tree({2, "dot2dot/dotsgfx.plist", Damage::Folder});
    GameHarness game;
    game.useAssetRoot(tree.root());
    game.start(2, 640, 400);
    game.seconds(3);
    EXPECT_EQ(game.countLogLines("atlas dot2dot/dotsgfx.plist: cannot read the file (it is a "
                                 "folder); no frames loaded from it"),
              1u);
    EXPECT_EQ(game.findByClass("GameDots").size(), 1u) << "the game runs on";
}

} // namespace
