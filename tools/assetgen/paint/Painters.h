#pragma once

#include "PictureKinds.h"

// The painters behind the drawing kinds; PictureKinds.cpp lists their keys.
namespace assetgen::paint {

// Screens and buttons.
void panel(Canvas& canvas, const Params& params, PaintContext& context);
void button(Canvas& canvas, const Params& params, PaintContext& context);
void backButton(Canvas& canvas, const Params& params, PaintContext& context);
void banner(Canvas& canvas, const Params& params, PaintContext& context);
void levelButton(Canvas& canvas, const Params& params, PaintContext& context);
void lockedLevel(Canvas& canvas, const Params& params, PaintContext& context);
void thumbnail(Canvas& canvas, const Params& params, PaintContext& context);

// Characters.
void figure(Canvas& canvas, const Params& params, PaintContext& context);
// The end screen's frog, cheering or downcast.
void frog(Canvas& canvas, const Params& params, PaintContext& context);
void fish(Canvas& canvas, const Params& params, PaintContext& context);
void shark(Canvas& canvas, const Params& params, PaintContext& context);
void mouse(Canvas& canvas, const Params& params, PaintContext& context);

// Small marks and effects.
void dot(Canvas& canvas, const Params& params, PaintContext& context);
void letter(Canvas& canvas, const Params& params, PaintContext& context);
void marker(Canvas& canvas, const Params& params, PaintContext& context);
void starBurst(Canvas& canvas, const Params& params, PaintContext& context);
void spinner(Canvas& canvas, const Params& params, PaintContext& context);

// Backdrops.
void backdrop(Canvas& canvas, const Params& params, PaintContext& context);
// Weed is painted first, then stones, then the optional sand bank over both. The ridge swings at
// most 8 pixels around its level, so blades rooted 12 below it keep their feet hidden. Setting
// "sand" takes one extra random draw before the blades, which changes their layout for the same
// seed.
void plants(Canvas& canvas, const Params& params, PaintContext& context);

// Dot-to-dot drawings, from the dot tables.
void outlineDrawing(Canvas& canvas, const Params& params, PaintContext& context);
void filledDrawing(Canvas& canvas, const Params& params, PaintContext& context);
void dotPreview(Canvas& canvas, const Params& params, PaintContext& context);

// Coin game pictures, from the coin tables.
void coinStory(Canvas& canvas, const Params& params, PaintContext& context);
void coinFramed(Canvas& canvas, const Params& params, PaintContext& context);
void coinLift(Canvas& canvas, const Params& params, PaintContext& context);
void cloudPuff(Canvas& canvas, const Params& params, PaintContext& context);
void coinBoard(Canvas& canvas, const Params& params, PaintContext& context);
void coinPreview(Canvas& canvas, const Params& params, PaintContext& context);

// The ice floe game: the sea, floes in their states, penguins, jumping fish, the dog, the reward
// star and the intro card drawn from the level tables.
void iceBackdrop(Canvas& canvas, const Params& params, PaintContext& context);
void floe(Canvas& canvas, const Params& params, PaintContext& context);
void penguin(Canvas& canvas, const Params& params, PaintContext& context);
void iceFish(Canvas& canvas, const Params& params, PaintContext& context);
void dogEyes(Canvas& canvas, const Params& params, PaintContext& context);
void dogHead(Canvas& canvas, const Params& params, PaintContext& context);
void rewardStar(Canvas& canvas, const Params& params, PaintContext& context);
void iceCard(Canvas& canvas, const Params& params, PaintContext& context);
// The Mars game.
void martian(Canvas& canvas, const Params& params, PaintContext& context);
void marsHero(Canvas& canvas, const Params& params, PaintContext& context);
void spaceship(Canvas& canvas, const Params& params, PaintContext& context);
void starrySky(Canvas& canvas, const Params& params, PaintContext& context);
void planet(Canvas& canvas, const Params& params, PaintContext& context);
void marsLand(Canvas& canvas, const Params& params, PaintContext& context);
void timeCounter(Canvas& canvas, const Params& params, PaintContext& context);
void touchRing(Canvas& canvas, const Params& params, PaintContext& context);
void helmet(Canvas& canvas, const Params& params, PaintContext& context);
void counterBack(Canvas& canvas, const Params& params, PaintContext& context);
void marsLevel(Canvas& canvas, const Params& params, PaintContext& context);
// The platformer: levels drawn from its line network, ducks, monsters, coins, friends' icons.
void platformWorld(Canvas& canvas, const Params& params, PaintContext& context);
void duck(Canvas& canvas, const Params& params, PaintContext& context);
void monster(Canvas& canvas, const Params& params, PaintContext& context);
void platformCoin(Canvas& canvas, const Params& params, PaintContext& context);
void friendIcon(Canvas& canvas, const Params& params, PaintContext& context);
// The intro card: a world of the network with the three ducks setting off towards a friend.
void platformCard(Canvas& canvas, const Params& params, PaintContext& context);

} // namespace assetgen::paint
