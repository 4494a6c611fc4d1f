#include "PictureKinds.h"

#include "games/dots/DotTables.h"
#include "games/platformer/PlatNetworkTables.h"
#include "paint/Painters.h"

#include <algorithm>

namespace assetgen {

namespace {

const KeyRule COLOR{"color", ValueType::Color, true};
const KeyRule LABEL{"label", ValueType::Text, true};
const KeyRule PRESSED{"pressed", ValueType::Flag};
const KeyRule FACING{"facing", ValueType::Word, true, 0, 0, {"left", "right"}};
const KeyRule DRAWING{"drawing", ValueType::Integer, true, 1, dots::DRAWING_COUNT};
const KeyRule DOT_SIZE{"dotsize", ValueType::Integer, true, 1, 400};

std::vector<PictureKind> makeKinds() {
    using namespace paint;
    std::vector<PictureKind> kinds = {
        {"panel", {COLOR, {"border", ValueType::Color}}, panel},
        {"button", {COLOR, LABEL, PRESSED}, button},
        {"backbutton", {COLOR, PRESSED}, backButton},
        {"banner", {COLOR, LABEL}, banner},
        {"levelbutton", {COLOR, {"number", ValueType::Integer, true, 0, 999}}, levelButton},
        {"lockedlevel", {{"number", ValueType::Integer, true, 0, 999}}, lockedLevel},
        {"thumbnail", {COLOR, LABEL}, thumbnail},
        {"figure", {COLOR}, figure},
        {"fish", {COLOR, FACING}, fish},
        {"shark", {COLOR, FACING}, shark},
        {"mouse", {COLOR, {"pose", ValueType::Integer, true, 0, 9999}}, mouse},
        {"dot", {COLOR, {"rim", ValueType::Color}}, dot},
        {"letter", {COLOR, {"letter", ValueType::Text, true}}, letter},
        {"marker", {COLOR}, marker},
        {"starburst",
         {COLOR,
          {"step", ValueType::Integer, true, 1, 999},
          {"steps", ValueType::Integer, true, 2, 999}},
         starBurst},
        {"spinner", {COLOR}, spinner},
        {"backdrop",
         {{"top", ValueType::Color, true},
          {"bottom", ValueType::Color, true},
          {"bubbles", ValueType::Integer, false, 0, 1000}},
         backdrop},
        {"plants",
         {COLOR, {"sand", ValueType::Color}, {"sandheight", ValueType::Integer, false, 1, 4000}},
         plants},
        {"outline",
         {COLOR, DRAWING, DOT_SIZE, {"lettersize", ValueType::Integer, true, 1, 400}},
         outlineDrawing},
        {"filled", {COLOR, DRAWING, DOT_SIZE, {"border", ValueType::Color}}, filledDrawing},
        {"dotpreview", {COLOR, DRAWING}, dotPreview},
        {"platworld",
         {{"world", ValueType::Integer, true, 1, platformer::WORLD_COUNT},
          {"top", ValueType::Color, true},
          {"bottom", ValueType::Color, true},
          {"ground", ValueType::Color, true}},
         platformWorld},
        {"duck",
         {COLOR,
          {"pose", ValueType::Word, true, 0, 0, {"walk", "climb", "slope", "tube"}},
          {"step", ValueType::Integer, true, 0, 999}},
         duck},
        {"monster",
         {COLOR,
          {"family",
           ValueType::Word,
           true,
           0,
           0,
           {"violet", "blue", "orangedino", "bird", "crocodile", "sittingdino"}},
          {"step", ValueType::Integer, true, 1, 999},
          {"steps", ValueType::Integer, true, 1, 999}},
         monster},
        {"platcoin", {COLOR, {"step", ValueType::Integer, true, 1, 99}}, platformCoin},
        {"friendicon",
         {COLOR, {"state", ValueType::Word, true, 0, 0, {"a", "b", "c"}}},
         friendIcon},
    };
    return kinds;
}

} // namespace

const std::vector<PictureKind>& pictureKinds() {
    static const std::vector<PictureKind> kinds = makeKinds();
    return kinds;
}

const PictureKind* findPictureKind(std::string_view name) {
    const auto& kinds = pictureKinds();
    const auto found = std::find_if(kinds.begin(), kinds.end(),
                                    [name](const PictureKind& kind) { return kind.name == name; });
    return found == kinds.end() ? nullptr : &*found;
}

} // namespace assetgen
