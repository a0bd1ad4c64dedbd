// FileModesHold: while alive, file permission bits bind this thread even when
// the tests run as root, by dropping the capabilities that override them
// from the effective set (they stay permitted and come back at the end).
// Tests that need a read-only place check writable() and skip without it.
#pragma once

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

class FileModesHold {
public:
    FileModesHold() {
        if (::geteuid() != 0) return;
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        header_.pid = 0;
        if (::syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct dropped[2];
        std::memcpy(dropped, saved_, sizeof saved_);
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            dropped[cap / 32].effective &= ~(1u << (cap % 32));
        dropped_ = ::syscall(SYS_capset, &header_, dropped) == 0;
    }
    ~FileModesHold() {
        if (dropped_) ::syscall(SYS_capset, &header_, saved_);
    }
    FileModesHold(const FileModesHold&) = delete;
    FileModesHold& operator=(const FileModesHold&) = delete;

    static bool Writable(const std::filesystem::path& path) {
        return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
    }

private:
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
    bool dropped_ = false;
};
