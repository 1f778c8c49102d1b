/*
 * Sits between SQLite and its default file layer and keeps the old bytes behind each change, so
 * that a simulated power cut can undo what was never synced. SQLite calls the static functions,
 * which find their owner through the file or the layer and hand the call on to the real file.
 * Writes, truncations and syncs first pass through powered, which counts them and refuses them
 * once the power is off. Writes and truncations then call remember before they change anything,
 * and a sync throws the file's undo list away. restorePower plays the remaining lists backwards.
 */
#include "platform/store/PowerLossVfs.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace qb::testing {

// Our part of each open file; the default layer's own file follows it in the same block.
struct PowerLossVfs::File {
    // Must stay the first member: SQLite holds only a sqlite3_file pointer, and of() casts it
    // straight to File.
    sqlite3_file base;
    PowerLossVfs* owner;
    const char* name;   // null for files that cannot outlive their connection: nothing to undo
    // The real file begins right behind this struct; szOsFile, set in the constructor, makes
    // SQLite allocate room for both.
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(this) + sizeof(File)); }
};

PowerLossVfs::File& PowerLossVfs::of(sqlite3_file* f) { return *reinterpret_cast<File*>(f); }

// base_ is looked up before this layer is registered, so it is the earlier default and not this
// object.
PowerLossVfs::PowerLossVfs() : base_(sqlite3_vfs_find(nullptr)), vfs_(), methods_() {
    if (!base_) throw std::runtime_error("no default SQLite file layer");
    // Everything but opening and deleting files is the default layer's own, which does not look
    // at the layer it is called through.
    vfs_ = *base_;
    vfs_.iVersion = std::min(vfs_.iVersion, 3);
    vfs_.szOsFile = int(sizeof(File)) + base_->szOsFile;
    vfs_.pNext = nullptr;
    vfs_.zName = "qb-power-loss";
    // open and remove receive only the sqlite3_vfs, and this is how they get back to the object.
    vfs_.pAppData = this;
    vfs_.xOpen = &PowerLossVfs::open;
    vfs_.xDelete = &PowerLossVfs::remove;

    // Version 2: shared memory for the log's index, but no memory-mapped reads, which would
    // pass by the writes kept here.
    methods_.iVersion = 2;
    methods_.xClose = &PowerLossVfs::close;
    methods_.xRead = &PowerLossVfs::read;
    methods_.xWrite = &PowerLossVfs::write;
    methods_.xTruncate = &PowerLossVfs::truncate;
    methods_.xSync = &PowerLossVfs::sync;
    methods_.xFileSize = &PowerLossVfs::fileSize;
    methods_.xLock = &PowerLossVfs::lock;
    methods_.xUnlock = &PowerLossVfs::unlock;
    methods_.xCheckReservedLock = &PowerLossVfs::checkReservedLock;
    methods_.xFileControl = &PowerLossVfs::fileControl;
    methods_.xSectorSize = &PowerLossVfs::sectorSize;
    methods_.xDeviceCharacteristics = &PowerLossVfs::deviceCharacteristics;
    methods_.xShmMap = &PowerLossVfs::shmMap;
    methods_.xShmLock = &PowerLossVfs::shmLock;
    methods_.xShmBarrier = &PowerLossVfs::shmBarrier;
    methods_.xShmUnmap = &PowerLossVfs::shmUnmap;

    // The 1 makes this layer the default for connections that name none. SQLite keeps the pointer,
    // so vfs_ must not move, which the deleted copy operations help to ensure.
    if (sqlite3_vfs_register(&vfs_, 1) != SQLITE_OK) throw std::runtime_error("cannot register the power-loss layer");
}

PowerLossVfs::~PowerLossVfs() {
    sqlite3_vfs_unregister(&vfs_);
    // Registering a layer SQLite already knows is allowed and makes it the default again.
    sqlite3_vfs_register(base_, 1);
}

