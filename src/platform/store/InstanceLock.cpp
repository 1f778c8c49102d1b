#include "platform/store/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qb {

// flock, not fcntl: an flock belongs to the open file, so a second store opened by the same
// process is refused as well, where fcntl locks of one process never conflict.
InstanceLock::InstanceLock(const std::string& storeFile) {
    const std::string path = storeFile + ".lock";
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd_ < 0) {
        why_ = path + ": " + std::strerror(errno);
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Held;
        return;
    }
    state_ = errno == EWOULDBLOCK ? State::TakenByAnother : State::Unavailable;
    why_ = path + ": " + std::strerror(errno);
    ::close(fd_);
    fd_ = -1;
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace qb
