#include "platform/resources/TextureCache.h"

#include "MediaTestSupport.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Ref.h"
#include "platform/resources/Texture.h"
#include "platform/scene/Sprite.h"

#include <gtest/gtest.h>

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

TEST_F(TextureCacheTest, AFileThatWentKeepsItsPixelsOnReload) {
    const std::string path = picture("gone.png", red);
    const Ref<Texture> texture = textures().addImage("gone.png");
    std::filesystem::remove(path);
    textures().reloadAllTextures();
    EXPECT_EQ(texture->width(), 8);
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
