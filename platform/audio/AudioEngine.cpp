/*
 * Plays one background track and overlapping effects through SDL_mixer, or imitates that without
 * sound when no device opened. The constructor settles which: device_ is either set for the
 * object's whole life or stays null, and the playback methods branch on it. Each playback call is
 * journaled first, so both modes leave the same record. Effects and silent checks read a file once
 * per path and keep the outcome, failures included, while audible music is loaded anew at each
 * start. A file that cannot be read leads to a log line, not to an error for the caller.
 */
#include "platform/audio/AudioEngine.h"

#include "platform/audio/QuietSoundLibrary.h"
#include "platform/audio/SoundFileCheck.h"
#include "platform/base/Current.h"
#include "platform/base/Log.h"
#include "platform/resources/AssetRoot.h"
#include "platform/resources/FileBytes.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <optional>
#include <utility>

namespace engine {

namespace {

// Sets both the mixer's channel count and the length of channelHandles, so that a channel number
// can index that vector; the two must stay equal.
constexpr int mixingChannels = 32;

std::string resolved(const std::string& path) {
    return Current<AssetRoot>::get().resolve(path);
}

} // namespace

// What only an open device needs: the loaded sounds and which effect plays on which channel.
struct AudioEngine::Device {
    Mix_Music* music = nullptr;
    std::map<std::string, Mix_Chunk*> effects; // null for a file that cannot be read
    // Indexed by mixer channel; 0 means no handle is kept there. An effect that ends by itself
    // leaves its handle behind until the channel is reused or stopped.
    std::vector<unsigned> channelHandles = std::vector<unsigned>(mixingChannels, 0);
};

// A failure at either step undoes what was started before it and leaves device_ null, which is
// what selects silent mode.
AudioEngine::AudioEngine(bool openDevice) {
    if (!openDevice) {
        return;
    }
    // The one line below says why there is no sound; the sound library's own lines would only
    // bury it.
    quietSoundLibrary();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logTagged("engine", "no audio (%s): sounds are silent", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logTagged("engine", "no audio device (%s): sounds are silent", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(mixingChannels);
    device_ = new Device();
    deviceOpen_ = true;
}

AudioEngine::~AudioEngine() {
    if (!device_) {
        return;
    }
    // Playback halts before the music and chunks are freed, because the mixer reads them while
    // they play. They must also be freed before the mixer closes.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_FreeMusic(device_->music);
    for (auto& [path, chunk] : device_->effects) {
        Mix_FreeChunk(chunk);
    }
    delete device_;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    record({"playMusic", path, loop, 0});
    music_ = path;
    musicPaused_ = false;
    musicLoop_ = loop;
    if (!device_) {
        musicReadable_ = checkSound(path);
        return;
    }
    Mix_HaltMusic();
    Mix_FreeMusic(device_->music);
    // The early return below would otherwise leave a pointer to freed music, which the next start
    // or the destructor would free again.
    device_->music = nullptr;
    // The mixer reads music as it plays, so it opens the file itself; a folder or a pipe
    // would stall or confuse it.
    std::string failure;
    if (!FileBytes::isReadableFile(resolved(path), failure)) {
        reportMissing(path, failure.c_str());
        musicReadable_ = false;
        return;
    }
    device_->music = Mix_LoadMUS(resolved(path).c_str());
    musicReadable_ = device_->music != nullptr;
    if (!device_->music) {
        reportMissing(path, Mix_GetError());
        return;
    }
    Mix_PlayMusic(device_->music, loop ? -1 : 0);
}

void AudioEngine::stopBackgroundMusic() {
    record({"stopMusic", "", false, 0});
    music_.clear();
    musicPaused_ = false;
    musicLoop_ = false;
    musicReadable_ = false;
    if (device_) {
        Mix_HaltMusic();
    }
}

void AudioEngine::pauseBackgroundMusic() {
    record({"pauseMusic", "", false, 0});
    // Pausing with no music named leaves the flag false, so music started later does not depend on
    // it.
    musicPaused_ = !music_.empty();
    if (device_) {
        Mix_PauseMusic();
    }
}

void AudioEngine::resumeBackgroundMusic() {
    record({"resumeMusic", "", false, 0});
    musicPaused_ = false;
    if (device_) {
        Mix_ResumeMusic();
    }
}

void AudioEngine::preloadEffect(const std::string& path) {
    record({"preloadEffect", path, false, 0});
    if (!device_) {
        checkSound(path);
        return;
    }
    // A null entry counts as present too, so a file that failed to load is not read again.
    if (!device_->effects.contains(path)) {
        device_->effects.emplace(path, loadEffect(path));
    }
}

unsigned AudioEngine::playEffect(const std::string& path, bool loop) {
    const unsigned handle = nextHandle_;
    // Handles start at one and skip zero when they wrap, so zero never names an effect.
    nextHandle_ = nextHandle_ == ~0U ? 1 : nextHandle_ + 1;
    record({"playEffect", path, loop, handle});
    if (!device_) {
        checkSound(path);
        return handle;
    }
    auto found = device_->effects.find(path);
    if (found == device_->effects.end()) {
        found = device_->effects.emplace(path, loadEffect(path)).first;
    }
    if (!found->second) {
        return handle;
    }
    // The mixer picks a free channel, or returns -1 when all 32 are busy. The caller still gets
    // its handle then, but no channel carries it and stopEffect finds nothing to halt.
    const int channel = Mix_PlayChannel(-1, found->second, loop ? -1 : 0);
    if (channel >= 0 && channel < mixingChannels) {
        device_->channelHandles[static_cast<std::size_t>(channel)] = handle;
    }
    return handle;
}

void AudioEngine::stopEffect(unsigned handle) {
    record({"stopEffect", "", false, handle});
    if (!device_ || handle == 0) {
        return;
    }
    auto& handles = device_->channelHandles;
    // A channel reused by a later effect no longer carries this handle, so it keeps playing.
    auto channel = std::find(handles.begin(), handles.end(), handle);
    if (channel != handles.end()) {
        Mix_HaltChannel(static_cast<int>(channel - handles.begin()));
        *channel = 0;
    }
}

void AudioEngine::stopAllEffects() {
    record({"stopAllEffects", "", false, 0});
    if (device_) {
        Mix_HaltChannel(-1);
        std::fill(device_->channelHandles.begin(), device_->channelHandles.end(), 0U);
    }
}

void AudioEngine::reportMissing(const std::string& path, const char* why) {
    if (reportedMissing_.insert(path).second) {
        logTagged("engine", "cannot read sound %s: %s", path.c_str(), why);
    }
}

bool AudioEngine::checkSound(const std::string& path) {
    // The verdict is kept for the engine's life, so a file changed on disk after its first check
    // is not looked at again.
    const auto known = checkedSounds_.find(path);
    if (known != checkedSounds_.end()) {
        return known->second;
    }
    std::string failure;
    const std::optional<std::string> bytes = FileBytes::read(resolved(path), failure);
    std::optional<std::string> fault =
        bytes ? soundFileFault(*bytes) : std::optional<std::string>(failure);
    if (fault) {
        reportMissing(path, fault->c_str());
    }
    checkedSounds_.emplace(path, !fault);
    return !fault;
}

Mix_Chunk* AudioEngine::loadEffect(const std::string& path) {
    std::string failure;
    const std::optional<std::string> bytes = FileBytes::read(resolved(path), failure);
    if (!bytes) {
        reportMissing(path, failure.c_str());
        return nullptr;
    }
    // SDL reads straight from `bytes` without copying, so the string must outlive the decoding.
    // The 1 passed to the loader makes it close `source`, also on failure.
    SDL_RWops* source = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    Mix_Chunk* chunk = source ? Mix_LoadWAV_RW(source, 1) : nullptr;
    if (!chunk) {
        reportMissing(path, Mix_GetError());
    }
    return chunk;
}

bool AudioEngine::isMusicPlaying() const {
    if (music_.empty() || musicPaused_ || !musicReadable_) {
        return false;
    }
    // In silent mode no playback can run out, so even music started without looping counts as
    // playing until it is paused or stopped.
    return !device_ || Mix_PlayingMusic() != 0;
}

std::vector<AudioEngine::JournalEntry> AudioEngine::takeJournal() {
    return std::exchange(journal_, {});
}

void AudioEngine::record(JournalEntry entry) {
    // Nothing may take the journal in a long session, so only the latest calls are kept.
    if (journal_.size() >= kJournalLimit) {
        // Dropping half at once keeps the shifting rare: at 4096 entries the oldest 2048 go, and
        // the next trim comes 2048 calls later.
        journal_.erase(journal_.begin(), journal_.begin() + kJournalLimit / 2);
    }
    entry.frame = frameClock_ ? frameClock_() : 0;
    journal_.push_back(std::move(entry));
}

} // namespace engine
