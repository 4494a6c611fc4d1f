// Runs the generator executable the way the build does and checks what it leaves behind.

#include "TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>

namespace {

namespace fs = std::filesystem;
using assettest::readFile;
using assettest::runGenerator;
using assettest::RunResult;
using assettest::TempFolder;
using assettest::treeContents;
using assettest::writeFile;

// The names in a folder, to see that nothing was left beside the output.
std::set<std::string> namesIn(const fs::path& folder) {
    // Only one level is listed, so files deeper in an output tree do not show up here. A set makes
    // the comparison independent of the order the directory gives.
    std::set<std::string> out;
    for (const auto& entry : fs::directory_iterator(folder)) {
        out.insert(entry.path().filename().string());
    }
    return out;
}

// The first run is the build's own: it wrote the tree under test with this generator and these
// manifests (the tree is made again whenever either changes).
TEST(GeneratorRun, TwoRunsWriteTheSameBytes) {
    const TempFolder temp;
    const RunResult second = runGenerator(ASSETGEN_MANIFEST_DIR, temp.path() / "second");
    ASSERT_EQ(second.exitStatus, 0) << second.errorOutput;
    const auto a = treeContents(GAMES_ASSET_DIR);
    const auto b = treeContents(temp.path() / "second");
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a.size(), b.size());
    for (const auto& [name, bytes] : a) {
        const auto other = b.find(name);
        ASSERT_NE(other, b.end()) << name;
        EXPECT_TRUE(bytes == other->second) << name << " differs between runs";
    }
    EXPECT_EQ(namesIn(temp.path()), (std::set<std::string>{"second"}));
}

// A small manifest with what the shipped one does not use yet: ogg sounds, a JPEG, a trimmed
// frame, a button and a card that name their pictures by an older manifest's label, speech
// without words. Its run replaces an older tree as a whole.
TEST(GeneratorRun, ReplacesAnOlderTreeWithTheNewOne) {
    const TempFolder temp;
    writeFile(temp.path() / "manifest/small.txt",
              "picture sky.jpg size 64x40 kind backdrop top 10,20,30 bottom 90,100,110\n"
              "atlas game/things.plist sheet things.png\n"
              "frame star.png size 90x30 kind starburst step 8 steps 15 color 250,200,0 trim\n"
              "sound game/hit.ogg kind effect\n"
              "sound game/tune.ogg kind loop melody waltz\n"
              "picture go.png size 80x40 kind button label \"Start\" color 60,170,60\n"
              "picture ice.png size 80x50 kind thumbnail label \"ICE\" color 90,170,220\n"
              "sound game/hello.ogg kind speech seconds 2\n");
    const fs::path out = temp.path() / "assets";
    writeFile(out / "left-over.txt", "from an older manifest");

    const RunResult run = runGenerator(temp.path() / "manifest", out);
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const auto tree = treeContents(out);
    std::set<std::string> names;
    for (const auto& [name, bytes] : tree) {
        names.insert(name);
    }
    EXPECT_EQ(names, (std::set<std::string>{"sky.jpg", "game/things.plist", "game/things.png",
                                            "game/hit.ogg", "game/tune.ogg", "go.png", "ice.png",
                                            "game/hello.ogg"}));
    EXPECT_EQ(namesIn(temp.path()), (std::set<std::string>{"manifest", "assets"}));
    // The star in its wide frame is stored trimmed, with the untrimmed size beside it.
    const std::string atlas = readFile(out / "game/things.plist");
    EXPECT_NE(atlas.find("<string>{90,30}</string>"), std::string::npos);
    EXPECT_EQ(atlas.find("<string>{{0,0},{90,30}}</string>"), std::string::npos);

    const assettest::MixerSession mixer;
    EXPECT_GT(mixer.effectSeconds(out / "game/hit.ogg"), 0.09);
    // The waltz: sixteen bars of three beats of 0.43 s, to the sample in an ogg file.
    EXPECT_NEAR(mixer.effectSeconds(out / "game/tune.ogg"), 16 * 3 * 0.43, 0.01);
    EXPECT_TRUE(mixer.opensAsMusic(out / "game/tune.ogg"));
    EXPECT_NEAR(mixer.effectSeconds(out / "game/hello.ogg"), 2, 0.1);
}

