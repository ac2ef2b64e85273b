#pragma once

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>

// Files that are not regular files, made in a test's folder: what a user may pick by mistake in
// a file dialog or name on a command line.
namespace torvex::test {

enum class SpecialFile { Fifo, Socket, CharacterDevice };

inline const char* NameOf(SpecialFile kind) {
    switch (kind) {
        case SpecialFile::Fifo:
            return "NamedPipe";
        case SpecialFile::Socket:
            return "Socket";
        case SpecialFile::CharacterDevice:
            return "DevNull";
    }
    return "";
}

inline void PrintTo(SpecialFile kind, std::ostream* os) {
    *os << NameOf(kind);
}

// Makes the special file (the device is the system's /dev/null, not a copy) and gives its path;
// an empty path when the system refused.
inline std::filesystem::path MakeSpecialFile(SpecialFile kind, const std::filesystem::path& dir) {
    switch (kind) {
        case SpecialFile::Fifo: {
            const auto path = dir / "pipe.tvx";
            return ::mkfifo(path.c_str(), 0666) == 0 ? path : std::filesystem::path();
        }
        case SpecialFile::Socket: {
            const auto path = dir / "socket.tvx";
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            if (path.native().size() >= sizeof(address.sun_path))
                return {};
            std::strcpy(address.sun_path, path.c_str());
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address),
                                                 sizeof(address)) == 0;
            if (fd >= 0)
                ::close(fd);
            return bound ? path : std::filesystem::path();
        }
        case SpecialFile::CharacterDevice:
            return "/dev/null";
    }
    return {};
}

// The kind of file at `path` (S_IFIFO, S_IFSOCK, S_IFCHR, ...), 0 when there is none.
inline mode_t FileTypeOf(const std::filesystem::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 ? (status.st_mode & S_IFMT) : 0;
}

}  // namespace torvex::test
