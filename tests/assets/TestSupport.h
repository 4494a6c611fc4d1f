#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace assettest {

// The tree the build generated: the one the suite checks.
inline const std::filesystem::path TREE = GAMES_ASSET_DIR;

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return folder; }

  private:
    std::filesystem::path folder;
};

struct RunResult {
    int exitStatus = -1;
    std::string errorOutput;
};

// Runs the generator executable on a manifest folder and waits for it.
[[nodiscard]] RunResult runGenerator(const std::filesystem::path& manifestDir,
                                     const std::filesystem::path& out);

// Runs a program (found on the PATH) with its arguments and waits for it; errorOutput holds
// what it wrote to standard output and standard error together.
[[nodiscard]] RunResult runCommand(const std::vector<std::string>& args);

void writeFile(const std::filesystem::path& path, const std::string& text);
[[nodiscard]] std::string readFile(const std::filesystem::path& path);

// Every regular file below the folder, by path relative to it, with its bytes.
[[nodiscard]] std::map<std::string, std::string> treeContents(const std::filesystem::path& folder);

// SDL audio on the dummy driver with the mixer open and mp3 and ogg decoding loaded, for one
// test; closed again by the destructor.
class MixerSession {
  public:
    MixerSession();
    ~MixerSession();
    MixerSession(const MixerSession&) = delete;
    MixerSession& operator=(const MixerSession&) = delete;

    // Seconds of sound decoded from the file as an effect; negative when it does not decode.
    [[nodiscard]] double effectSeconds(const std::filesystem::path& file) const;
    // Whether the file opens as music.
    [[nodiscard]] bool opensAsMusic(const std::filesystem::path& file) const;

  private:
    int frequency = 0;
    int channels = 0;
};

} // namespace assettest
