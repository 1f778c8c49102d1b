#pragma once
#include <string>

namespace qb {

// Creates the folder that will hold `file`; the error text, or empty on success.
std::string ensureFolderOf(const std::string& file);

// Renames `file` and its SQLite side files (-wal, -shm, -journal) to "<file>.damaged-<UTC time>"
// plus the same suffixes, so the set still opens together. Returns the new name of the file, or
// empty when a rename failed: a side file left behind could be replayed into the fresh store.
std::string moveAside(const std::string& file);

// Copies a non-empty `file` with its journal and log to "<file>.check" (same suffixes) for a
// trial open. The copy's name, or empty when there is nothing to copy or copying failed.
std::string copyForCheck(const std::string& file);
void removeCopy(const std::string& copy);   // the copy and every side file of it

}  // namespace qb
