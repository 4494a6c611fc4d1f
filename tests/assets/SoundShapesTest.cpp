// How the generated sounds are heard, measured on the files as a player decodes them: music loops
// long enough to be a tune rather than one figure over and over, joins that do not click, monsters
// told apart by ear, a take-off that rises, and speech whose words run together.

#include "Manifest.h"
#include "TestSupport.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <numbers>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using assettest::TREE;

// The file decoded by sox to mono samples in [-1, 1] at `rate`.
std::vector<double> decode(const fs::path& file, int rate) {
    const assettest::TempFolder temp;
    const fs::path raw = temp.path() / "sound.raw";
    const assettest::RunResult run =
        assettest::runCommand({"sox", file.string(), "-t", "raw", "-e", "signed", "-b", "16", "-c",
                               "1", "-r", std::to_string(rate), raw.string()});
    EXPECT_EQ(run.exitStatus, 0) << run.errorOutput;
    const std::string bytes = assettest::readFile(raw);
    std::vector<double> samples(bytes.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const auto low = static_cast<unsigned char>(bytes[2 * i]);
        const auto high = static_cast<unsigned char>(bytes[2 * i + 1]);
        samples[i] = static_cast<std::int16_t>(low | (high << 8)) / 32768.0;
    }
    return samples;
}

double peak(const std::vector<double>& samples, std::size_t from, std::size_t to) {
    double loudest = 0;
    for (std::size_t i = from; i < std::min(to, samples.size()); ++i) {
        loudest = std::max(loudest, std::abs(samples[i]));
    }
    return loudest;
}

void fft(std::vector<std::complex<double>>& a, bool inverse) {
    const std::size_t n = a.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) {
            j ^= bit;
        }
        j ^= bit;
        if (i < j) {
            std::swap(a[i], a[j]);
        }
    }
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const double angle =
            2 * std::numbers::pi / static_cast<double>(length) * (inverse ? 1 : -1);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (std::size_t i = 0; i < n; i += length) {
            std::complex<double> w(1);
            for (std::size_t j = 0; j < length / 2; ++j) {
                const auto u = a[i + j], v = a[i + j + length / 2] * w;
                a[i + j] = u + v;
                a[i + j + length / 2] = u - v;
                w *= step;
            }
        }
    }
}

// How closely the loop, played round and round, matches itself shifted by each lag from
// `shortest` samples to half its length: 1 for a loop that is one figure repeated at that lag.
double closestSelfMatch(const std::vector<double>& loop, std::size_t shortest) {
    const std::size_t n = loop.size();
    std::size_t size = 1;
    while (size < 2 * n) {
        size <<= 1;
    }
    std::vector<std::complex<double>> spectrum(size);
    std::copy(loop.begin(), loop.end(), spectrum.begin());
    fft(spectrum, false);
    for (auto& v : spectrum) {
        v = std::norm(v);
    }
    fft(spectrum, true);
    // The round trip at lag L is the straight match at L plus the one at n - L.
    const auto around = [&](std::size_t lag) {
        return (spectrum[lag].real() + spectrum[n - lag].real()) / static_cast<double>(size);
    };
    const double whole = spectrum[0].real() / static_cast<double>(size);
    double closest = 0;
    for (std::size_t lag = shortest; lag <= n / 2; ++lag) {
        closest = std::max(closest, around(lag) / whole);
    }
    return closest;
}

class SoundShapes : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        manifest = new assetgen::Manifest(assetgen::loadManifest(ASSETGEN_MANIFEST_DIR));
    }
    static void TearDownTestSuite() { delete manifest; }

    static assetgen::Manifest* manifest;
};

assetgen::Manifest* SoundShapes::manifest = nullptr;

// Each loop is a tune of 20 s or more, no figure of it repeats the whole loop at a shorter
// period, and it begins and ends in near silence so that it starts over without a click whatever
// the decoder pads at the join.
TEST_F(SoundShapes, LoopsAreLongTunesThatJoinInSilence) {
    constexpr int RATE = 8000;
    int checked = 0;
    for (const assetgen::SoundEntry& sound : manifest->sounds) {
        if (sound.kind != assetgen::SoundKind::Loop) {
            continue;
        }
        SCOPED_TRACE(sound.path);
        const std::vector<double> loop = decode(TREE / sound.path, RATE);
        EXPECT_GE(static_cast<double>(loop.size()) / RATE, 20.0);
        const double loudest = peak(loop, 0, loop.size());
        EXPECT_GT(loudest, 0.05);
        EXPECT_LT(peak(loop, 0, RATE / 100), 0.01 * loudest) << "the loop starts abruptly";
        EXPECT_LT(peak(loop, loop.size() - RATE / 20, loop.size()), 0.01 * loudest)
            << "the loop is still sounding when it starts over";
        EXPECT_LT(closestSelfMatch(loop, RATE), 0.75) << "the loop repeats one figure";
        ++checked;
    }
    EXPECT_GE(checked, 5);
}

// A sound's shape over its length: in eight slices, the loudness (as a share of the loudest
// slice) and the zero crossings (as a share of their mean, which itself says the pitch).
struct Contour {
    double loudness[8] = {};
    double crossings[8] = {};
    double meanCrossings = 0;
};

