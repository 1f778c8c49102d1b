#pragma once
#include <string>

namespace qb {

// An advisory lock on "<store file>.lock" held while a store is open, so that a second running
// copy of the game can tell that the store is taken instead of writing over the first's saves.
class InstanceLock {
public:
    enum class State { Held, TakenByAnother, Unavailable };

    explicit InstanceLock(const std::string& storeFile);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    State state() const { return state_; }
    const std::string& why() const { return why_; }   // Unavailable: the cause

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
    std::string why_;
};

}  // namespace qb
