#include "platform/store/SqliteStore.h"

#include <sqlite3.h>

#include <unistd.h>

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "platform/store/DamagedFile.h"

namespace qb {

namespace {

// Compared with the stored text on open, so it must never be reformatted.
constexpr const char* kSchema = "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)";
constexpr const char* kPut = "INSERT OR REPLACE INTO kv (key, type, value) VALUES (?1, ?2, ?3)";
constexpr const char* kGet = "SELECT type, value FROM kv WHERE key = ?1";

// Saves run on the main thread inside handlers: wait about a frame for another writer. Once a
// wait has run out, later saves fail at once until one gets through again, so a long-held lock
// costs one wait, not one per save.
constexpr int kBusyTimeoutMs = 20;

constexpr const char* kInt = "int";
constexpr const char* kBool = "bool";
constexpr const char* kFloat = "float";
constexpr const char* kIntArray = "int[]";
constexpr const char* kDateTime = "datetime";

void report(const std::string& message) { std::cerr << "save store: " << message << '\n'; }

struct Check {
    bool ok = true;
    bool damaged = false;   // the file itself is bad: moving it aside will help
    std::string what;
};

Check failure(sqlite3* db, int rc) {
    int primary = rc & 0xff;
    return {false, primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB,
            db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
}

// The first column of the first row of a query; `text` stays empty when there is no row.
Check queryText(sqlite3* db, const char* sql, std::string& text) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc != SQLITE_OK) return failure(db, rc);
    rc = sqlite3_step(st);
    text.clear();
    if (rc == SQLITE_ROW) {
        if (auto* t = sqlite3_column_text(st, 0)) text = reinterpret_cast<const char*>(t);
        rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
        rc = SQLITE_OK;
    }
    Check c = rc == SQLITE_OK ? Check{} : failure(db, rc);
    sqlite3_finalize(st);
    return c;
}

Check exec(sqlite3* db, const char* sql) {
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    return rc == SQLITE_OK ? Check{} : failure(db, rc);
}

Check damage(std::string what) { return {false, true, std::move(what)}; }

// The file's own health: pages intact, and either empty or holding exactly our save table.
// `fresh` tells that the table still has to be made.
Check verify(sqlite3* db, bool& fresh) {
    std::string text;
    if (Check c = queryText(db, "PRAGMA integrity_check", text); !c.ok) return c;
    if (text != "ok") return damage("integrity check failed: " + text);
    if (Check c = queryText(db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'kv'", text); !c.ok)
        return c;
    fresh = text.empty();
    if (fresh) {
        if (Check c = queryText(db, "SELECT count(*) FROM sqlite_master", text); !c.ok) return c;
        if (text != "0") return damage("a database of something else");
    } else if (text != kSchema) {
        return damage("an unknown layout of the save table");
    }
    return {};
}

// Judges the store on a scratch copy of its files: opening the store itself would roll back a
// leftover journal or check-point its log, changing the side files of a damaged store before
// they could be moved aside with it. The copy replays them as the real open will.
Check inspect(const std::string& path) {
    std::string scratch = copyForCheck(path);
    if (scratch.empty()) return {};   // nothing to judge, or no room for a copy: the open judges
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(scratch.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    bool fresh = false;
    Check c = rc == SQLITE_OK ? verify(db, fresh) : failure(db, rc);
    sqlite3_close(db);
    removeCopy(scratch);
    // Anything short of damage (say, no file handle left) is for the real open to meet.
    return c.damaged ? c : Check{};
}

// WAL + synchronous=FULL: a commit appends to the log and syncs it once, so a save is on disk
// when it returns (NORMAL could lose the last saves at a power cut, and a phone kills apps
// without warning) and costs one sync instead of the rollback journal's several.
Check setUp(sqlite3* db, sqlite3_stmt** put, sqlite3_stmt** get) {
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    std::string text;
    // Where the file system cannot share memory the mode stays a rollback journal: still durable.
    if (Check c = queryText(db, "PRAGMA journal_mode=WAL", text); !c.ok) return c;
    if (Check c = exec(db, "PRAGMA synchronous=FULL"); !c.ok) return c;
    bool fresh = false;
    if (Check c = verify(db, fresh); !c.ok) return c;
    if (fresh)
        if (Check c = exec(db, kSchema); !c.ok) return c;
    if (int rc = sqlite3_prepare_v2(db, kPut, -1, put, nullptr); rc != SQLITE_OK) return failure(db, rc);
    if (int rc = sqlite3_prepare_v2(db, kGet, -1, get, nullptr); rc != SQLITE_OK) return failure(db, rc);
    return {};
}

std::string encode(const std::vector<int>& values) {
    std::string bytes;
    bytes.reserve(values.size() * 4);
    for (int v : values) {
        auto u = uint32_t(v);
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(char((u >> shift) & 0xff));
    }
    return bytes;
}

std::vector<int> decode(const unsigned char* bytes, size_t size) {
    std::vector<int> values(size / 4);
    for (size_t i = 0; i < values.size(); ++i) {
        uint32_t u = 0;
        for (int b = 0; b < 4; ++b) u |= uint32_t(bytes[i * 4 + b]) << (8 * b);
        values[i] = int(u);
    }
    return values;
}

// What stands at `path` when it is not a file a store can live in: "a folder", "a link to
// nothing", ...; empty for a regular file (or a link to one) and for nothing at all.
std::string notAFile(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::file_status own = fs::symlink_status(path, ec);
    if (ec || !fs::exists(own)) return {};
    fs::file_status target = fs::status(path, ec);
    const bool link = fs::is_symlink(own);
    if (!fs::exists(target)) return link ? "a link to nothing" : "";
    if (fs::is_regular_file(target)) return {};
    if (fs::is_directory(target)) return link ? "a link to a folder" : "a folder";
    return link ? "a link to something other than a file" : "something other than a file";
}

std::string folderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

// "file:" URI of `path` for options: every byte outside a few safe ones is %-escaped.
std::string fileUri(const std::string& path, const char* options) {
    std::string uri = "file:";
    for (unsigned char ch : path) {
        if (std::isalnum(ch) || std::strchr("/._-~", ch)) {
            uri += char(ch);
        } else {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", ch);
            uri += buf;
        }
    }
    return uri + "?" + options;
}

// Copies the store at `path` into a new database in memory, `mem`, without writing to it.
Check readInto(const std::string& path, sqlite3*& mem) {
    int rc = sqlite3_open_v2(":memory:", &mem, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return failure(mem, rc);
    Check c;
    // A log-mode store whose -shm cannot be made opens only as immutable (after a clean close
    // there is no log left to miss).
    for (const char* options : {"mode=ro", "immutable=1"}) {
        sqlite3* src = nullptr;
        rc = sqlite3_open_v2(fileUri(path, options).c_str(), &src, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_backup* b = sqlite3_backup_init(mem, "main", src, "main");
            rc = b ? sqlite3_backup_step(b, -1) : sqlite3_errcode(mem);
            if (b) sqlite3_backup_finish(b);
            if (rc == SQLITE_DONE) rc = SQLITE_OK;
        }
        c = rc == SQLITE_OK ? Check{} : failure(nullptr, rc);
        sqlite3_close(src);
        if (c.ok) break;
    }
    return c;
}

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::open(const std::string& path) {
    if (path.empty()) {
        report("no file named for the store");
        return nullptr;
    }
    if (std::string err = ensureFolderOf(path); !err.empty()) {
        report("cannot create the folder of " + path + ": " + err);
        return nullptr;
    }
    // SQLite would fail on a folder, and create the target of a dangling link wherever it points.
    if (std::string what = notAFile(path); !what.empty()) {
        std::string aside = moveAside(path);
        if (aside.empty()) {
            report(path + " is " + what + ", not a save file, and could not be moved aside");
            return nullptr;
        }
        report(path + " is " + what + ", not a save file; moved it to " + aside + " and starting a fresh store");
    }
    const std::string folder = folderOf(path);
    if (::access(folder.c_str(), W_OK) != 0 || (::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0)) {
        if (::access(path.c_str(), R_OK) != 0) {
            report("cannot open " + path + ": " + folder + " is read-only and holds no readable save file");
            return nullptr;
        }
        return copyIntoMemory(path, "cannot write " + path + " (read-only); loaded the saved progress, but progress "
                                    "will not be kept after the program ends");
    }
    auto lock = std::make_unique<InstanceLock>(path);
    if (lock->state() == InstanceLock::State::TakenByAnother)
        return copyIntoMemory(path, "another copy of the game is using " + path +
                                        "; this copy starts from its saved progress, but keeps nothing after it ends");
    if (lock->state() == InstanceLock::State::Unavailable)
        report("cannot lock " + lock->why() + "; a second copy of the game would not be noticed");
    return openFile(path, std::move(lock));
}

std::unique_ptr<SqliteStore> SqliteStore::openFile(const std::string& path, std::unique_ptr<InstanceLock> lock) {
    Check c = inspect(path);
    for (bool movedOnce = false;; movedOnce = true) {
        if (c.ok) {
            sqlite3* db = nullptr;
            sqlite3_stmt* put = nullptr;
            sqlite3_stmt* get = nullptr;
            int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
            c = rc == SQLITE_OK ? setUp(db, &put, &get) : failure(db, rc);
            if (c.ok) return std::unique_ptr<SqliteStore>(new SqliteStore(db, put, get, std::move(lock)));
            sqlite3_finalize(put);
            sqlite3_finalize(get);
            sqlite3_close(db);
        }
        if (!c.damaged || movedOnce) {
            report("cannot open " + path + ": " + c.what);
            return nullptr;
        }
        std::string aside = moveAside(path);
        if (aside.empty()) {
            report(path + " is damaged (" + c.what + ") and could not be moved aside");
            return nullptr;
        }
        report(path + " is damaged (" + c.what + "); moved it to " + aside + " and starting a fresh store");
        c = {};
    }
}

std::unique_ptr<SqliteStore> SqliteStore::copyIntoMemory(const std::string& path, const std::string& why) {
    sqlite3* mem = nullptr;
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* get = nullptr;
    Check c = readInto(path, mem);
    if (c.ok) c = setUp(mem, &put, &get);
    if (c.ok) {
        report(why);
        return std::unique_ptr<SqliteStore>(new SqliteStore(mem, put, get));
    }
    report("cannot read " + path + ": " + c.what);
    sqlite3_finalize(put);
    sqlite3_finalize(get);
    sqlite3_close(mem);
    return nullptr;
}

SqliteStore::SqliteStore(sqlite3* db, sqlite3_stmt* put, sqlite3_stmt* get, std::unique_ptr<InstanceLock> lock)
    : db_(db), put_(put), get_(get), lock_(std::move(lock)) {}

std::unique_ptr<SqliteStore> SqliteStore::openInMemory() {
    sqlite3* db = nullptr;
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* get = nullptr;
    int rc = sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Check c = rc == SQLITE_OK ? setUp(db, &put, &get) : failure(db, rc);
    if (c.ok) return std::unique_ptr<SqliteStore>(new SqliteStore(db, put, get));
    report("cannot open a store in memory: " + c.what);
    sqlite3_finalize(put);
    sqlite3_finalize(get);
    sqlite3_close(db);
    return nullptr;
}

SqliteStore::~SqliteStore() {
    sqlite3_finalize(put_);
    sqlite3_finalize(get_);
    sqlite3_close(db_);
}

template <class Bind>
bool SqliteStore::put(std::string_view key, const char* tag, Bind bind) {
    sqlite3_bind_text(put_, 1, key.data(), int(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(put_, 2, tag, -1, SQLITE_STATIC);
    bind(put_, 3);
    // One statement in autocommit mode: one committed transaction per save.
    int rc = sqlite3_step(put_);
    std::string error = rc == SQLITE_DONE ? "" : sqlite3_errmsg(db_);
    if (bool busy = (rc & 0xff) == SQLITE_BUSY; busy != waitOff_ && (busy || rc == SQLITE_DONE)) {
        waitOff_ = busy;
        sqlite3_busy_timeout(db_, busy ? 0 : kBusyTimeoutMs);
    }
    sqlite3_reset(put_);
    sqlite3_clear_bindings(put_);
    if (rc == SQLITE_DONE) return true;
    lastSaveError_ = error;
    report("could not save \"" + std::string(key) + "\": " + error);
    return false;
}

template <class Take>
bool SqliteStore::get(std::string_view key, const char* tag, int storageClass, Take take) {
    sqlite3_bind_text(get_, 1, key.data(), int(key.size()), SQLITE_STATIC);
    int rc = sqlite3_step(get_);
    bool ok = false;
    if (rc == SQLITE_ROW) {
        auto* stored = reinterpret_cast<const char*>(sqlite3_column_text(get_, 0));
        ok = stored && std::strcmp(stored, tag) == 0 && sqlite3_column_type(get_, 1) == storageClass &&
             take(get_);
        if (!ok) report("\"" + std::string(key) + "\" does not hold a valid " + tag + "; using the default");
    } else if (rc != SQLITE_DONE) {
        report("could not load \"" + std::string(key) + "\": " + sqlite3_errmsg(db_));
    }
    sqlite3_reset(get_);
    sqlite3_clear_bindings(get_);
    return ok;
}

bool SqliteStore::saveInt(std::string_view key, int value) {
    return put(key, kInt, [&](sqlite3_stmt* s, int i) { sqlite3_bind_int64(s, i, value); });
}

bool SqliteStore::saveBool(std::string_view key, bool value) {
    return put(key, kBool, [&](sqlite3_stmt* s, int i) { sqlite3_bind_int(s, i, value ? 1 : 0); });
}

bool SqliteStore::saveFloat(std::string_view key, float value) {
    return put(key, kFloat, [&](sqlite3_stmt* s, int i) { sqlite3_bind_double(s, i, double(value)); });
}

bool SqliteStore::saveIntArray(std::string_view key, const std::vector<int>& value) {
    std::string bytes = encode(value);
    // bytes.data() is never null, so an empty array stays an empty BLOB rather than NULL.
    return put(key, kIntArray,
               [&](sqlite3_stmt* s, int i) { sqlite3_bind_blob(s, i, bytes.data(), int(bytes.size()), SQLITE_STATIC); });
}

bool SqliteStore::saveDateTime(std::string_view key, DateTime value) {
    return put(key, kDateTime, [&](sqlite3_stmt* s, int i) { sqlite3_bind_int64(s, i, value.ms); });
}

int SqliteStore::loadInt(std::string_view key, int def) {
    int out = def;
    get(key, kInt, SQLITE_INTEGER, [&](sqlite3_stmt* s) {
        sqlite3_int64 v = sqlite3_column_int64(s, 1);
        if (v < INT_MIN || v > INT_MAX) return false;
        out = int(v);
        return true;
    });
    return out;
}

bool SqliteStore::loadBool(std::string_view key, bool def) {
    bool out = def;
    get(key, kBool, SQLITE_INTEGER, [&](sqlite3_stmt* s) {
        out = sqlite3_column_int64(s, 1) != 0;
        return true;
    });
    return out;
}

float SqliteStore::loadFloat(std::string_view key, float def) {
    float out = def;
    get(key, kFloat, SQLITE_FLOAT, [&](sqlite3_stmt* s) {
        out = float(sqlite3_column_double(s, 1));
        return true;
    });
    return out;
}

std::vector<int> SqliteStore::loadIntArray(std::string_view key, const std::vector<int>& def) {
    std::vector<int> out;
    bool found = get(key, kIntArray, SQLITE_BLOB, [&](sqlite3_stmt* s) {
        auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(s, 1));
        auto size = size_t(sqlite3_column_bytes(s, 1));
        if (size % 4 != 0) return false;
        out = decode(bytes, size);
        return true;
    });
    if (!found) return def;
    // The game indexes by the default's length: a short array (an older save) takes the rest
    // from the default; a longer one is kept whole.
    for (size_t i = out.size(); i < def.size(); ++i) out.push_back(def[i]);
    return out;
}

DateTime SqliteStore::loadDateTime(std::string_view key, DateTime def) {
    DateTime out = def;
    get(key, kDateTime, SQLITE_INTEGER, [&](sqlite3_stmt* s) {
        out.ms = sqlite3_column_int64(s, 1);
        return true;
    });
    return out;
}

std::unique_ptr<KeyValueStore> openStoreOrMemory(const std::string& path) {
    if (auto store = SqliteStore::open(path)) return store;
    report("keeping progress in memory only: nothing will be kept after the program ends");
    return SqliteStore::openInMemory();
}

}  // namespace qb
