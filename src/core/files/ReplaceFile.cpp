#include "core/files/ReplaceFile.h"

#include "core/files/RemovedOnSignal.h"

#include "core/files/FolderLocks.h"
#include "core/files/Paths.h"
#include "core/files/SystemError.h"
#include "core/messages/Translation.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <variant>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>
#endif

namespace drova {

namespace {

namespace fs = std::filesystem;

std::string failure(const fs::path& path, const std::string& why) {
    return formatMessage(translate("Cannot write \"%1\": %2"), {nameOf(path), why});
}

std::string randomSuffix() {
    static std::mt19937_64 rng{std::random_device{}()};
    static constexpr char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string s = ".";
    for (int i = 0; i < 8; ++i)
        s += digits[rng() % 36];
    return s + "~";
}

// "." + name + suffix, with the name shortened so the whole stays within the
// folder's name limit: a target whose own name is near the limit still works.
fs::path temporaryBeside(const fs::path& target, std::size_t nameMax) {
    const std::string suffix = randomSuffix();
    std::string name = nameOf(target.filename());
    const std::size_t room = nameMax > suffix.size() + 1 ? nameMax - suffix.size() - 1 : 1;
    if (name.size() > room)
        name.resize(room);
    // No half of a UTF-8 character at the cut.
    while (!name.empty() && (name.back() & 0xC0) == 0x80)
        name.pop_back();
    if (!name.empty() && (name.back() & 0xC0) == 0xC0)
        name.pop_back();
    return target.parent_path() / pathOf("." + name + suffix);
}

#ifndef _WIN32

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return translate("it is a folder, not a file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return translate("it is a device, not a regular file");
    if (S_ISFIFO(mode))
        return translate("it is a FIFO, not a regular file");
    if (S_ISSOCK(mode))
        return translate("it is a socket, not a regular file");
    return translate("it is not a regular file");
}

// /proc/self/fd/1 and its like (where /dev/stdout leads) name whatever a
// process has open, often no file at all: never a file to replace. Elsewhere,
// /dev/shm included, the target's own type decides.
bool isSpecialPlace(const fs::path& path) {
    std::error_code ec;
    const std::string p = nameOf(fs::absolute(path, ec).lexically_normal());
    return p.rfind("/proc/", 0) == 0;
}

// Where the bytes really go: a symlink (also a dangling one) is followed to
// the path it names.
std::optional<std::string> followLinks(fs::path& path) {
    for (int hops = 0; hops < 40; ++hops) {
        if (isSpecialPlace(path))
            return std::string(translate("it is a special file, not a regular file"));
        struct stat st {};
        if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return std::nullopt;
        std::error_code ec;
        const fs::path next = fs::read_symlink(path, ec);
        if (ec)
            return ec.message();
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return std::strerror(ELOOP);
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Every piece, in as few calls as the system allows, whatever each call takes.
bool writeAll(int fd, const std::vector<std::string_view>& pieces) {
    std::vector<iovec> rest;
    for (const std::string_view piece : pieces)
        if (!piece.empty())
            rest.push_back({const_cast<char*>(piece.data()), piece.size()});
    std::size_t first = 0;
    while (first < rest.size()) {
        const int count = static_cast<int>(std::min<std::size_t>(rest.size() - first, IOV_MAX));
        const ssize_t n = ::writev(fd, rest.data() + first, count);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        for (auto done = static_cast<std::size_t>(n); done > 0;) {
            const std::size_t taken = std::min(done, rest[first].iov_len);
            rest[first].iov_base = static_cast<char*>(rest[first].iov_base) + taken;
            rest[first].iov_len -= taken;
            done -= taken;
            if (rest[first].iov_len == 0)
                ++first;
        }
    }
    return true;
}

void keepOwnerAndMode(int fd, const struct stat& old) {
    // Owner and group only where the process may set them; the mode after
    // them, as a change of owner clears the set-id bits.
    if (fchown(fd, old.st_uid, old.st_gid) != 0)
        (void)!fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    (void)!fchmod(fd, old.st_mode & 07777);
}

void syncFolder(const fs::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        // Some file systems cannot sync a folder; the file itself is synced.
        (void)!fsync(fd);
        ::close(fd);
    }
}

// The temporary file takes the target's name, over an existing file only
// when that is allowed.
bool commit(const fs::path& temp, const fs::path& target, bool mayReplace) {
    if (mayReplace)
        return ::rename(temp.c_str(), target.c_str()) == 0;
    if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // File systems without that rename: a link fails the same way on an existing name.
    if (::link(temp.c_str(), target.c_str()) != 0)
        return false;
    ::unlink(temp.c_str());
    return true;
}

std::optional<std::string> writeTemporary(const Descriptor& fd,
                                          const std::vector<std::string_view>& pieces) {
    if (!writeAll(fd.get(), pieces) || fsync(fd.get()) != 0)
        return std::strerror(errno);
    return std::nullopt;
}

#endif

} // namespace

#ifndef _WIN32

// A file written under a temporary name beside its target, not yet renamed.
struct StagedFile {
    fs::path shownPath; // as the caller named it
    fs::path target;
    fs::path temp;
    // A terminating signal removes the temporary file until it is renamed.
    std::unique_ptr<RemovedOnSignal> onSignal;
};

namespace {

std::variant<StagedFile, std::string> stage(const fs::path& path,
                                            const std::vector<std::string_view>& pieces,
                                            const ReplaceOptions& options) {
    fs::path target = path;
    if (target.filename().empty())
        return failure(path, translate("no file name was given"));
    if (auto why = followLinks(target))
        return failure(path, *why);

    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT)
        return failure(path, std::strerror(errno));
    if (exists && !S_ISREG(old.st_mode))
        return failure(path, kindOf(old.st_mode));
    // Also for root, whom access() lets through: a file without any write
    // bit was made read-only on purpose.
    if (exists && (old.st_mode & 0222) == 0)
        return failure(path, std::strerror(EACCES));
    // The system's own reason: a read-only mount says so.
    if (exists && access(target.c_str(), W_OK) != 0)
        return failure(path, std::strerror(errno));