// With ops_ at 10, an argument of 1 sets cutAt_ to 11, the very next step; zero and negative
// arguments count as 1.
void PowerLossVfs::cutPowerAt(long ops) { cutAt_ = ops_ + std::max(ops, 1L); }

void PowerLossVfs::restorePower() {
    for (auto& [name, undos] : unsynced_) {
        int fd = ::open(name.c_str(), O_RDWR);
        if (fd < 0) throw std::runtime_error("cannot reopen " + name + " to drop its unsynced writes");
        // Newest first, because each undo holds the bytes just before its own change. If one page
        // went from A to B to C, this puts back B and then A; the other order would leave B.
        for (auto u = undos.rbegin(); u != undos.rend(); ++u) {
            // The bytes go back before the size is set. After a cut from 8192 to 4096 bytes,
            // pwrite restores the lost half; after a write that grew the file, ftruncate removes
            // the growth.
            bool ok = ::pwrite(fd, u->before.data(), u->before.size(), u->offset) == ssize_t(u->before.size()) &&
                      ::ftruncate(fd, u->sizeBefore) == 0;
            if (!ok) {
                ::close(fd);
                throw std::runtime_error("cannot drop the unsynced writes of " + name);
            }
        }
        ::close(fd);
    }
    // Reached only when every file was put back. The step count and the space limit carry on
    // unchanged.
    unsynced_.clear();
    powerOff_ = false;
    cutAt_ = -1;
}

// Call it once per change and before touching the file: a refused step is counted too.
bool PowerLossVfs::powered(const File& f) {
    ++ops_;
    if (f.name) opsOn_[f.name].push_back(ops_);
    if (!powerOff_ && cutAt_ >= 0 && ops_ >= cutAt_) powerOff_ = true;
    return !powerOff_;
}

// Has to run before the real change, while the old bytes and the old size can still be read.
void PowerLossVfs::remember(File& f, int64_t offset, int64_t n) {
    if (!f.name) return;
    sqlite3_int64 size = 0;
    f.real()->pMethods->xFileSize(f.real(), &size);
    Undo u{offset, {}, size};
    if (offset < size) {
        // Bytes past the end have no old content: a 4096-byte write at offset 6000 of an 8192-byte
        // file keeps 2192 bytes. A write wholly past the end keeps just the old size.
        u.before.resize(size_t(std::min<int64_t>(n, size - offset)));
        f.real()->pMethods->xRead(f.real(), u.before.data(), int(u.before.size()), offset);
    }
    unsynced_[f.name].push_back(std::move(u));
}

int PowerLossVfs::open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* self = static_cast<PowerLossVfs*>(vfs->pAppData);
    auto& f = of(file);
    f.owner = self;
    // SQLite guarantees that the name stays valid until the file is closed, so the pointer can be
    // stored.
    f.name = name && !(flags & SQLITE_OPEN_DELETEONCLOSE) ? name : nullptr;
    // SQLite closes a file whose open failed only if its methods are set, so they stay null until
    // the real open succeeds, and the failure branch closes the real file itself.
    f.base.pMethods = nullptr;
    int rc = self->base_->xOpen(self->base_, name, f.real(), flags, outFlags);
    if (rc != SQLITE_OK) {
        if (f.real()->pMethods) f.real()->pMethods->xClose(f.real());
        return rc;
    }
    f.base.pMethods = &self->methods_;
    return SQLITE_OK;
}

int PowerLossVfs::remove(sqlite3_vfs* vfs, const char* name, int syncDir) {
    auto* self = static_cast<PowerLossVfs*>(vfs->pAppData);
    if (self->powerOff_) return SQLITE_IOERR_DELETE;
    // restorePower could not reopen a deleted file, so its undo list goes too: a deletion lasts at
    // once, and it is not counted as a step.
    self->unsynced_.erase(name);
    return self->base_->xDelete(self->base_, name, syncDir);
}

int PowerLossVfs::close(sqlite3_file* f) { return of(f).real()->pMethods->xClose(of(f).real()); }

