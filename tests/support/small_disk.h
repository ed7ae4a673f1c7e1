// A file system of a few kilobytes of its own (a tmpfs mounted in a mount namespace of the test process's own, so no
// other process sees it), to fill up or to mount read-only: where the machine allows it, else the test is skipped.
#pragma once

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>

namespace testing_support {

class SmallDisk {
public:
    enum class Access { Writable, ReadOnly };

    // Mounts at `folder` (which exists); mounted() tells whether it could be.
    explicit SmallDisk(const std::filesystem::path& folder, Access access = Access::Writable) : m_folder(folder) {
        static const bool ownNamespace =
            ::unshare(CLONE_NEWNS) == 0 && ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        if (!ownNamespace) return;
        const unsigned long flags = access == Access::ReadOnly ? MS_RDONLY : 0;
        m_mounted = ::mount("tmpfs", folder.c_str(), "tmpfs", flags, "size=64k") == 0;
    }
    ~SmallDisk() {
        if (m_mounted) ::umount2(m_folder.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }

    // Writes a file until the disk is full; removing it frees the disk again.
    std::filesystem::path fill() const {
        const std::filesystem::path file = m_folder / "fill";
        if (std::FILE* out = std::fopen(file.c_str(), "wb")) {
            const std::string block(512, 'x');
            while (std::fwrite(block.data(), 1, block.size(), out) == block.size() && std::fflush(out) == 0) {
            }
            std::fclose(out);
        }
        return file;
    }

private:
    std::filesystem::path m_folder;
    bool m_mounted = false;
};

// Whether permissions hold for this process (they do not for root).
inline bool permissionsHold() { return ::geteuid() != 0; }

}  // namespace testing_support
