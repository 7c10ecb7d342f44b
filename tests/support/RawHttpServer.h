#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

// A loopback HTTP server for answers the demo services cannot give: requests held back until the
// test releases them, or a canned reply written as it is (for example broken off mid-body). Every
// answer closes its connection.
class RawHttpServer final : public QTcpServer
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RawHttpServer)

public:
    explicit RawHttpServer(QObject *parent = nullptr);

    // 127.0.0.1 on a free port.
    bool listen();
    QUrl url(const QString &path = QStringLiteral("/")) const;

    // Holding: complete requests wait for release; otherwise each gets the canned reply at once.
    void setHolding(bool holding) { m_holding = holding; }
    void setCannedReply(const QByteArray &raw) { m_canned = raw; }

    int receivedCount() const { return int(m_requestLines.size()); }
    // Requests received and neither answered nor given up by the client.
    int heldCount() const;
    int maxHeldCount() const { return m_maxHeld; }
    // "GET /path HTTP/1.1" of every request, in arrival order.
    const QList<QByteArray> &requestLines() const { return m_requestLines; }

    // Answers the oldest held request (with the canned reply when none is given).
    void releaseOne(const QByteArray &raw = QByteArray());
    void releaseAll();

    // A loopback port on which nobody listens.
    static quint16 closedPort();

private:
    void onReadyRead(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const QByteArray &raw);

    bool m_holding = true;
    QByteArray m_canned =
        "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<QPointer<QTcpSocket>> m_held;
    QList<QByteArray> m_requestLines;
    int m_maxHeld = 0;
};
