/*
 * Checks that damaged media files are recognised, reported once and survived. The first test gives
 * whole and damaged byte strings straight to the sound check. The other two mirror the asset
 * folder with symbolic links in a temporary folder, swap one file for a broken one, and run a game
 * headless on that root. They then judge by the log, and for music also by the scene dump.
 */
#include "harness/GameHarness.h"
#include "platform/audio/SoundFileCheck.h"
#include "tools/assetgen/SoundEncoders.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string oggSound() {
    // A plain tone: sin(i / 9) repeats about every 56.5 samples, and its peak of 8000 fits a
    // 16-bit sample.
    assetgen::Samples samples(22050);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::int16_t>(8000 * std::sin(static_cast<double>(i) / 9));
    }
    const std::vector<std::uint8_t> bytes = assetgen::encodeOgg(samples, 7);
    return {bytes.begin(), bytes.end()};
}

TEST(SoundFileCheck, TellsSoundFilesFromDamagedOnes) {
    const std::string mp3 = readAll(fs::path(GAMES_ASSET_DIR) / "sounds/go_back_button.mp3");
    const std::string ogg = oggSound();
    // An asset that cannot be opened reads as an empty string. The cases below also cut at up to
    // byte 604, and substr throws when it starts past the end.
    ASSERT_GT(mp3.size(), 1000u);
    ASSERT_GT(ogg.size(), 1000u);
    struct Case {
        const char* what;
        std::string bytes;
        bool sound;
    };
    // Headers with zero bytes inside are built with an explicit length, or the string would end at
    // the first zero. The cut at 58 is the whole first Ogg page: 27 header bytes, one segment
    // length and the 30-byte Vorbis identification packet; 40 falls inside it. The damaged MP3
    // keeps its first 4 bytes and its length, with bytes 4 to 603 overwritten. The ID3 tag
    // declares 5 bytes and "12345" fills them, so nothing follows the tag.
    const Case cases[] = {
        {"mp3", mp3, true},
        {"ogg", ogg, true},
        {"wave", std::string("RIFF\x24\0\0\0WAVEfmt ", 16), true},
        {"empty", "", false},
        {"text", "not a sound at all", false},
        {"mp3 cut in its first frame", mp3.substr(0, 100), false},
        {"mp3 with a damaged second frame",
         mp3.substr(0, 4) + std::string(600, '\x11') + mp3.substr(604), false},
        {"ogg cut in its first page", ogg.substr(0, 40), false},
        {"ogg cut after its first page", ogg.substr(0, 58), false},
        {"ogg holding no Vorbis",
         "OggS" + std::string(1, '\0') + std::string(1, '\x02') + std::string(20, '\0') +
             std::string(1, '\0') + std::string(1, '\x01') + std::string(1, '\x05') + "hello" +
             "OggS",
         false},
        {"id3 tag without sound", std::string("ID3\x03\0\0\0\0\0\x05", 10) + "12345", false},
        {"riff without wave", std::string("RIFF\x24\0\0\0AVI LIST", 16), false},
    };
    for (const Case& c : cases) {
        // An empty result means the bytes pass as a sound; otherwise it holds the reason they do
        // not.
        const auto fault = engine::soundFileFault(c.bytes);
        EXPECT_EQ(!fault.has_value(), c.sound) << c.what << ": " << fault.value_or("sound");
    }
}

// A damaged music file in a headless run: one warning, and the dump says it is not playing.
TEST(SoundFault, DamagedMusicIsReportedOnceAndNotPlayedHeadless) {
    // The process id keeps test processes running side by side out of each other's folders.
    const fs::path root = fs::temp_directory_path() / ("sound-fault-" + std::to_string(::getpid()));
    const fs::path source = GAMES_ASSET_DIR;
    fs::create_directories(root);
    // The iterator visits a folder before its contents, so the parent of each link already exists.
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        const fs::path target = root / fs::relative(entry.path(), source);
        if (entry.is_directory()) {
            fs::create_directories(target);
        } else {
            fs::create_symlink(entry.path(), target);
        }
    }
    const char* music = "dot2dot/sounds/dot_intro_speak.mp3";
    // The link has to go first: opening it for writing would follow it and overwrite the real
    // asset.
    fs::remove(root / music);
    // The temporary stream closes at the end of the statement, so the bytes are on file before the
    // game starts.
    std::ofstream(root / music, std::ios::binary) << std::string(3000, '\x5a');

    {
        GameHarness game;
        game.useAssetRoot(root);
        game.start(2, 320, 200);
        game.seconds(3);
        const std::string dump = game.dumpScene();
        EXPECT_NE(
            dump.find(
                R"("music":"dot2dot/sounds/dot_intro_speak.mp3","musicPaused":false,"musicPlaying":false)"),
            std::string::npos)
            << dump.substr(dump.find("\"audio\""));
        EXPECT_EQ(game.countLogLines(
                      "cannot read sound dot2dot/sounds/dot_intro_speak.mp3: not an Ogg, MP3 "
                      "or WAVE sound"),
                  1u);
        game.loseContext();
        game.seconds(3);
        // Counted over the whole run and without the reason, so a second warning giving another
        // reason would fail here too.
        EXPECT_EQ(game.countLogLines("cannot read sound dot2dot/sounds/dot_intro_speak.mp3"), 1u)
            << "reported once however often it is played";
    }
    std::error_code ignored;
    // remove_all deletes the links without following them, so the source assets stay. The error
    // code keeps a failed cleanup from throwing.
    fs::remove_all(root, ignored);
}

// A PNG whose chunk claims more bytes than the file holds kept SDL_image reading for ever.
TEST(PictureFault, APngCutShortInAChunkIsRefusedAtOnce) {
    const fs::path root =
        fs::temp_directory_path() / ("picture-fault-" + std::to_string(::getpid()));
    const fs::path source = GAMES_ASSET_DIR;
    fs::create_directories(root);
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        const fs::path target = root / fs::relative(entry.path(), source);
        if (entry.is_directory()) {
            fs::create_directories(target);
        } else {
            fs::create_symlink(entry.path(), target);
        }
    }
    fs::remove(root / "loading.png");
    // A valid signature and IHDR take 33 bytes. The tRNS chunk then claims 0x00996360, or
    // 10052448, bytes while only 7 follow. The length of 48 is given because the data holds zero
    // bytes.
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x02\0\0\0\x02\x08\x02\0\0\0"
                          "\xfd\xd4\x9a\x73\0\x99\x63\x60tRNS\x0e\0\x01\xb1\x9a\xea\x06",
                          48);
    std::ofstream(root / "loading.png", std::ios::binary) << png;
    {
        GameHarness game;
        game.useAssetRoot(root);
        game.start(2, 320, 200);
        game.seconds(2);
        EXPECT_EQ(game.countLogLines("cannot read picture"), 1u);
        // Counts the lines that give the exact reason, so a refusal on other grounds does not
        // pass.
        std::size_t reasons = 0;
        for (const std::string& line : game.logLines()) {
            reasons += line.find("loading.png: the PNG file is cut short in its tRNS chunk") !=
                       std::string::npos;
        }
        EXPECT_EQ(reasons, 1u);
    }
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

} // namespace
