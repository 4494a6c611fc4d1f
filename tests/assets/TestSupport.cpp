/*
 * Gives the asset tests temporary folders, child processes, whole-file reading and writing, and a
 * sound mixer without a sound card. The two run functions start a program, wait for it to end and
 * return its exit status with the output caught in a file. Trees are read into maps of relative
 * path to bytes, so that two of them can be compared directly. Temporary folders and the mixer are
 * held by objects whose destructors release them, also when an assertion leaves a test early.
 */
#include "TestSupport.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

// Passed to both spawn calls, so children inherit the environment of the test.
extern char** environ;

namespace assettest {

namespace fs = std::filesystem;

// mkdtemp replaces the X's in place with a unique ending, so it needs a writable string and the
// path is kept only afterwards.
TempFolder::TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "assetgen-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    folder = pattern;
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports instead of throwing, which a destructor must not do.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

RunResult runGenerator(const fs::path& manifestDir, const fs::path& out) {
    // For an output "t/assets" this is "t/stderr-assets.txt": beside the tree, so it never counts
    // as part of it. The parent folder must already exist.
    const fs::path errorFile = out.parent_path() / ("stderr-" + out.filename().string() + ".txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::string program = ASSETGEN_EXECUTABLE;
    const std::string manifestArg = manifestDir.string(), outArg = out.string();
    const std::string fontArg = GAMES_FONT_FILE;
    // The strings behind these pointers are named variables so that they live until the spawn is
    // done.
    char* argv[] = {const_cast<char*>(program.c_str()),     const_cast<char*>("--manifest-dir"),
                    const_cast<char*>(manifestArg.c_str()), const_cast<char*>("--out"),
                    const_cast<char*>(outArg.c_str()),      const_cast<char*>("--font"),
                    const_cast<char*>(fontArg.c_str()),     nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    RunResult result;
    if (spawned != 0) {
        return result;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit code and is given as -1, which no normal exit yields.
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.errorOutput = readFile(errorFile);
    // Removed before returning, because callers check that nothing lies beside the output.
    fs::remove(errorFile);
    return result;
}

// Unlike runGenerator this looks the program up in PATH and returns both output streams together
// in errorOutput. The first argument is the program, and an empty list throws.
RunResult runCommand(const std::vector<std::string>& args) {
    const TempFolder temp;
    const fs::path outputFile = temp.path() / "output.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Must follow the open above: the actions run in order, and this one copies whatever standard
    // output is by then.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::vector<char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    // The spawn call finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned =
        posix_spawnp(&pid, args.at(0).c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    RunResult result;
    if (spawned != 0) {
        result.errorOutput = "cannot start " + args.at(0);
        return result;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.errorOutput = readFile(outputFile);
    return result;
}

void writeFile(const fs::path& path, const std::string& text) {
    // Lets callers name a file in a folder that does not exist yet.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Binary mode keeps the bytes exact. A file that cannot be opened reads as an empty string.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Keys are relative to the folder, so trees in different places compare equal. Empty folders leave
// no trace in the map.
std::map<std::string, std::string> treeContents(const fs::path& folder) {
    std::map<std::string, std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            out[fs::relative(entry.path(), folder).string()] = readFile(entry.path());
        }
    }
    return out;
}

MixerSession::MixerSession() {
    // The dummy driver lets the mixer open without a sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        throw std::runtime_error(std::string("cannot open the mixer: ") + SDL_GetError());
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    Uint16 format = 0;
    // Asks what the mixer really opened with, as effectSeconds has to divide by those values.
    Mix_QuerySpec(&frequency, &format, &channels);
}

MixerSession::~MixerSession() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
}

// One second at 44100 Hz in stereo is 176400 bytes, and 176400 / (2 * 2 * 44100) = 1. A file that
// does not load gives -1.
double MixerSession::effectSeconds(const fs::path& file) const {
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (chunk == nullptr) {
        return -1;
    }
    // The mixer converts to its own format: 16-bit samples on `channels` channels.
    const double seconds = static_cast<double>(chunk->alen) / (2.0 * channels * frequency);
    Mix_FreeChunk(chunk);
    return seconds;
}

// Opens the file and frees it at once, without playing it.
bool MixerSession::opensAsMusic(const fs::path& file) const {
    Mix_Music* music = Mix_LoadMUS(file.c_str());
    if (music == nullptr) {
        return false;
    }
    Mix_FreeMusic(music);
    return true;
}

} // namespace assettest
