/*
 * Reads a connection's FileState from three sources: the file's data version through a statement
 * prepared once and kept, the connection's total change count, and this process's rollback count.
 */
#include "platform/db/file_state.h"

#include <sqlite3.h>

namespace db::detail {

FileState FileStateProbe::Now() {
    if (!dataVersion_.Handle()) dataVersion_ = Statement(*connection_, "PRAGMA data_version");
    dataVersion_.Reset();
    FileState state;
    if (dataVersion_.Step()) state.fileVersion = sqlite3_column_int64(dataVersion_.Handle(), 0);
    // Reset again, so the finished statement holds no read on the file between probes.
    dataVersion_.Reset();
    state.ownChanges = sqlite3_total_changes64(connection_->Handle());
    state.rollbacks = RollbacksOfThisProcess();
    return state;
}

}  // namespace db::detail
