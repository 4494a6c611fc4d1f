#pragma once

#include "Image.h"

#include <string>

namespace assetgen {

// The PNG file of an image: 8-bit RGBA, not interlaced, every row stored unfiltered and the
// whole compressed by zlib's fast level. The games decode their pictures while they start, so
// the file is written for decoding speed: undoing the row filters, and inflating a stream of
// the slower levels' lazy matches, is most of what decoding a sheet costs, and for these
// pictures of flat colours the fast form is no larger. The same pixels always give the same
// bytes.
[[nodiscard]] std::string encodePng(const Image& image);

} // namespace assetgen
