/*
 * Decodes and encodes UTF-8 one code point at a time. Callers loop over decode with a shared index
 * until it reaches the end of the text.
 */
#include "host/Utf8.h"

namespace utf8 {

namespace {

bool isSurrogate(char32_t codePoint) {
    return codePoint >= 0xd800 && codePoint <= 0xdfff;
}

} // namespace

char32_t decode(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    std::size_t length = 0;
    char32_t codePoint = 0;
    // The lowest value that needs this sequence length; anything below it was written in too many
    // bytes.
    char32_t smallest = 0;
    if ((lead & 0xe0) == 0xc0) {
        length = 2;
        codePoint = lead & 0x1f;
        smallest = 0x80;
    } else if ((lead & 0xf0) == 0xe0) {
        length = 3;
        codePoint = lead & 0x0f;
        smallest = 0x800;
    } else if ((lead & 0xf8) == 0xf0) {
        length = 4;
        codePoint = lead & 0x07;
        smallest = 0x10000;
    } else {
        ++at;
        return kReplacement;
    }
    // Since at lies inside the text, the subtraction cannot wrap, and the check keeps the loop
    // below within bounds.
    if (length > text.size() - at) {
        ++at;
        return kReplacement;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xc0) != 0x80) {
            // Only the lead byte is skipped, since the byte that broke the sequence may start a
            // character: E2 41 reads as U+FFFD, then A.
            ++at;
            return kReplacement;
        }
        // E2 82 AC builds up as 0x2, 0x82, then 0x20AC, the euro sign.
        codePoint = (codePoint << 6) | (next & 0x3f);
    }
    // C0 80 decodes to 0, below 0x80, so it is refused; the 80 left over then reads as a second
    // U+FFFD.
    if (codePoint < smallest || codePoint > 0x10ffff || isSurrogate(codePoint)) {
        ++at;
        return kReplacement;
    }
    at += length;
    return codePoint;
}

void append(std::string& out, char32_t codePoint) {
    if (isSurrogate(codePoint) || codePoint > 0x10ffff) {
        codePoint = kReplacement;
    }
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xc0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3f));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xe0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (codePoint & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (codePoint & 0x3f));
    }
}

} // namespace utf8
