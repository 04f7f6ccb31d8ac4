/*
 * Takes a non-blocking exclusive flock on a file in the data folder and notes the process id
 * there. The constructor does all the work and ends held, refused because the lock is taken, or
 * neither, with a warning, when the file cannot be opened or locked. Only a refusal fills the
 * refusal text.
 */
#include "platform/system/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "platform/engine/Debug.h"

namespace engine {

namespace {

// Gives "unknown" for an empty or non-numeric file, which covers a holder that has locked but not
// yet written its id.
std::string HolderOf(int fd) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    std::string pid(text, n > 0 ? static_cast<size_t>(n) : 0);
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' '))
        pid.pop_back();
    return pid.find_first_not_of("0123456789") == std::string::npos && !pid.empty() ? pid : "unknown";
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const auto file = folder / kFileName;
    std::string problem;
    SaveFile::Fd opened = SaveFile::OpenRegular(file, O_RDWR | O_CREAT, problem);
    if (!opened) {
        Debug::LogWarning("data directory: cannot lock " + file.string() + " (" + problem + ")");
        return;
    }
    int rc;
    do {
        rc = ::flock(opened.Get(), LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        if (errno == EWOULDBLOCK)
            refusal = "the data folder " + folder.string() + " is in use by another game (process " +
                      HolderOf(opened.Get()) + "); close that game first or give another --data-dir";
        else
            Debug::LogWarning("data directory: cannot lock " + file.string());
        return;
    }
    SaveFile::MakePrivate(opened.Get());
    // The holder's process id, for the message a second game gives.
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Done only once the lock is taken, so a refused game never erases the holder's id. Truncating
    // first keeps a shorter id from leaving old digits behind it.
    if (::ftruncate(opened.Get(), 0) != 0 || ::pwrite(opened.Get(), pid.data(), pid.size(), 0) < 0)
        Debug::LogWarning("data directory: cannot note this game in " + file.string());
    fd = std::move(opened);
}

}  // namespace engine
