/*
 * Builds the screen shown after a game: a dimmed background and panel, a row of thumbnails named
 * by the host, and the back, again and next buttons. The owner creates the layer, sets the game
 * index and delegate, then calls initButtons, which also builds the thumbnails; levelPassed and
 * levelFailed rearrange the buttons afterwards. Button taps go to the delegate. A thumbnail tap
 * either starts a game through the loading screen factory or opens a parental gate, behind which
 * control passes to another activity of the host.
 */
#include "screens/EndScreenLayer.h"

#include "host/RunJava.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/ColorLayer.h"
#include "platform/scene/Director.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "screens/ParentalGate.h"
#include "screens/ProgressKey.h"
#include "screens/ScreenDimming.h"

#include <cstdio>
#include <vector>

namespace {

// Thumbnails and added sprites sit at 0, the buttons above them, and the gate above both. The
// gate's tag is how parentalGate finds it again.
constexpr int kButtonsZOrder = 10;
constexpr int kGateZOrder = 20;
constexpr int kGateTag = 26;
constexpr const char* kButtonSound = "sounds/go_back_button.mp3";

// These values do double duty: they tell the thumbnails apart in onContentSelect, and reach the
// host as the item number in leaveForOtherContent.
enum ThumbnailTag { kLeftThumbnail = 0, kMiddleThumbnail = 1, kRightThumbnail = 2 };

// The width and height of a button's picture as stored in its file.
[[nodiscard]] engine::Size pictureSize(const engine::MenuItem* button) {
    return button->normalImage()->contentSize();
}

// A null item counts as having no picture, so callers can pass on what getMenuItem returned.
[[nodiscard]] bool hasPicture(const engine::MenuItem* item) {
    const engine::Size size = item ? pictureSize(item) : engine::Size{};
    return size.width > 0 && size.height > 0;
}

// The size the row is laid out for: the middle picture's, or where the host named none or its
// picture is missing, a side thumbnail's, so that the sides keep their places on the panel
// instead of closing in on the centre.
[[nodiscard]] engine::Size thumbnailPlaceSize(const engine::MenuItem* middle,
                                              const engine::MenuItem* left,
                                              const engine::MenuItem* right) {
    for (const engine::MenuItem* item : {middle, left, right}) {
        if (hasPicture(item)) {
            return pictureSize(item);
        }
    }
    // With no picture at all the size is zero; the row is then laid out from the gaps alone.
    return {};
}

// Handed in by the application at launch.
EndScreenLayer::LoadingScreenFactory loadingScreenFactory = nullptr;

} // namespace

// The factory is shared by all end screens. It must be set before a game thumbnail is tapped, or
// the tap only logs a message.
void EndScreenLayer::setLoadingScreenFactory(LoadingScreenFactory factory) {
    loadingScreenFactory = factory;
}

EndScreenLayer* EndScreenLayer::create() {
    auto* layer = new EndScreenLayer();
    return engine::finishCreate(layer, layer->init());
}

// Clears the pointers without deleting what they point to; the delegate in particular is not owned
// here.
EndScreenLayer::~EndScreenLayer() {
    panel = nullptr;
    backButton = nullptr;
    nextButton = nullptr;
    againButton = nullptr;
    delegate = nullptr;
}

bool EndScreenLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    // Comes first because the panel below is scaled and centred from scaleX, scaleY and winSize.
    measureRunningWindow();

    addChild(createScreenDimming());
    panel = engine::Sprite::create("games_common/endscreen.png");
    panel->setScaleX(scaleX);
    panel->setScaleY(scaleY);
    panel->setPosition(winSize.width / 2, winSize.height / 2);
    addChild(panel);
    return true;
}

// Call this before initButtons: the index is passed to the host when the middle thumbnail is
// requested, and a later change does not rebuild the row.
void EndScreenLayer::setCurrentGameNum(int index) {
    gameIndex = index;
}

engine::MenuItem* EndScreenLayer::makeButton(const char* normalFile, const char* pressedFile,
                                             void (EndScreenLayer::*handler)()) {
    auto* button = engine::MenuItem::create(
        normalFile, pressedFile, [this, handler](engine::MenuItem*) { (this->*handler)(); });
    // The scale is set before the button is returned because initButtons spaces the row by each
    // button's bounding box.
    button->setScale(scaleMin);
    return button;
}

