#pragma once

#include "Image.h"

#include <string>

namespace assetgen {

// The PNG file of an image: 8-bit RGBA, not interlaced, every row stored unfiltered and the
// whole compressed at zlib's fast level 3. The games decode their pictures while they start,
// so the file is written for decoding speed: undoing the usual adaptive row filters and
// inflating the default level's stream were most of what decoding a sheet cost, and this form
// decodes close to four times faster while, for these pictures of flat colours, it is hardly
// larger. The same pixels always give the same bytes.
[[nodiscard]] std::string encodePng(const Image& image);

} // namespace assetgen
