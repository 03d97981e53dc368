// Lets the file system's permissions apply in a test even when it runs as root.
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace pw::test {

// While it lives, the calling thread runs without the capabilities that let root read and write
// any file, so permission bits apply as they do to a player. ok() is false where that is impossible.
class FilePermissionsApply {
public:
    FilePermissionsApply() {
        if (geteuid() != 0) {
            m_ok = true;
            return;
        }
        m_hdr.version = _LINUX_CAPABILITY_VERSION_3;
        m_hdr.pid = 0;
        if (syscall(SYS_capget, &m_hdr, m_saved) != 0) return;
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_dropped = syscall(SYS_capset, &m_hdr, reduced) == 0;
        m_ok = m_dropped;
    }
    ~FilePermissionsApply() {
        if (m_dropped) syscall(SYS_capset, &m_hdr, m_saved);
    }
    FilePermissionsApply(const FilePermissionsApply&) = delete;
    FilePermissionsApply& operator=(const FilePermissionsApply&) = delete;
    bool ok() const { return m_ok; }

private:
    __user_cap_header_struct m_hdr{};
    __user_cap_data_struct m_saved[2]{};
    bool m_ok = false;
    bool m_dropped = false;
};

}  // namespace pw::test
