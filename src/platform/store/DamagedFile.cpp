/*
 * Moves a database file aside, or makes a scratch copy of it, together with its side files,
 * because SQLite finds a log or journal by the database's own name. Errors go into error codes
 * rather than exceptions and come back through the returned string. Empty means success from
 * ensureFolderOf, but failure from moveAside.
 */
#include "platform/store/DamagedFile.h"

#include <chrono>
#include <ctime>
#include <filesystem>

namespace qb {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSideFiles[] = {"-wal", "-shm", "-journal"};

std::string utcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

// A name counts as taken even if only a side file bears it, since a rename would replace that
// file.
bool anyExists(const std::string& base) {
    std::error_code ec;
    if (fs::exists(base, ec)) return true;
    for (const char* side : kSideFiles)
        if (fs::exists(base + side, ec)) return true;
    return false;
}

}  // namespace

std::string ensureFolderOf(const std::string& file) {
    fs::path folder = fs::path(file).parent_path();
    std::error_code ec;
    // A bare file name has no parent folder, so there is nothing to create.
    if (folder.empty() || fs::is_directory(folder, ec)) return {};
    fs::create_directories(folder, ec);
    return ec ? ec.message() : std::string();
}

std::string moveAside(const std::string& file) {
    // Two damaged files within one second must not overwrite each other.
    const std::string base = file + ".damaged-" + utcStamp();
    std::string aside = base;
    // The first clash gets "-2", the next "-3".
    for (int n = 2; anyExists(aside); ++n) aside = base + "-" + std::to_string(n);
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) return {};
    for (const char* side : kSideFiles) {
        if (!fs::exists(file + side, ec)) continue;
        fs::rename(file + side, aside + side, ec);
        // The main file already has its new name here, so an empty result does not mean that
        // nothing moved.
        if (ec) return {};
    }
    return aside;
}

std::string copyForCheck(const std::string& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec) || fs::file_size(file, ec) == 0) return {};
    const std::string copy = file + ".check";
    // Side files of an older copy (a crash mid-check) must not pair with this one.
    removeCopy(copy);
    bool ok = fs::copy_file(file, copy, fs::copy_options::overwrite_existing, ec);
    // "-shm" is left out: it is only an index of the log, which SQLite rebuilds.
    for (const char* side : {"-wal", "-journal"})
        if (ok && fs::exists(file + side, ec))
            ok = fs::copy_file(file + side, copy + side, fs::copy_options::overwrite_existing, ec);
    if (ok) return copy;
    removeCopy(copy);
    return {};
}

void removeCopy(const std::string& copy) {
    std::error_code ec;
    fs::remove(copy, ec);
    // A missing file is no error to remove, so this also suits a partial copy.
    for (const char* side : kSideFiles) fs::remove(copy + side, ec);
}

}  // namespace qb
