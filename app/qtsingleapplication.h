#pragma once

#include <QApplication>
#include <QString>

#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;

namespace SharedTools {

// An application that knows whether another instance with the same id runs
// for the same user. The first instance holds a lock file and listens on a
// local socket, both named after the id and the user. A later instance finds
// the lock taken and the socket answering. A lock or socket left behind by an
// instance that crashed or was killed is recognised as stale and taken over,
// so it never blocks the next start.
class QtSingleApplication : public QApplication
{
    Q_OBJECT
public:
    QtSingleApplication(const QString &appId, int &argc, char **argv);
    ~QtSingleApplication() override;

    QString id() const;
    // True when another live instance with this id runs for this user.
    bool isRunning();
    // Hands a message to the running instance; true once it confirmed it.
    // Messages are file paths: each travels as the name's own bytes
    // (QFile::encodeName) and arrives through QFile::decodeName, so a path
    // with a line break, a leading or trailing space or bytes of another
    // encoding names the same file at both ends.
    bool sendMessage(const QString &message, int timeoutMs = 5000);

    // One message as it goes over the socket, and back: a versioned line
    // holding the bytes in base64. decodeMessage is false for a line in any
    // other form.
    static QByteArray encodeMessage(const QString &message);
    static bool decodeMessage(const QByteArray &line, QString *message);

signals:
    // A later instance sent a message (the first instance only).
    void messageReceived(const QString &message);

private:
    // Tries to become the instance that others find; false when one answers.
    bool claim();
    bool otherInstanceAnswers(int attempts) const;
    void serveConnection(QLocalSocket *socket);

    QString m_appId;
    QString m_serverName;
    std::unique_ptr<QLockFile> m_lockFile;
    QLocalServer *m_server = nullptr;
    bool m_primary = false;
};

} // namespace SharedTools
