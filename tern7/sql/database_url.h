#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tern7 {

/// A database as a user names it:
///
///     sqlite:PATH
///     postgresql://user[:password]@host:port/name[?sslmode=...]
///     mysql://user[:password]@host:port/name[?socket=...]
///     odbc:DSN, or odbc: and a connection string
///
/// User, password, host, name and options may hold "%" and two hexadecimal digits for a character;
/// a path and a DSN are taken as they are. User, host and port may be missing. Options of
/// PostgreSQL: host (a socket's folder), sslmode, sslrootcert, sslcert, sslkey, connect_timeout; of
/// MySQL: socket.
struct TKDatabaseURL {
    enum class TDriver : uint8_t { SQLite, PostgreSQL, MySQL, ODBC };

    TDriver driver = TDriver::SQLite;
    std::string user;
    std::string password;
    std::string host;
    int port = 0;         ///< 0 for the driver's own
    std::string database; ///< path, name or DSN
    std::vector<std::pair<std::string, std::string>> options;

    /// Kind, user, host, port and name, for messages: never the password, no options, and of a
    /// connection string nothing at all.
    std::string DisplayText() const;
    /// An address that reads back as this one, without the password: fit to be kept. A connection
    /// string is left out, because it may hold one.
    std::string Address() const;
};

/// EKDBInfoError when the text is no such address; the message repeats nothing of it that could be
/// part of a password.
TKDatabaseURL ParseDatabaseURL(std::string_view text);

} // namespace tern7
