// One game per data folder: two games saving the same progress would each write over the
// other's money. The first game takes an advisory lock on `ridgeback.lock` in the folder and
// holds it for the run (the kernel lets go when the process ends, however it ends); a second
// game finds it taken and is told which process holds it.
#pragma once

#include <filesystem>
#include <string>

#include "platform/system/SaveFile.h"

namespace engine {

class DataFolderLock {
public:
    static constexpr const char* kFileName = "ridgeback.lock";

    // Takes the lock on `folder`. When the folder holds no lock file and none can be made (a
    // read-only folder), nothing can be saved there either, and the game runs without one.
    explicit DataFolderLock(const std::filesystem::path& folder);

    bool Refused() const { return !refusal.empty(); }
    // "the data folder /x is in use by another game (process 4242)"
    const std::string& Refusal() const { return refusal; }
    bool Held() const { return static_cast<bool>(fd); }

private:
    SaveFile::Fd fd;      // open while the lock is held
    std::string refusal;  // empty unless another game holds the folder
};

}  // namespace engine