// Needs the panel from init, since the thumbnails are placed against it. Pass true for withNext if
// levelPassed or levelFailed will be called: both use nextButton, which is not made otherwise.
void EndScreenLayer::initButtons(bool withNext) {
    initContentItems();
    backButton = makeButton("buttons/endscreen_back_normal.png",
                            "buttons/endscreen_back_select.png", &EndScreenLayer::onBackSelect);
    againButton = makeButton("buttons/endscreen_again_normal.png",
                             "buttons/endscreen_again_select.png", &EndScreenLayer::onAgainSelect);
    if (!withNext) {
        const engine::Vec2 p{500 * scaleX, 400 * scaleY};
        backButton->setPosition(p);
        // The centres lie one back button width apart, so buttons of equal width touch without
        // overlapping.
        againButton->setPosition(p.x + backButton->boundingBox().size.width, p.y);
        auto* menu = engine::Menu::create({backButton, againButton});
        // With the menu at the origin, the positions given to its items count from the layer's own
        // corner.
        menu->setPosition(0, 0);
        addChild(menu, kButtonsZOrder);
        return;
    }
    // The gap is cut to whole points: at scaleX 0.75, 52.5 becomes 52. It is added to half a side
    // button's width, measured from the window's centre and not from the again button's edge.
    const float gap = static_cast<float>(static_cast<int>(70 * scaleX));
    const float y = 400 * scaleY;
    nextButton = makeButton("buttons/endscreen_next_normal.png",
                            "buttons/endscreen_next_select.png", &EndScreenLayer::onNextSelect);
    againButton->setPosition(winSize.width / 2, y);
    backButton->setPosition(winSize.width / 2 - backButton->boundingBox().size.width / 2 - gap, y);
    nextButton->setPosition(winSize.width / 2 + nextButton->boundingBox().size.width / 2 + gap, y);
    auto* menu = engine::Menu::create({backButton, againButton, nextButton});
    menu->setPosition(0, 0);
    addChild(menu, kButtonsZOrder);
}

void EndScreenLayer::initContentItems() {
    // The host's text lasts only a while, so each name is made into its item at once.
    engine::MenuItem* left = getMenuItem(RunJava::getLeftItem(), kLeftThumbnail);
    engine::MenuItem* middle = getMenuItem(RunJava::getMiddleItem(gameIndex), kMiddleThumbnail);
    engine::MenuItem* right = getMenuItem(RunJava::getRightItem(), kRightThumbnail);

    const engine::Size middleSize = thumbnailPlaceSize(middle, left, right);
    const float gap = static_cast<float>(static_cast<int>(50 * scaleX));
    // The middle picture's bottom edge (at its stored size) lies 23 points above the panel's.
    const float y = winSize.height / 2 - panel->boundingBox().size.height / 2 + 23 * scaleY +
                    middleSize.height / 2;
    // The side centres lie a full place width plus the gap from the middle. At scaleX 1 in a
    // window 1280 wide, a picture 200 wide puts them at 390 and 890, leaving 50 points between
    // neighbours of that width.
    const float leftX = winSize.width / 2 - middleSize.width * scaleX - gap;
    const float rightX = winSize.width / 2 + middleSize.width * scaleX + gap;

    std::vector<engine::MenuItem*> items;
    for (auto [item, x] :
         {std::pair{left, leftX}, std::pair{middle, winSize.width / 2}, std::pair{right, rightX}}) {
        // A thumbnail the host did not name is left out, while the others keep their places.
        if (item) {
            item->setAnchorPoint({0.5f, 0.5f});
            item->setPosition(x, y);
            items.push_back(item);
        }
    }
    auto* menu = engine::Menu::create(items);
    menu->setPosition(0, 0);
    addChild(menu, 0);
}

// Returns null when there is no name, which initContentItems allows for. Both states of the item
// use the same picture file.
engine::MenuItem* EndScreenLayer::getMenuItem(const char* name, int tag) {
    if (!name) {
        engine::logWarning("EndScreenLayer: the host named no picture for thumbnail %d", tag);
        return nullptr;
    }
    // A name too long for the buffer is cut short; its picture is then missing.
    NameBuffer fileName{};
    std::snprintf(fileName, sizeof fileName, "%s%s", "thumbs/", name);
    auto* normal = engine::Sprite::create(fileName);
    normal->setScale(scaleMin);
    auto* pressed = engine::Sprite::create(fileName);
    auto* item = engine::MenuItem::createWithSprites(
        normal, pressed, nullptr, [this](engine::MenuItem* sender) { onContentSelect(sender); });
    item->setTag(tag);
    return item;
}

void EndScreenLayer::addMainSprite(engine::Sprite* sprite) {
    mainSprite = sprite;
    addChild(sprite, 0);
}

// The sprite starts hidden and appears only through showCheeringHero(false).
void EndScreenLayer::addDownheartedSprite(engine::Sprite* sprite) {
    downheartedSprite = sprite;
    sprite->setVisible(false);
    addChild(sprite, 0);
}

