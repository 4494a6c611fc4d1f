#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

struct Mix_Chunk;

namespace engine {

// Background music and sound effects. Every call is also written to a journal that tests and
// scene dumps read. Output goes through SDL_mixer when a device opened; otherwise the engine
// is silent but behaves the same (handles, journal).
class AudioEngine {
  public:
    struct JournalEntry {
        std::string call; // "playMusic", "stopMusic", "pauseMusic", "resumeMusic",
                          // "preloadEffect", "playEffect", "stopEffect", "stopAllEffects"
        std::string path; // asset path where the call names one
        bool loop = false;
        unsigned handle = 0;
        // How many frames had run when the call was made (see setFrameClock).
        std::uint64_t frame = 0;
    };

    explicit AudioEngine(bool openDevice);
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;
    ~AudioEngine();

    void playBackgroundMusic(const std::string& path, bool loop);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // The music last started and not stopped ("" when none), and whether it is paused.
    [[nodiscard]] const std::string& currentMusic() const { return music_; }
    [[nodiscard]] bool isMusicPaused() const { return musicPaused_; }
    [[nodiscard]] bool isMusicLooping() const { return musicLoop_; }
    // Whether music sounds now: named, not paused, its file readable, and (with a device) the
    // mixer still playing it. Without a device a file counts as readable when its header
    // passes the check of SoundFileCheck.h.
    [[nodiscard]] bool isMusicPlaying() const;

    void preloadEffect(const std::string& path);
    // Returns a handle of at least 1 for stopEffect.
    unsigned playEffect(const std::string& path, bool loop = false);
    void stopEffect(unsigned handle);
    void stopAllEffects();

    // Where the journal reads the frame number of each call; without it every call is at 0.
    void setFrameClock(std::function<std::uint64_t()> clock) { frameClock_ = std::move(clock); }

    [[nodiscard]] bool hasOutput() const { return deviceOpen_; }
    [[nodiscard]] const std::vector<JournalEntry>& journal() const { return journal_; }
    // The journal keeps at most this many of the latest calls.
    static constexpr std::size_t kJournalLimit = 4096;
    // Returns the journal and starts a new one.
    std::vector<JournalEntry> takeJournal();

  private:
    // Logs a sound file that cannot be read, once per path.
    void reportMissing(const std::string& path, const char* why);
    // Without a device nothing decodes the sounds, so each file's header is checked once and
    // a damaged or missing file is reported; returns whether it passed.
    bool checkSound(const std::string& path);
    // Reads and decodes an effect; null (reported) when that fails.
    Mix_Chunk* loadEffect(const std::string& path);

    bool deviceOpen_ = false;
    std::string music_;
    bool musicPaused_ = false;
    bool musicLoop_ = false;
    bool musicReadable_ = false;
    unsigned nextHandle_ = 1;
    void record(JournalEntry entry);

    std::vector<JournalEntry> journal_;
    std::function<std::uint64_t()> frameClock_;
    std::set<std::string> reportedMissing_;
    std::map<std::string, bool> checkedSounds_;
    struct Device;
    Device* device_ = nullptr;
};

} // namespace engine