    const fs::path folder = target.parent_path();
    const long limit = pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    fs::path temp;
    int fd = -1;
    std::unique_ptr<RemovedOnSignal> onSignal;
    {
        // A signal between the file's creation and its registration would
        // leave it behind: it waits until the file is registered.
        const SignalsDeferred deferred;
        for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
            temp = temporaryBeside(target, limit > 0 ? std::size_t(limit) : 255);
            fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                        exists ? 0600 : options.newFileMode);
            if (fd < 0 && errno != EEXIST)
                break;
        }
        if (fd < 0)
            return failure(path, std::strerror(errno));
        onSignal = std::make_unique<RemovedOnSignal>(temp);
    }

    Descriptor file(fd);
    if (exists)
        keepOwnerAndMode(fd, old);
    auto why = writeTemporary(file, pieces);
    if (!why && !file.close())
        why = std::strerror(errno);
    if (why) {
        ::unlink(temp.c_str());
        return failure(path, *why);
    }
    return StagedFile{path, target, temp, std::move(onSignal)};
}

std::optional<std::string> commit(StagedFile& file, const ReplaceOptions& options) {
    if (!commit(file.temp, file.target, options.mayReplace)) {
        const std::string why = std::strerror(errno);
        ::unlink(file.temp.c_str());
        file.onSignal.reset();
        return failure(file.shownPath, why);
    }
    file.onSignal.reset(); // it is the target now, no longer ours to remove
    syncFolder(file.target.parent_path());
    return std::nullopt;
}

void discard(StagedFile& file) {
    ::unlink(file.temp.c_str());
    file.onSignal.reset();
}

} // namespace

void letWritesFailPastTheFileSizeLimit() {
    std::signal(SIGXFSZ, SIG_IGN);
}

#else

void letWritesFailPastTheFileSizeLimit() {}

namespace {

std::string lastError() {
    return systemMessage(GetLastError());
}

// Where the bytes really go: a link (symbolic link or junction) is resolved
// by the system itself; MinGW's std::filesystem does not see links.
fs::path finalPathOf(const fs::path& path) {
    HANDLE h = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return path;
    std::wstring buffer(32768, L'\0');
    const DWORD n = GetFinalPathNameByHandleW(h, buffer.data(), DWORD(buffer.size()), 0);
    CloseHandle(h);
    if (n == 0 || n >= buffer.size())
        return path;
    buffer.resize(n);
    const std::wstring unc = LR"(\\?\UNC\)";
    const std::wstring local = LR"(\\?\)";
    if (buffer.rfind(unc, 0) == 0)
        return fs::path(LR"(\\)" + buffer.substr(unc.size()));
    if (buffer.rfind(local, 0) == 0)
        return fs::path(buffer.substr(local.size()));
    return fs::path(buffer);
}

} // namespace

struct StagedFile {
    fs::path shownPath;
    fs::path target;
    fs::path temp;
    bool exists = false;
};

