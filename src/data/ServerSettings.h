// Where the shared database lives when a workshop keeps it on a PostgreSQL server: the
// section [PostgreSQL] of config.ini. Without that section the program uses the SQLite
// file beside it. No password is ever read from config.ini: the server's client library
// takes it from the user's ~/.pgpass or from the connection service file.
#pragma once

#include <QString>
#include <optional>

struct ServerSettings {
    QString host; // a host name, an address, or the folder of a Unix socket
    int port = 0; // 0: the client library's default
    QString database;
    QString user;
    QString service; // a name in the connection service file

    // The section names a database or a service.
    bool IsSet() const { return !database.isEmpty() || !service.isEmpty(); }
    // "user@host:port/database" or "service=name", for messages and logs.
    QString Describe() const;
};

// Reads [PostgreSQL] Host, Port, Database, User and Service; empty settings when the file
// or the section is missing.
ServerSettings ReadServerSettings(const QString& configPath);

// A server database written as a URI: postgresql://[user@][host][:port]/database, with
// ?host=FOLDER for a Unix socket folder and ?service=NAME; nothing for any other text.
// A password in the URI is refused (it would stand in the clear in scripts and histories).
std::optional<ServerSettings> ServerSettingsFromUri(const QString& text);
