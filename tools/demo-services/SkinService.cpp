/*
 * Serves one skin for all accepted player names: the last valid upload, held in memory, or the
 * stock picture while that buffer is empty. The upload and skin handlers share the buffer, so an
 * upload shows from the next skin request on.
 */
#include "tools/demo-services/SkinService.h"

#include "tools/demo-services/DemoServices.h"
#include "tools/demo-services/MultipartForm.h"

#include <QFile>

#include <memory>

namespace {
// Compares only the eight-byte PNG signature and decodes nothing; empty data fails too.
bool isPng(const QByteArray &data)
{
    return data.startsWith("\x89PNG\r\n\x1a\n");
}

// Taken by value and moved out again, as a response cannot be copied.
QHttpServerResponse withSession(QHttpServerResponse response)
{
    response.addHeader("Set-Cookie", "skin_session=demo; Path=/");
    return response;
}
} // namespace

void SkinService::install(DemoServices &services)
{
    auto uploaded = std::make_shared<QByteArray>();
    // The upload form first: the skin route would take its name for a player's.
    services.route<>("/skin/upload.jsp", [uploaded](const QHttpServerRequest &request) {
        const QByteArray image = MultipartForm(request).part(QStringLiteral("image")).data;
        // Returning here leaves an earlier upload in place.
        if (!isPng(image))
            return withSession(QHttpServerResponse("text/html", "<p>Error! Please choose a PNG skin.</p>"));
        *uploaded = image;
        return withSession(QHttpServerResponse("text/html", "<p>Your skin was saved.</p>"));
    });
    services.route<QString>("/skin/<arg>", [uploaded](const QString &file, const QHttpServerRequest &) {
        // Tested before the buffer, so "missing" names get the 404 even after an upload.
        if (!file.endsWith(QLatin1String(".png")) || file.startsWith(QLatin1String("missing")))
            return withSession(
                QHttpServerResponse("text/plain", "No such skin", QHttpServerResponse::StatusCode::NotFound));
        if (!uploaded->isEmpty())
            return withSession(QHttpServerResponse("image/png", *uploaded));
        QFile stock(QStringLiteral(":/pictures/stock_skin.png"));
        stock.open(QIODevice::ReadOnly);
        return withSession(QHttpServerResponse("image/png", stock.readAll()));
    });
}