Contour contour(const std::vector<double>& samples) {
    Contour shape;
    const std::size_t slice = samples.size() / 8;
    double loudest = 0;
    for (int s = 0; s < 8; ++s) {
        double energy = 0;
        int crossings = 0;
        for (std::size_t i = s * slice; i < (s + 1) * slice; ++i) {
            energy += samples[i] * samples[i];
            crossings += i > 0 && (samples[i] >= 0) != (samples[i - 1] >= 0);
        }
        shape.loudness[s] = std::sqrt(energy / static_cast<double>(slice));
        shape.crossings[s] = crossings;
        loudest = std::max(loudest, shape.loudness[s]);
        shape.meanCrossings += crossings / 8.0;
    }
    for (int s = 0; s < 8; ++s) {
        shape.loudness[s] /= loudest;
        shape.crossings[s] /= shape.meanCrossings;
    }
    return shape;
}

// How far apart two sounds are heard: their loudness and pitch contours, and their pitch.
double apart(const Contour& a, const Contour& b) {
    double distance = std::abs(std::log2(a.meanCrossings / b.meanCrossings));
    for (int s = 0; s < 8; ++s) {
        distance += std::abs(a.loudness[s] - b.loudness[s]) / 4;
        distance += std::abs(a.crossings[s] - b.crossings[s]) / 4;
    }
    return distance;
}

TEST_F(SoundShapes, TheFiveMonstersSoundApart) {
    std::vector<std::pair<std::string, Contour>> monsters;
    for (const assetgen::SoundEntry& sound : manifest->sounds) {
        if (sound.path.find("sounds/Monster") != std::string::npos) {
            monsters.emplace_back(sound.path, contour(decode(TREE / sound.path, 22050)));
        }
    }
    ASSERT_EQ(monsters.size(), 5u);
    for (std::size_t i = 0; i < monsters.size(); ++i) {
        for (std::size_t j = i + 1; j < monsters.size(); ++j) {
            EXPECT_GT(apart(monsters[i].second, monsters[j].second), 1.0)
                << monsters[i].first << " and " << monsters[j].first << " sound alike";
        }
    }
}

// The take-off is a whoosh of rushing air that rises: far more zero crossings at its end than at
// its start, and it lasts while the ship climbs.
TEST_F(SoundShapes, TheTakeOffWhooshRises) {
    const auto takeOff = std::find_if(
        manifest->sounds.begin(), manifest->sounds.end(),
        [](const assetgen::SoundEntry& s) { return s.path.ends_with("Take_Off.mp3"); });
    ASSERT_NE(takeOff, manifest->sounds.end());
    const std::vector<double> whoosh = decode(TREE / takeOff->path, 22050);
    EXPECT_GE(whoosh.size(), 22050u * 3 / 2);
    const Contour shape = contour(whoosh);
    EXPECT_GT(shape.crossings[6], 2.5 * shape.crossings[1]);
    EXPECT_GT(shape.crossings[4], shape.crossings[2]);
}

// Speech runs its words together: inside the spoken part, a stillness of more than 0.1 s comes
// only where the text has a mark between clauses (a comma, a full stop), and none lasts 0.35 s.
TEST_F(SoundShapes, SpeechRunsItsWordsTogether) {
    constexpr int RATE = 22050;
    constexpr std::size_t WINDOW = RATE / 100;
    int checked = 0;
    for (const assetgen::SoundEntry& sound : manifest->sounds) {
        if (sound.kind != assetgen::SoundKind::Speech || sound.text.empty()) {
            continue;
        }
        SCOPED_TRACE(sound.path);
        const std::vector<double> voice = decode(TREE / sound.path, RATE);
        std::vector<bool> loud;
        for (std::size_t at = 0; at + WINDOW <= voice.size(); at += WINDOW) {
            loud.push_back(peak(voice, at, at + WINDOW) > 0.02);
        }
        const auto first = std::find(loud.begin(), loud.end(), true);
        const auto last = std::find(loud.rbegin(), loud.rend(), true).base();
        ASSERT_LT(first, last);
        std::vector<double> stillnesses;
        for (auto at = first; at < last;) {
            const auto quietEnd = std::find(at, last, true);
            if (quietEnd > at) {
                stillnesses.push_back(static_cast<double>(quietEnd - at) / 100);
            }
            at = std::find(quietEnd, last, false);
        }
        int clauseMarks = 0;
        for (std::size_t i = 0; i + 1 < sound.text.size(); ++i) {
            clauseMarks += std::string_view(".,!?:;").find(sound.text[i]) != std::string::npos &&
                           sound.text[i + 1] == ' ';
        }
        const auto pauses = std::count_if(stillnesses.begin(), stillnesses.end(),
                                          [](double seconds) { return seconds > 0.1; });
        EXPECT_LE(pauses, clauseMarks) << "pauses between the words of a clause";
        EXPECT_LT(stillnesses.empty() ? 0
                                      : *std::max_element(stillnesses.begin(), stillnesses.end()),
                  0.35);
        ++checked;
    }
    EXPECT_GE(checked, 5);
}

} // namespace