// One manifest the generator must refuse, with the message it must give.
struct BrokenManifest {
    // Names the case in a failure's trace and plays no part in the run.
    const char* fault;
    const char* brokenLine;
    // The start of the expected error, without the folder in front. It may stop early, as "(first
    // at " does, where the rest of the message is left unchecked.
    const char* message;
};

// Each case: a good line, then the broken one (line 2) or, for faults found across lines, a
// second line that clashes with the first.
const BrokenManifest BROKEN[] = {
    {"unknown key", "picture b.png size 10x10 kind dot colour 1,2,3",
     "broken.txt:2: unknown key 'colour' for picture"},
    {"duplicate name", "picture a.png size 20x20 kind dot color 1,2,3",
     "broken.txt:2: duplicate name 'a.png' (first at "},
    {"frame too large",
     "atlas s.plist sheet s.png max 64x64\nframe big.png size 80x40 kind dot "
     "color 1,2,3",
     "broken.txt:3: frame 'big.png' (80x40) is larger than its sheet limit 64x64"},
    {"missing field", "picture b.png size 10x10 kind banner color 1,2,3",
     "broken.txt:2: missing field 'label' for picture"},
    {"button without a picture", "picture b.png size 10x10 kind button color 1,2,3",
     "broken.txt:2: needs 'icon' (or a label that names one)"},
    {"label that names no picture",
     "picture b.png size 10x10 kind thumbnail label \"X\" color 1,2,3",
     "broken.txt:2: label \"X\" names no scene; give 'scene'"},
    {"words for an effect", "sound s.mp3 kind effect say \"hej\"",
     "broken.txt:2: 'say' is for speech only"},
    {"a loop cut to a length", "sound s.mp3 kind loop seconds 4",
     "broken.txt:2: a loop lasts as long as its melody: no 'seconds'"},
    {"an unknown melody", "sound s.mp3 kind loop melody polka",
     "broken.txt:2: 'melody' must be one of march, waltz, waddle, musicbox, skate, stroll, not "
     "'polka'"},
    {"missing size", "picture b.png kind dot color 1,2,3",
     "broken.txt:2: missing field 'size' for picture"},
    {"unknown kind", "picture b.png size 10x10 kind blob", "broken.txt:2: unknown kind 'blob'"},
    {"frame without atlas", "frame f.png size 10x10 kind dot color 1,2,3",
     "broken.txt:2: frame 'f.png' does not follow an atlas"},
    {"path leaving the tree", "picture ../b.png size 10x10 kind dot color 1,2,3",
     "broken.txt:2: path '../b.png' must be relative and stay inside the tree"},
    {"range without an entry", "for n 1..2",
     "broken.txt:2: 'for' needs an entry before it to repeat"},
    {"range wider than an int", "font f{n}.ttf for n -2147483648..2147483647",
     "broken.txt:2: 'for' needs a range such as 1..15 or a..o, not '-2147483648..2147483647'"},
    {"padding wider than any value", "font f{n:011}.ttf for n 1..2",
     "broken.txt:2: '{n:011}' pads to at most 10 digits"},
    {"frames that fill more than one sheet",
     "atlas s.plist sheet s.png max 64x64\nframe f1.png size 60x60 kind dot color 1,2,3\n"
     "frame f2.png size 60x60 kind dot color 4,5,6",
     "broken.txt:2: the frames of 's.plist' do not fit into a 64x64 sheet"},
};

