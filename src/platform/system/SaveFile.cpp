#include "platform/system/SaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine::SaveFile {

namespace {

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISLNK(mode)) return "a link";
    return "not a plain file";
}

std::string NotRegularText(mode_t mode) {
    return std::string("is ") + KindOf(mode) + ", not a regular file";
}

}  // namespace

Fd::~Fd() {
    if (fd >= 0) ::close(fd);
}

Fd& Fd::operator=(Fd&& other) noexcept {
    if (this != &other) {
        if (fd >= 0) ::close(fd);
        fd = other.Release();
    }
    return *this;
}

int Fd::Release() {
    const int out = fd;
    fd = -1;
    return out;
}

std::string NotRegular(const std::filesystem::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return errno == ENOENT ? std::string() : std::strerror(errno);
    return S_ISREG(st.st_mode) ? std::string() : NotRegularText(st.st_mode);
}

Fd OpenRegular(const std::filesystem::path& file, int flags, std::string& error) {
    // Non-blocking so that opening a FIFO returns at once; the check below then refuses it.
    int fd;
    do {
        fd = ::open(file.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, kFileMode);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        // A link (ELOOP) or a FIFO nobody reads (ENXIO) fails here: name what is in the way.
        const int cause = errno;
        struct stat st {};
        error = ::lstat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode) ? NotRegularText(st.st_mode)
                                                                        : std::strerror(cause);
        return {};
    }
    Fd owned(fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error = std::strerror(errno);
        return {};
    }
    if (!S_ISREG(st.st_mode)) {
        error = NotRegularText(st.st_mode);
        return {};
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return owned;
}

bool ReadRegular(const std::filesystem::path& file, size_t limit, std::string& out, std::string& error) {
    Fd fd = OpenRegular(file, O_RDONLY, error);
    if (!fd) return false;
    out.clear();
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = std::strerror(errno);
            return false;
        }
        if (n == 0) return true;
        if (out.size() + static_cast<size_t>(n) > limit) {
            error = "is larger than " + std::to_string(limit) + " bytes";
            return false;
        }
        out.append(buffer, static_cast<size_t>(n));
    }
}

void MakePrivate(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 077) != 0) ::fchmod(fd, kFileMode);
}

void CreatePrivate(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, kFileMode);
    if (fd < 0) return;  // a link or an unwritable folder: whoever opens it next says why
    MakePrivate(fd);
    ::close(fd);
}

Fd CreateFresh(const std::filesystem::path& file, std::string& error) {
    // Whatever sits at the name (a stale file from a crash, or a planted link) goes; unlinking
    // a link removes the link, never its target.
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) {
        error = std::strerror(errno);
        return {};
    }
    int fd;
    do {
        fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kFileMode);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) error = std::strerror(errno);
    return Fd(fd);
}

}  // namespace engine::SaveFile
