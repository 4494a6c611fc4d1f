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
void plants(Canvas& canvas, const Params& params, PaintContext& context);

// Dot-to-dot drawings, from the dot tables.
void outlineDrawing(Canvas& canvas, const Params& params, PaintContext& context);
void filledDrawing(Canvas& canvas, const Params& params, PaintContext& context);
void dotPreview(Canvas& canvas, const Params& params, PaintContext& context);

// The platformer: levels drawn from its line network, ducks, monsters, coins, friends' icons.
void platformWorld(Canvas& canvas, const Params& params, PaintContext& context);
void duck(Canvas& canvas, const Params& params, PaintContext& context);
void monster(Canvas& canvas, const Params& params, PaintContext& context);
void platformCoin(Canvas& canvas, const Params& params, PaintContext& context);
void friendIcon(Canvas& canvas, const Params& params, PaintContext& context);

} // namespace assetgen::paint
