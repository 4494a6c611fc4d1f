#include "games/GameCatalogue.h"
#include "harness/GameHarness.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <cstdio>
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

// The web page's own files: its icons, which only the browser reads, never the library.
bool isPageFile(const std::string& top) {
    return top == "web";
}

// The files of the generated tree that game `game` may open, sorted: what the manifests list
// outside the other games' folders and the page's, so a new game and its files join by
// themselves.
std::vector<std::string> filesOf(int game) {
    const fs::path root = GAMES_ASSET_DIR;
    std::error_code error;
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root, error)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        std::string file = fs::relative(entry.path(), root).string();
        const std::string top = file.substr(0, file.find('/'));
        if (!isPageFile(top) && (!isGameFolder(top) || top == gameFolder(game))) {
            files.push_back(std::move(file));
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

struct GameDamage {
    int game;
    Damage damage;
};

// Every built game with every damage.
std::vector<GameDamage> allCases() {
    std::vector<GameDamage> cases;
    for (int game = 1; game <= 5; ++game) {
        if (games::sceneFactory(game) == nullptr) {
            continue;
        }
        for (Damage damage :
             {Damage::Missing, Damage::Empty, Damage::Truncated, Damage::Garbage, Damage::Folder}) {
            cases.push_back({game, damage});
        }
    }
    return cases;
}

// A copy of the generated tree made of links, in which one file at a time is damaged and then
// mended again (its link put back), so that one copy serves every file of a game. The damage
// replaces the link: the generated tree itself is never written. Each damage moves the copy to a
// folder name not used before, so that nothing the library may keep by path from an earlier
// play applies to the next.
class LinkedTree {
  public:
    LinkedTree() : root_(freshName()) {
        fs::create_directories(root_);
        for (const auto& entry : fs::recursive_directory_iterator(source())) {
            const fs::path target = root_ / fs::relative(entry.path(), source());
            if (entry.is_directory()) {
                fs::create_directories(target);
            } else {
                fs::create_symlink(entry.path(), target);
            }
        }
    }
    LinkedTree(const LinkedTree&) = delete;
    LinkedTree& operator=(const LinkedTree&) = delete;
    ~LinkedTree() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    [[nodiscard]] const fs::path& root() const { return root_; }

    void damage(const std::string& file, Damage damage) {
        const fs::path moved = freshName();
        fs::rename(root_, moved);
        root_ = moved;
        const fs::path damaged = root_ / file;
        fs::remove(damaged);
        switch (damage) {
        case Damage::Missing:
            break;
        case Damage::Empty:
            writeAll(damaged, "");
            break;
        case Damage::Truncated: {
            const std::string original = readAll(source() / file);
            writeAll(damaged, original.substr(0, original.size() / 2));
            break;
        }
        case Damage::Garbage: {
            const auto size = static_cast<std::size_t>(fs::file_size(source() / file));
            std::string noise(std::max<std::size_t>(size, 64), '\0');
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

    void mend(const std::string& file) {
        const fs::path damaged = root_ / file;
        fs::remove_all(damaged);
        fs::create_symlink(source() / file, damaged);
    }

  private:
    static fs::path source() { return GAMES_ASSET_DIR; }
    static fs::path freshName() {
        static int next = 0;
        // A run killed before it tidied up leaves its folders behind, and a later process may
        // get the same id: every name that is taken is passed over.
        fs::path name;
        do {
            name = fs::temp_directory_path() /
                   ("assets-" + std::to_string(::getpid()) + "-" + std::to_string(next++));
        } while (fs::exists(name));
        return name;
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

class AssetFault : public testing::TestWithParam<GameDamage> {};

void playWithDamage(int game, const std::string& file, const fs::path& root);

// Plays into the game (intro, level selection, first level, back) with each of its files damaged
// in turn: the library goes on, and the file is reported at most once however often it is asked
// for. Each play is a fresh start of the library on the one copy of the tree.
TEST_P(AssetFault, IsReportedOnceAndTheGameGoesOn) {
    const GameDamage c = GetParam();
    const std::vector<std::string> files = filesOf(c.game);
    ASSERT_FALSE(files.empty());
    LinkedTree tree;
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        // A crash names no trace: the last line printed names the file.
        std::printf("%s %s\n", nameOf(c.damage), file.c_str());
        std::fflush(stdout);
        tree.damage(file, c.damage);
        playWithDamage(c.game, file, tree.root());
        tree.mend(file);
    }
}

void playWithDamage(int gameId, const std::string& file, const fs::path& root) {
    GameHarness game;
    game.useAssetRoot(root);
    game.start(gameId, 320, 200);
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
    EXPECT_NE(game.runningScene(), nullptr) << file << ": a scene still runs";

    // Lines about the file itself: it is the first asset the line names (an atlas whose
    // sheet is damaged says so about the atlas, the sheet's own line is separate).
    std::size_t naming = 0;
    for (const std::string& line : game.logLines()) {
        const auto at = line.find(file);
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
    EXPECT_LE(naming, 2u) << file << " is reported at most once per read";
}

INSTANTIATE_TEST_SUITE_P(GeneratedTree, AssetFault, testing::ValuesIn(allCases()),
                         [](const testing::TestParamInfo<GameDamage>& info) {
                             return std::string(gameFolder(info.param.game)) + "_" +
                                    nameOf(info.param.damage);
                         });

// The atlas whose stream threw out of the library: a folder in its place.
TEST(AssetFaultReport, AnAtlasThatCannotBeReadIsOneLineWithItsReason) {
    LinkedTree tree;
    tree.damage("dot2dot/dotsgfx.plist", Damage::Folder);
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
