/*
 * Holds the table of picture kinds a manifest entry can name, each with the keys it accepts and
 * the function that paints it. The key rules used by several kinds are constants, and makeKinds
 * copies them into the rows next to rules that belong to one kind. pictureKinds builds the table
 * once and keeps it, so the pointers that findPictureKind returns into it stay good for the rest
 * of the run.
 */
#include "PictureKinds.h"

#include "games/coins/CoinTables.h"
#include "games/dots/DotTables.h"
#include "games/ice/IceTables.h"
#include "games/platformer/PlatNetworkTables.h"
#include "paint/Painters.h"

#include <algorithm>

namespace assetgen {

namespace {

// For kinds that cannot be painted without a colour. A kind that can do without one, such as
// "filled", writes its own rule for the same key.
const KeyRule COLOR{"color", ValueType::Color, true};
// Buttons and cards show pictures, not words: an older manifest's label stands for its icon or
// scene.
const KeyRule LABEL{"label", ValueType::Text};
// A flag counts by its presence: Params::flag only asks whether the key was set, so leaving it out
// means not pressed.
const KeyRule PRESSED{"pressed", ValueType::Flag};
// The two zeros only fill the places of the number limits, which come before the list of allowed
// words.
const KeyRule FACING{"facing", ValueType::Word, true, 0, 0, {"left", "right"}};
// Counts from 1, and the upper limit comes from the game's own table, so it follows when drawings
// are added there.
const KeyRule DRAWING{"drawing", ValueType::Integer, true, 1, dots::DRAWING_COUNT};
const KeyRule DOT_SIZE{"dotsize", ValueType::Integer, true, 1, 400};
// Limited by the coin game's table in the same way, again counting from 1.
const KeyRule COIN_PICTURE{"picture", ValueType::Integer, true, 1, coins::ITEM_COUNT};
// A frame of an animation: its number `step` within the numbers `first` to `last`.
const KeyRule STEP{"step", ValueType::Integer, true, 0, 9999};
// Each rule limits one number by itself, and nothing in this table ties the three together: step 5
// with first 8 and last 9 meets all three rules.
const KeyRule FIRST{"first", ValueType::Integer, true, 0, 9999};
// Also used without FIRST, by "marshero" and "spaceship", whose frames are numbered by MARS_FRAME
// and so start at 1.
const KeyRule LAST{"last", ValueType::Integer, true, 0, 9999};
// Starts at 1, unlike STEP, which allows 0.
const KeyRule MARS_FRAME{"frame", ValueType::Integer, true, 1, 999};

// To add a kind, add a row with a name not used yet, its key rules and its painter from the paint
// namespace. The same key may have different limits in different rows, so check before sharing a
// rule: "steps" must be at least 2 for "starburst" and "cloudpuff" but may be 1 for "touchring"
// and "monster".
std::vector<PictureKind> makeKinds() {
    using namespace paint;
    // A rule reads: key, type, whether it is required, lowest and highest number, allowed words;
    // the places at the end may be left out. Painters read required keys without checking, and
    // Params throws when such a key is absent, so a key made optional here needs a painter that
    // tests for it or uses a fallback.
    std::vector<PictureKind> kinds = {
        {"panel", {COLOR, {"border", ValueType::Color}}, panel},
        {"button",
         {COLOR,
          LABEL,
          PRESSED,
          {"icon", ValueType::Word, false, 0, 0, {"play", "again", "next", "back", "door"}}},
         button},
        {"backbutton", {COLOR, PRESSED}, backButton},
        {"banner", {COLOR, {"label", ValueType::Text, true}}, banner},
        {"levelbutton", {COLOR, {"number", ValueType::Integer, true, 0, 999}}, levelButton},
        {"lockedlevel", {{"number", ValueType::Integer, true, 0, 999}}, lockedLevel},
        {"thumbnail",
         {COLOR,
          LABEL,
          {"scene",
           ValueType::Word,
           false,
           0,
           0,
           {"mars", "dots", "ducks", "coins", "ice", "videos", "more"}}},
         thumbnail},
        {"figure", {COLOR}, figure},
        {"frog", {COLOR, {"mood", ValueType::Word, true, 0, 0, {"happy", "sad"}}}, frog},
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
        {"filled", {{"color", ValueType::Color}, DRAWING, DOT_SIZE}, filledDrawing},
        {"dotpreview", {COLOR, DRAWING}, dotPreview},
        {"coinstory", {COIN_PICTURE, STEP}, coinStory},
        {"coinframed", {COIN_PICTURE}, coinFramed},
        {"coinlift", {COIN_PICTURE, STEP}, coinLift},
        {"cloudpuff", {STEP, {"steps", ValueType::Integer, true, 2, 999}}, cloudPuff},
        {"coinboard",
         {{"top", ValueType::Color, true},
          {"bottom", ValueType::Color, true},
          {"picturesize", ValueType::Integer, true, 1, 400}},
         coinBoard},
        {"coinpreview", {COLOR}, coinPreview},
        {"icebackdrop",
         {{"sky", ValueType::Color, true}, {"sea", ValueType::Color, true}},
         iceBackdrop},
        {"floe",
         {{"look", ValueType::Integer, true, 1, 5},
          {"state", ValueType::Word, true, 0, 0, {"idle", "touch", "correct", "wrong"}},
          STEP,
          FIRST,
          LAST},
         floe},
        {"penguin",
         {COLOR,
          {"mood", ValueType::Word, true, 0, 0, {"idle", "sad", "happy"}},
          STEP,
          FIRST,
          LAST},
         penguin},
        {"icefish", {COLOR, STEP, {"steps", ValueType::Integer, true, 2, 9999}}, iceFish},
        {"dogeyes", {STEP, {"steps", ValueType::Integer, true, 2, 9999}}, dogEyes},
        {"doghead", {COLOR}, dogHead},
        {"rewardstar", {COLOR}, rewardStar},
        {"icecard", {COLOR, {"level", ValueType::Integer, true, 1, ice::LEVEL_COUNT}}, iceCard},
        // The Mars game.
        {"martian",
         {COLOR, MARS_FRAME, {"mood", ValueType::Word, true, 0, 0, {"good", "pink"}}},
         martian},
        {"marshero",
         {COLOR, MARS_FRAME, {"jump", ValueType::Integer, true, 1, 999}, LAST},
         marsHero},
        {"spaceship", {COLOR, MARS_FRAME, LAST}, spaceship},
        {"starrysky", {COLOR, MARS_FRAME}, starrySky},
        {"planet", {COLOR, {"ring", ValueType::Flag}}, planet},
        {"marsland",
         {COLOR,
          {"shape",
           ValueType::Word,
           true,
           0,
           0,
           {"volcano", "hill", "ground", "crater", "rock", "cave", "plant", "tree", "smoke",
            "glow"}}},
         marsLand},
        {"timecounter", {{"seconds", ValueType::Integer, true, 1, 99}}, timeCounter},
        {"touchring",
         {COLOR,
          {"step", ValueType::Integer, true, 1, 999},
          {"steps", ValueType::Integer, true, 1, 999}},
         touchRing},
        {"helmet", {COLOR, {"tilt", ValueType::Integer, true, -360, 360}}, helmet},
        {"counterback",
         {COLOR,
          {"border", ValueType::Color},
          {"helmet", ValueType::Color, true},
          {"helmetx", ValueType::Integer, true, 0, 4096},
          {"helmety", ValueType::Integer, true, 0, 4096},
          {"helmetsize", ValueType::Integer, true, 1, 4096}},
         counterBack},
        {"marslevel", {{"number", ValueType::Integer, true, 1, 99}}, marsLevel},
        {"platworld",
         {{"world", ValueType::Integer, true, 1, platformer::WORLD_COUNT},
          {"top", ValueType::Color, true},
          {"bottom", ValueType::Color, true},
          {"ground", ValueType::Color, true}},
         platformWorld},
        {"platcard",
         {{"world", ValueType::Integer, true, 1, platformer::WORLD_COUNT},
          {"top", ValueType::Color, true},
          {"bottom", ValueType::Color, true},
          {"ground", ValueType::Color, true}},
         platformCard},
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
    // Built on the first call and never changed afterwards. A table that grew later could move its
    // rows and leave earlier pointers to them dangling.
    static const std::vector<PictureKind> kinds = makeKinds();
    return kinds;
}

// Gives nullptr for an unknown name, so the caller must test the result before using it. The
// pointer refers to the shared table and must not be deleted.
const PictureKind* findPictureKind(std::string_view name) {
    const auto& kinds = pictureKinds();
    // Searches from the top for an exact match, capitals included: "frog" is found, "Frog" is not.
    // Were a name listed twice, the earlier row would win.
    const auto found = std::find_if(kinds.begin(), kinds.end(),
                                    [name](const PictureKind& kind) { return kind.name == name; });
    // Takes the address of the row itself, not of a copy, so two lookups of one name give equal
    // pointers.
    return found == kinds.end() ? nullptr : &*found;
}

} // namespace assetgen
