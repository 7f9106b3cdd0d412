#include "ServerSettings.h"

#include "model/IniFile.h"

#include <QFileInfo>
#include <QUrl>
#include <QUrlQuery>

namespace {
const QString Section = QStringLiteral("PostgreSQL");
}

QString ServerSettings::Describe() const {
    // A service name hides every other field, because the service file supplies them.
    if (!service.isEmpty())
        return QStringLiteral("service=") + service;
    QString text;
    if (!user.isEmpty())
        text += user + '@';
    // Example: user "shop", empty host, port 0, database "work" gives "shop@localhost/work".
    text += host.isEmpty() ? QStringLiteral("localhost") : host;
    if (port > 0)
        text += ':' + QString::number(port);
    return text + '/' + database;
}

ServerSettings ReadServerSettings(const QString& configPath) {
    ServerSettings s;
    if (!QFileInfo(configPath).isFile())
        return s;
    IniFile ini(configPath);
    if (!ini.Load())
        return s;
    s.host = ini.ReadString(Section, QStringLiteral("Host"), QString()).trimmed();
    s.port = ini.ReadInteger(Section, QStringLiteral("Port"), 0);
    // A port outside 0..65535 is treated as unset, so the client library's default applies.
    if (s.port < 0 || s.port > 65535)
        s.port = 0;
    s.database = ini.ReadString(Section, QStringLiteral("Database"), QString()).trimmed();
    s.user = ini.ReadString(Section, QStringLiteral("User"), QString()).trimmed();
    s.service = ini.ReadString(Section, QStringLiteral("Service"), QString()).trimmed();
    return s;
}

std::optional<ServerSettings> ServerSettingsFromUri(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() ||
        (url.scheme() != QLatin1String("postgresql") && url.scheme() != QLatin1String("postgres")))
        return std::nullopt;
    // A URI with a password gives nothing, even when it is otherwise valid.
    if (!url.password().isEmpty())
        return std::nullopt;
    ServerSettings s;
    s.host = url.host();
    // url.port(0) gives 0 when the URI has no port.
    s.port = std::max(url.port(0), 0);
    s.user = url.userName();
    // Drops the leading slash: the path "/work" gives "work", and an empty path leaves database
    // empty.
    s.database = url.path().mid(1);
    const QUrlQuery query(url);
    // A ?host= item replaces any host in the authority part.
    if (query.hasQueryItem(QStringLiteral("host")))
        s.host = query.queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded);
    if (query.hasQueryItem(QStringLiteral("service")))
        s.service = query.queryItemValue(QStringLiteral("service"), QUrl::FullyDecoded);
    // A URI naming neither a database nor a service, such as one ending in "/", gives nothing.
    if (!s.IsSet())
        return std::nullopt;
    return s;
}