// Shows one of the two heroes and hides the other. Without a downhearted sprite nothing changes,
// so the main sprite is not hidden with nothing to take its place.
void EndScreenLayer::showCheeringHero(bool cheering) {
    if (!downheartedSprite) {
        return;
    }
    downheartedSprite->setVisible(!cheering);
    if (mainSprite) {
        mainSprite->setVisible(cheering);
    }
}

// Unlike addMainSprite, this keeps no pointer, so showCheeringHero does not affect the picture.
void EndScreenLayer::addMainImageName(const char* fileName, engine::Vec2 point) {
    auto* sprite = engine::Sprite::create(fileName);
    sprite->setPosition(point);
    addChild(sprite, 0);
}

void EndScreenLayer::levelPassed() {
    const float y = static_cast<float>(static_cast<int>(397 * scaleY));
    const float gap = static_cast<float>(static_cast<int>(25 * scaleX));
    nextButton->setVisible(true);
    againButton->setPosition(winSize.width / 2, y);
    // Works from the stored picture width times scaleX, not the bounding box, and uses the full
    // width. At scaleX 1 in a window 1280 wide, buttons 100 wide are centred at 515, 640 and 765.
    backButton->setPosition(winSize.width / 2 - pictureSize(backButton).width * scaleX - gap, y);
    nextButton->setPosition(winSize.width / 2 + pictureSize(nextButton).width * scaleX + gap, y);
}

void EndScreenLayer::levelFailed() {
    const float y = static_cast<float>(static_cast<int>(397 * scaleY));
    const float gap = static_cast<float>(static_cast<int>(15 * scaleX));
    // Two buttons share the centre, each half its width plus the gap away. At scaleX 1 in a window
    // 1280 wide, buttons 100 wide are centred at 575 and 705, with 30 points between them.
    againButton->setPosition(winSize.width / 2 + pictureSize(againButton).width * scaleX / 2 + gap,
                             y);
    backButton->setPosition(winSize.width / 2 - pictureSize(backButton).width * scaleX / 2 - gap,
                            y);
    // The next button is hidden, not removed, so that levelPassed can show it again.
    nextButton->setVisible(false);
}

void EndScreenLayer::onBackSelect() {
    engine::Engine::current().audio().playEffect(kButtonSound);
    // The delegate must be set before any button is tapped. Its call comes last, so the handler
    // reads nothing of the layer afterwards.
    delegate->onScreenBackSelect();
}

void EndScreenLayer::onAgainSelect() {
    engine::Engine::current().audio().playEffect(kButtonSound);
    delegate->onScreenAgainSelect();
}

void EndScreenLayer::onNextSelect() {
    engine::Engine::current().audio().playEffect(kButtonSound);
    delegate->onScreenNextSelect();
}

void EndScreenLayer::onContentSelect(engine::MenuItem* item) {
    const int tag = item->tag();
    if (tag == kMiddleThumbnail && RunJava::isGame()) {
        // The game number goes to the host before the loading screen is made, because that screen
        // starts whichever game the host then holds.
        RunJava::setGameId(RunJava::getGameId());
        if (loadingScreenFactory == nullptr) {
            engine::logTagged("EndScreenLayer",
                              "no loading screen was handed in; call "
                              "EndScreenLayer::setLoadingScreenFactory at launch");
            return;
        }
        engine::Engine::current().director().replaceScene(loadingScreenFactory());
        return;
    }
    // Side thumbnails, and a middle one that is no game, lead out of the library, so they wait
    // behind the gate. The tag is captured by value and the menu item is not needed later.
    addChild(ParentalGate::create([this, tag] { leaveForOtherContent(tag); }), kGateZOrder,
             kGateTag);
}

void EndScreenLayer::leaveForOtherContent(int tag) {
    // The owner's clearTextures removes and frees this screen: nothing of it is read afterwards.
    delegate->clearTextures();
    // Any text other than "back" selects the host's goToOtherActivity. The tag is a by-value
    // parameter, so it is still readable here.
    RunJava::goToOtherActivity("aaa", tag);
}

// Null when no gate is open, because no child then carries the tag.
ParentalGate* EndScreenLayer::parentalGate() const {
    return dynamic_cast<ParentalGate*>(childByTag(kGateTag));
}

// Hiding the screen also closes an open gate, so it is not still there when the screen is shown
// again.
void EndScreenLayer::setVisible(bool visible) {
    if (!visible) {
        if (ParentalGate* gate = parentalGate()) {
            gate->close();
        }
    }
    Layer::setVisible(visible);
}
