#pragma once

#include <string>
#include <vector>

namespace engine {

// The shared libraries a window's GL driver brings in are kept loaded until the process ends.
// SDL unloads the driver when the window closes; its start-up allocations, which it never frees,
// then belong to code that is gone, and the leak check at the end of a sanitized run reports
// them as leaks of unknown modules, which no suppression can name. Kept loaded, they carry the
// driver's library names (tests/lsan.supp lists them).
class DriverLibraries {
  public:
    // Notes the libraries loaded now.
    DriverLibraries();
    // Keeps every library loaded since construction mapped until the process ends.
    void keepLoaded() const;

  private:
    std::vector<std::string> before_;
};

} // namespace engine
