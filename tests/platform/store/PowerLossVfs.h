#pragma once
#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace qb::testing {

// A SQLite file layer over the default one, made the default while it lives, so the store goes
// through it unchanged. Writes go to the real files, but each file keeps what they overwrote
// since its last sync, so a power cut can put every file back as it was when last synced: what a
// disk without power keeps. It also fails writes with "disk full" past a budget of bytes.
class PowerLossVfs {
public:
    PowerLossVfs();
    ~PowerLossVfs();
    PowerLossVfs(const PowerLossVfs&) = delete;
    PowerLossVfs& operator=(const PowerLossVfs&) = delete;

    // The power goes off at the `ops`-th write, truncation or sync from now (1 = the next one):
    // that one and all after it fail and touch nothing.
    void cutPowerAt(long ops);
    bool powerIsOff() const { return powerOff_; }
    // Drops every write not yet synced and turns the power back on. Close every connection first.
    void restorePower();
    // Writes fail with SQLITE_FULL once `bytes` more have been written; negative = no limit.
    void limitSpace(int64_t bytes) { spaceLeft_ = bytes; }
    // Writes, truncations and syncs so far, and the numbers of those on the file `name`.
    long ops() const { return ops_; }
    std::vector<long> opsOn(const std::string& name) const {
        auto it = opsOn_.find(name);
        return it == opsOn_.end() ? std::vector<long>{} : it->second;
    }

private:
    struct File;
    struct Undo {
        int64_t offset;
        std::string before;   // the bytes the change replaced, up to the old end of the file
        int64_t sizeBefore;
    };

    static File& of(sqlite3_file* f);
    static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags);
    static int remove(sqlite3_vfs* vfs, const char* name, int syncDir);
    static int close(sqlite3_file* f);
    static int read(sqlite3_file* f, void* buf, int n, sqlite3_int64 offset);
    static int write(sqlite3_file* f, const void* buf, int n, sqlite3_int64 offset);
    static int truncate(sqlite3_file* f, sqlite3_int64 size);
    static int sync(sqlite3_file* f, int flags);
    static int fileSize(sqlite3_file* f, sqlite3_int64* size);
    static int lock(sqlite3_file* f, int level);
    static int unlock(sqlite3_file* f, int level);
    static int checkReservedLock(sqlite3_file* f, int* out);
    static int fileControl(sqlite3_file* f, int op, void* arg);
    static int sectorSize(sqlite3_file* f);
    static int deviceCharacteristics(sqlite3_file* f);
    static int shmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out);
    static int shmLock(sqlite3_file* f, int offset, int n, int flags);
    static void shmBarrier(sqlite3_file* f);
    static int shmUnmap(sqlite3_file* f, int deleteFlag);

    // False when the power has just gone off or is off: the change must not happen.
    bool powered(const File& f);
    // Keeps what the change of [offset, offset + n) in `f` is about to replace.
    void remember(File& f, int64_t offset, int64_t n);

    sqlite3_vfs* base_;
    sqlite3_vfs vfs_;
    sqlite3_io_methods methods_;
    std::map<std::string, std::vector<Undo>> unsynced_;   // by file name
    std::map<std::string, std::vector<long>> opsOn_;
    long ops_ = 0;
    long cutAt_ = -1;
    bool powerOff_ = false;
    int64_t spaceLeft_ = -1;
};

}  // namespace qb::testing