// Every case gets its own temporary folder, so no output of one can reach the next.
TEST(GeneratorRun, BrokenManifestsStopAtTheirLineAndLeaveTheTreeAlone) {
    for (const BrokenManifest& broken : BROKEN) {
        SCOPED_TRACE(broken.fault);
        const TempFolder temp;
        // The good first line makes sure that the run has something it could write. A tree that
        // stays unchanged then shows that nothing is put in place before the whole manifest is
        // accepted.
        writeFile(temp.path() / "manifest/broken.txt",
                  std::string("picture a.png size 10x10 kind dot color 1,2,3\n") +
                      broken.brokenLine + "\n");
        const fs::path out = temp.path() / "assets";
        writeFile(out / "old.txt", "the tree of an earlier run");

        const RunResult run = runGenerator(temp.path() / "manifest", out);
        EXPECT_EQ(run.exitStatus, 1);
        // Joining with "/" puts the folder in front of "broken.txt:2: ...", which gives the full
        // path the generator is expected to print before the line number.
        const std::string expectedStart = (temp.path() / "manifest" / broken.message).string();
        // rfind with position 0 can match only at the very start, so this is a "starts with"
        // check.
        EXPECT_EQ(run.errorOutput.rfind(expectedStart, 0), 0u) << run.errorOutput;
        // The first line break must be the last character, so the error is exactly one line. Empty
        // output is ruled out by the check above.
        EXPECT_EQ(run.errorOutput.find('\n'), run.errorOutput.size() - 1) << run.errorOutput;
        // Names and contents are both compared, so the old file must be there unchanged and with
        // nothing new next to it.
        EXPECT_EQ(treeContents(out),
                  (std::map<std::string, std::string>{{"old.txt", "the tree of an earlier run"}}));
        EXPECT_EQ(namesIn(temp.path()), (std::set<std::string>{"manifest", "assets"}));
    }
}

// With no earlier tree to keep, even an empty output folder would be a leftover. The fault is one
// that shows only when the frames are laid out on their sheet, after each line has been read as
// valid.
TEST(GeneratorRun, AFailedFirstRunLeavesNoOutput) {
    const TempFolder temp;
    writeFile(temp.path() / "manifest/broken.txt",
              "picture a.png size 10x10 kind dot color 1,2,3\n"
              "atlas s.plist sheet s.png max 64x64\n"
              "frame f1.png size 60x60 kind dot color 1,2,3\n"
              "frame f2.png size 60x60 kind dot color 4,5,6\n");
    const RunResult run = runGenerator(temp.path() / "manifest", temp.path() / "assets");
    EXPECT_EQ(run.exitStatus, 1);
    // Only the manifest folder may remain: no output and no half-built tree under another name.
    EXPECT_EQ(namesIn(temp.path()), (std::set<std::string>{"manifest"}));
}

// A manifest file that opens but cannot be read (the process's own memory, which reads as an
// I/O error from its first byte) stops the run; an empty one is no fault and adds nothing.
TEST(GeneratorRun, AManifestFileThatCannotBeReadStopsTheRun) {
    const TempFolder temp;
    const fs::path manifest = temp.path() / "manifest";
    writeFile(manifest / "a.txt", "picture a.png size 10x10 kind dot color 1,2,3\n");
    writeFile(manifest / "empty.txt", "");
    const fs::path out = temp.path() / "assets";
    // The first run is the control. It shows that a.txt and the empty file are accepted, so the
    // later failure can come only from the link added after it.
    const RunResult good = runGenerator(manifest, out);
    ASSERT_EQ(good.exitStatus, 0) << good.errorOutput;
    EXPECT_EQ(treeContents(out).size(), 1u);

    // "self" is resolved by whichever process opens the link, so the generator meets its own
    // memory and not the test's. This needs Linux's /proc.
    fs::create_symlink("/proc/self/mem", manifest / "unreadable.txt");
    const RunResult run = runGenerator(manifest, out);
    EXPECT_EQ(run.exitStatus, 1);
    // The whole output is compared. It names the file without a line number, as the fault belongs
    // to no line.
    EXPECT_EQ(run.errorOutput,
              "assetgen: cannot read " + (manifest / "unreadable.txt").string() + "\n");
    // The one picture written by the good run has to outlive the failed one.
    EXPECT_EQ(treeContents(out).size(), 1u);
}

} // namespace
