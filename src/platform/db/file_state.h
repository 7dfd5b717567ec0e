#pragma once

#include "platform/db/connection.h"

#include <cstdint>
#include <memory>

namespace db::detail {

// What a connection can tell of its file's rows: changes committed by other connections (of
// this process or another) move the file's data version, this connection's own its count of
// changes, and changes undone the rollbacks of this process. Two equal states of one
// connection mean that no row of the file changed in between.
struct FileState {
    std::int64_t fileVersion = -1;
    std::int64_t ownChanges = -1;
    std::uint64_t rollbacks = 0;
    friend bool operator==(const FileState&, const FileState&) = default;
};

// Reads a connection's FileState, keeping its statement prepared.
class FileStateProbe {
public:
    explicit FileStateProbe(std::shared_ptr<Connection> connection) : connection_(std::move(connection)) {}

    FileState Now();

private:
    std::shared_ptr<Connection> connection_;  // declared first: outlives the statement
    Statement dataVersion_;                   // prepared at the first need
};

}  // namespace db::detail
