#include "platform/resources/TextureCache.h"

#include "MediaTestSupport.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Ref.h"
#include "platform/resources/Texture.h"
#include "platform/scene/Sprite.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace engine::testing {
namespace {

class TextureCacheTest : public ::testing::Test {
  protected:
    std::string picture(const std::string& name, Color4 colour) {
        const std::string path = (scope.assets().path() / name).string();
        writePicture(path, 8, 8, [colour](int, int) { return colour; });
        return path;
    }
    TextureCache& textures() { return scope.engine().textureCache(); }

    EngineScope scope;
};

TEST_F(TextureCacheTest, LoadsEachPathOnceAndAnUnreadableOneWarnsOnce) {
    picture("a.png", red);
    Texture* first = textures().addImage("a.png");
    EXPECT_EQ(textures().addImage("a.png"), first);
    EXPECT_EQ(first->width(), 8);

    Texture* missing = textures().addImage("nowhere.png");
    EXPECT_TRUE(missing->isEmpty());
    EXPECT_EQ(textures().addImage("nowhere.png"), missing);
    EXPECT_EQ(scope.countLines("nowhere.png"), 1);

    scope.assets().write("broken.png", "\x89PNG but not really");
    EXPECT_TRUE(textures().addImage("broken.png")->isEmpty());
    EXPECT_EQ(scope.countLines("broken.png"), 1);
    EXPECT_EQ(textures().size(), 3U);

    // Every game empties the cache when it leaves; the next one asks for the same pictures.
    textures().removeAllTextures();
    EXPECT_TRUE(textures().addImage("nowhere.png")->isEmpty());
    EXPECT_EQ(scope.countLines("nowhere.png"), 1);
}

TEST_F(TextureCacheTest, RemoveUnusedDropsOnlyTexturesNobodyHolds) {
    picture("kept.png", red);
    picture("dropped.png", green);
    const Ref<Texture> kept = textures().addImage("kept.png");
    (void)textures().addImage("dropped.png");
    scope.engine().autoreleasePool().drain();

    textures().removeUnusedTextures();
    EXPECT_EQ(textures().find("kept.png"), kept.get());
    EXPECT_EQ(textures().find("dropped.png"), nullptr);

    textures().removeAllTextures();
    EXPECT_EQ(textures().size(), 0U);
    EXPECT_EQ(kept->width(), 8);
}

TEST_F(TextureCacheTest, ReloadReadsTheFileAgainAndTheNextFrameShowsIt) {
    picture("swap.png", red);
    Sprite* sprite = Sprite::create("swap.png");
    const Ref<Sprite> held = sprite;
    sprite->setPosition(20, 20);
    EXPECT_EQ(scope.drawAndRead(sprite)->at(20, 20), red);

    const unsigned generation = textures().find("swap.png")->generation();
    picture("swap.png", blue);
    textures().reloadAllTextures();
    EXPECT_GT(textures().find("swap.png")->generation(), generation);
    EXPECT_EQ(scope.drawAndRead(sprite)->at(20, 20), blue);
}

// A picture's pixels are decoded when it is first drawn, not when it is loaded, and once the
// renderer holds its own copy the texture lets go of them: a picture is held once.
TEST_F(TextureCacheTest, APictureIsDecodedWhenFirstDrawnAndThenHeldOnlyByTheRenderer) {
    picture("late.png", green);
    picture("never.png", red);
    Sprite* sprite = Sprite::create("late.png");
    const Ref<Sprite> held = sprite;
    (void)textures().addImage("never.png");
    Texture* texture = textures().find("late.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 8) << "the size is read from the file's header";
    EXPECT_FALSE(texture->holdsPixels());
    EXPECT_EQ(texture->decodeCount(), 0U);
    sprite->setPosition(20, 20);
    EXPECT_EQ(scope.drawAndRead(sprite)->at(20, 20), green);
    EXPECT_FALSE(texture->holdsPixels());
    EXPECT_EQ(texture->decodeCount(), 1U);
    ASSERT_NE(texture->surface(), nullptr) << "asked for, the pixels are decoded again";
    EXPECT_TRUE(texture->holdsPixels());
    EXPECT_EQ(texture->decodeCount(), 2U);
    // The picture that was only named counts as loaded, not as decoded.
    EXPECT_EQ(textures().size(), 2U);
    EXPECT_EQ(textures().decoded().pictures, 1U);
    EXPECT_EQ(textures().decoded().pixels, 64U);
}

// The file is what a lost context is drawn again from: one that went since leaves an empty
// picture and one log line, never a crash.
TEST_F(TextureCacheTest, AFileThatWentLeavesAnEmptyPictureAfterAReload) {
    const std::string path = picture("gone.png", red);
    Sprite* sprite = Sprite::create("gone.png");
    const Ref<Sprite> held = sprite;
    sprite->setPosition(20, 20);
    EXPECT_EQ(scope.drawAndRead(sprite)->at(20, 20), red);
    std::filesystem::remove(path);
    textures().reloadAllTextures();
    EXPECT_NE(scope.drawAndRead(sprite)->at(20, 20), red);
    EXPECT_NE(scope.drawAndRead(sprite)->at(20, 20), red);
    EXPECT_TRUE(textures().find("gone.png")->isEmpty());
    EXPECT_EQ(scope.countLines("gone.png"), 1);
}

// A PNG whose chunks are whole but whose pixel data is not passes the first look; it is found
// out when it is decoded, reported once, and drawn as nothing.
TEST_F(TextureCacheTest, APictureWhosePixelsCannotBeDecodedTurnsEmptyWithOneLine) {
    const std::string path = picture("garbled.png", red);
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::size_t data = bytes.find("IDAT");
    ASSERT_NE(data, std::string::npos);
    for (std::size_t i = data + 4; i < data + 12 && i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(0x5A);
    }
    scope.assets().write("garbled.png", bytes);
    Sprite* sprite = Sprite::create("garbled.png");
    const Ref<Sprite> held = sprite;
    EXPECT_EQ(textures().find("garbled.png")->width(), 8);
    sprite->setPosition(20, 20);
    EXPECT_NE(scope.drawAndRead(sprite)->at(20, 20), red);
    EXPECT_NE(scope.drawAndRead(sprite)->at(20, 20), red);
    EXPECT_TRUE(textures().find("garbled.png")->isEmpty());
    EXPECT_EQ(scope.countLines("garbled.png"), 1);
}

TEST_F(TextureCacheTest, ATextureMadeAfterAnotherDiedIsUploadedAfresh) {
    // Uploads are keyed by texture; a new texture (possibly at the dead one's address) must
    // never be drawn with the old one's pixels.
    for (Color4 colour : {red, green, blue}) {
        Texture* texture =
            Texture::createFromSurface(makeSurface(8, 8, [colour](int, int) { return colour; }));
        Sprite* sprite = Sprite::createWithTexture(texture, {{0, 0}, {8, 8}});
        sprite->setPosition(20, 20);
        EXPECT_EQ(scope.drawAndRead(sprite)->at(20, 20), colour);
        scope.engine().autoreleasePool().drain();
    }
}

} // namespace
} // namespace engine::testing