// Reads see unsynced writes, as they would before a real cut, and go on working with the power
// off.
int PowerLossVfs::read(sqlite3_file* f, void* buf, int n, sqlite3_int64 offset) {
    return of(f).real()->pMethods->xRead(of(f).real(), buf, n, offset);
}

int PowerLossVfs::write(sqlite3_file* f, const void* buf, int n, sqlite3_int64 offset) {
    File& file = of(f);
    PowerLossVfs& self = *file.owner;
    if (!self.powered(file)) return SQLITE_IOERR_WRITE;
    // A write refused for space has counted as a step but leaves no undo and uses up nothing: with
    // 100 bytes left, a 4096-byte write fails and the 100 remain.
    if (self.spaceLeft_ >= 0) {
        if (n > self.spaceLeft_) return SQLITE_FULL;
        self.spaceLeft_ -= n;
    }
    self.remember(file, offset, n);
    return file.real()->pMethods->xWrite(file.real(), buf, n, offset);
}

int PowerLossVfs::truncate(sqlite3_file* f, sqlite3_int64 size) {
    File& file = of(f);
    if (!file.owner->powered(file)) return SQLITE_IOERR_TRUNCATE;
    sqlite3_int64 now = 0;
    file.real()->pMethods->xFileSize(file.real(), &now);
    // Shrinking loses the bytes from the new end to the old one, so those are kept; growing loses
    // none, so the old size is enough.
    if (size < now) file.owner->remember(file, size, now - size);
    else file.owner->remember(file, now, 0);
    return file.real()->pMethods->xTruncate(file.real(), size);
}

// Only marks the file's writes as kept: whether the real disk keeps them is not what is tested,
// and skipping the real sync keeps hundreds of cut points fast.
int PowerLossVfs::sync(sqlite3_file* f, int) {
    File& file = of(f);
    if (!file.owner->powered(file)) return SQLITE_IOERR_FSYNC;
    // With no undo list, the present content becomes the state that restorePower goes back to.
    if (file.name) file.owner->unsynced_.erase(file.name);
    return SQLITE_OK;
}

int PowerLossVfs::fileSize(sqlite3_file* f, sqlite3_int64* size) {
    return of(f).real()->pMethods->xFileSize(of(f).real(), size);
}

int PowerLossVfs::lock(sqlite3_file* f, int level) { return of(f).real()->pMethods->xLock(of(f).real(), level); }

int PowerLossVfs::unlock(sqlite3_file* f, int level) {
    return of(f).real()->pMethods->xUnlock(of(f).real(), level);
}

int PowerLossVfs::checkReservedLock(sqlite3_file* f, int* out) {
    return of(f).real()->pMethods->xCheckReservedLock(of(f).real(), out);
}

int PowerLossVfs::fileControl(sqlite3_file* f, int op, void* arg) {
    return of(f).real()->pMethods->xFileControl(of(f).real(), op, arg);
}

int PowerLossVfs::sectorSize(sqlite3_file* f) { return of(f).real()->pMethods->xSectorSize(of(f).real()); }

int PowerLossVfs::deviceCharacteristics(sqlite3_file* f) {
    return of(f).real()->pMethods->xDeviceCharacteristics(of(f).real());
}

// The shared memory calls are neither counted as steps nor undone after a cut.
int PowerLossVfs::shmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return of(f).real()->pMethods->xShmMap(of(f).real(), region, size, extend, out);
}

int PowerLossVfs::shmLock(sqlite3_file* f, int offset, int n, int flags) {
    return of(f).real()->pMethods->xShmLock(of(f).real(), offset, n, flags);
}

void PowerLossVfs::shmBarrier(sqlite3_file* f) { of(f).real()->pMethods->xShmBarrier(of(f).real()); }

int PowerLossVfs::shmUnmap(sqlite3_file* f, int deleteFlag) {
    return of(f).real()->pMethods->xShmUnmap(of(f).real(), deleteFlag);
}

}  // namespace qb::testing
