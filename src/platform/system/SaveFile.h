// Opening what the game keeps in its data folder, and the files a command line names, so
// that nothing planted there can hang the start or redirect a write: a FIFO, a device or a
// folder at a save's name is refused (checked without blocking), links are never followed,
// and whatever the game creates is readable by the player alone.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

namespace SaveFile {

constexpr unsigned kFileMode = 0600;    // saves hold the player's progress: nobody else's business
constexpr unsigned kFolderMode = 0700;  // the data folder the game creates

// Empty when nothing is at `file` or it is a regular file (a link is followed); otherwise why
// it cannot be a save ("is a FIFO, not a regular file").
std::string NotRegular(const std::filesystem::path& file);

// An open file descriptor that closes itself.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd(fd) {}
    ~Fd();
    Fd(Fd&& other) noexcept : fd(other.Release()) {}
    Fd& operator=(Fd&& other) noexcept;
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;

    int Get() const { return fd; }
    int Release();
    explicit operator bool() const { return fd >= 0; }

private:
    int fd = -1;
};

// Opens `file` (flags of open(2), O_CREAT allowed; new files get kFileMode) without following a
// link and without blocking, and only if it is a regular file. Null with `error` set otherwise.
Fd OpenRegular(const std::filesystem::path& file, int flags, std::string& error);

// The whole of a regular file of at most `limit` bytes. False with `error` set otherwise.
bool ReadRegular(const std::filesystem::path& file, size_t limit, std::string& out, std::string& error);

// Narrows an open save to kFileMode if others may read it (a file from an older version).
void MakePrivate(int fd);

// Makes `file` if nothing is there (kFileMode), else narrows a regular file to kFileMode: for
// files another library opens by name.
void CreatePrivate(const std::filesystem::path& file);

// A fresh file for writing: created exclusively (a file or a link already there is removed
// first, never written through), kFileMode.
Fd CreateFresh(const std::filesystem::path& file, std::string& error);

}  // namespace SaveFile

}  // namespace engine
