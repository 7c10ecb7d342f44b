/*
 * Collects the bytes of each connection until a whole request is there, then answers with the
 * canned reply or queues the socket until a release call. Everything runs on Qt signals, so the
 * test has to keep the event loop turning.
 */
#include "tests/support/RawHttpServer.h"

RawHttpServer::RawHttpServer(QObject *parent) : QTcpServer(parent)
{
    connect(this, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            // The pointer serves only as a hash key here; removing it keeps a later socket at the
            // same address from inheriting old bytes.
            connect(socket, &QObject::destroyed, this, [this, socket] { m_buffers.remove(socket); });
        }
    });
}

bool RawHttpServer::listen()
{
    return QTcpServer::listen(QHostAddress::LocalHost, 0);
}

QUrl RawHttpServer::url(const QString &path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path));
}

int RawHttpServer::heldCount() const
{
    int count = 0;
    // Sockets whose client has gone stay in the list, so they are filtered out here.
    for (const QPointer<QTcpSocket> &socket : m_held)
        if (socket && socket->state() == QAbstractSocket::ConnectedState)
            ++count;
    return count;
}

void RawHttpServer::releaseOne(const QByteArray &raw)
{
    // Entries of departed clients are discarded until one live socket has been answered.
    while (!m_held.isEmpty()) {
        QPointer<QTcpSocket> socket = m_held.takeFirst();
        if (socket && socket->state() == QAbstractSocket::ConnectedState) {
            answer(socket, raw.isEmpty() ? m_canned : raw);
            return;
        }
    }
}

void RawHttpServer::releaseAll()
{
    while (heldCount() > 0)
        releaseOne();
}

quint16 RawHttpServer::closedPort()
{
    // Port 0 lets the system pick a free port, which is then closed again.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

void RawHttpServer::onReadyRead(QTcpSocket *socket)
{
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;
    qsizetype length = 0;
    // 15 is the length of "content-length:"; without that header the body counts as empty.
    for (const QByteArray &line : buffer.left(headEnd).split('\n'))
        if (line.toLower().startsWith("content-length:"))
            length = line.mid(15).trimmed().toLongLong();
    // The 4 is the blank-line separator: a 100-byte head with a 5-byte body is complete at 109
    // bytes.
    if (buffer.size() < headEnd + 4 + length)
        return;
    m_requestLines.append(buffer.left(buffer.indexOf("\r\n")));
    buffer.remove(0, headEnd + 4 + length);
    if (!m_holding) {
        answer(socket, m_canned);
        return;
    }
    m_held.append(socket);
    m_maxHeld = qMax(m_maxHeld, heldCount());
}

void RawHttpServer::answer(QTcpSocket *socket, const QByteArray &raw)
{
    socket->write(raw);
    socket->flush();
    socket->disconnectFromHost();
}
