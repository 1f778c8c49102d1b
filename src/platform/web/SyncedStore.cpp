#include "platform/web/SyncedStore.h"

#include <emscripten.h>

namespace qb {

// The page runs one copy at a time and queues the rest, so a burst of saves costs one more.
EM_JS(void, qbSync, (), { Module.qb.sync(); });

bool SyncedStore::synced(bool saved) {
    if (saved) qbSync();
    return saved;
}

}  // namespace qb