namespace {

std::variant<StagedFile, std::string>
stage(const fs::path& path, const std::vector<std::string_view>& pieces, const ReplaceOptions&) {
    std::error_code ec;
    // ReplaceFileW wants whole names: a bare relative one fails.
    fs::path target = fs::absolute(path, ec);
    if (ec)
        return failure(path, ec.message());
    if (target.filename().empty())
        return failure(path, translate("no file name was given"));
    target = finalPathOf(target);
    const DWORD attributes = GetFileAttributesW(target.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return failure(path, translate("it is a folder, not a file"));
    if (exists && (attributes & FILE_ATTRIBUTE_READONLY))
        return failure(path, systemMessage(ERROR_ACCESS_DENIED));
    if (exists) {
        // Only a file on a disk: not a device or a pipe.
        HANDLE h = CreateFileW(target.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, 0, nullptr);
        const DWORD type = h == INVALID_HANDLE_VALUE ? FILE_TYPE_DISK : GetFileType(h);
        if (h != INVALID_HANDLE_VALUE)
            CloseHandle(h);
        if (type != FILE_TYPE_DISK)
            return failure(path, translate("it is a device, not a regular file"));
    }
    const fs::path temp = temporaryBeside(target, 255);
    HANDLE h = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return failure(path, lastError());
    bool ok = true;
    for (const std::string_view piece : pieces)
        for (std::string_view rest = piece; ok && !rest.empty();) {
            DWORD written = 0;
            const DWORD chunk = DWORD(std::min<std::size_t>(rest.size(), 1u << 20));
            ok = WriteFile(h, rest.data(), chunk, &written, nullptr) && written > 0;
            rest.remove_prefix(written);
        }
    ok = ok && FlushFileBuffers(h);
    std::string why = ok ? std::string() : lastError();
    if (!CloseHandle(h) && ok) {
        ok = false;
        why = lastError();
    }
    if (!ok) {
        DeleteFileW(temp.c_str());
        return failure(path, why);
    }
    return StagedFile{path, target, temp, exists};
}

std::optional<std::string> commit(const StagedFile& file, const ReplaceOptions& options) {
    bool ok = true;
    // ReplaceFileW keeps the old file's attributes and security on the new one.
    if (file.exists && options.mayReplace &&
        !ReplaceFileW(file.target.c_str(), file.temp.c_str(), nullptr, 0, nullptr, nullptr))
        ok = false;
    if (ok && (!file.exists || !options.mayReplace) &&
        !MoveFileExW(file.temp.c_str(), file.target.c_str(),
                     (options.mayReplace ? MOVEFILE_REPLACE_EXISTING : 0) | MOVEFILE_WRITE_THROUGH))
        ok = false;
    if (!ok) {
        const std::string why = lastError();
        DeleteFileW(file.temp.c_str());
        return failure(file.shownPath, why);
    }
    return std::nullopt;
}

void discard(const StagedFile& file) {
    DeleteFileW(file.temp.c_str());
}

} // namespace

#endif

std::optional<std::string> replaceFile(const fs::path& path, std::string_view bytes,
                                       const ReplaceOptions& options) {
    auto staged = stage(path, {bytes}, options);
    if (auto* why = std::get_if<std::string>(&staged))
        return *why;
    return commit(std::get<StagedFile>(staged), options);
}

std::optional<std::string> replaceFiles(const std::vector<FileBytes>& files,
                                        const ReplaceOptions& options) {
    // Another of our writers into the same folders waits for this set, so
    // that two sets written at once never mix.
    std::vector<fs::path> folders;
    for (const FileBytes& file : files)
        folders.push_back(file.path.parent_path());
    const FolderLocks locks(options.folderLocked ? std::vector<fs::path>() : folders);
    std::vector<StagedFile> staged;
    for (const FileBytes& file : files) {
        auto one = stage(file.path, file.pieces, options);
        if (auto* why = std::get_if<std::string>(&one)) {
            for (StagedFile& done : staged)
                discard(done);
            return *why;
        }
        staged.push_back(std::get<StagedFile>(std::move(one)));
    }
    // The renames all happen, or a failure stops them; a signal waits for
    // them, so that it never leaves a set half old and half new.
    const SignalsDeferred deferred;
    for (std::size_t i = 0; i < staged.size(); ++i)
        if (auto why = commit(staged[i], options)) {
            for (std::size_t j = i + 1; j < staged.size(); ++j)
                discard(staged[j]);
            return why;
        }
    return std::nullopt;
}

} // namespace drova
