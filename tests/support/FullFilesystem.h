#pragma once

#include "TempDir.h"

#include <string>
#include <sys/resource.h>

namespace drova::test {

// A real full file system. As root, a small tmpfs is mounted on a fresh folder
// and filled to the last byte, so every write fails with "No space left on
// device". Where mounting is not allowed, the process's file size limit
// (RLIMIT_FSIZE) stands in while a Full object lives, and writes fail with
// "File too large". Files put there before fill() are the "old" files.
class FullFilesystem {
public:
    FullFilesystem();
    ~FullFilesystem();
    FullFilesystem(const FullFilesystem&) = delete;
    FullFilesystem& operator=(const FullFilesystem&) = delete;

    bool mounted() const { return mounted_; }
    std::string folder() const { return dir_.path().string() + "/fs"; }
    std::string file(const std::string& name) const { return folder() + "/" + name; }
    // The system's words for the failure the writes will meet.
    std::string reason() const;
    // Takes the last free byte (on tmpfs); the filler is named kFiller.
    void fill();
    static constexpr const char* kFiller = ".filler";

    // While it lives, writes fail (on tmpfs they do anyway).
    class Full {
    public:
        explicit Full(bool limit);
        ~Full();

    private:
        bool limit_;
        rlimit saved_{};
        void (*handler_)(int) = nullptr;
    };
    Full whileFull() const { return Full(!mounted_); }

private:
    TempDir dir_;
    bool mounted_ = false;
};

} // namespace drova::test
