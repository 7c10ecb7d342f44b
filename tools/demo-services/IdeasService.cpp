/*
 * Takes one idea form per request and answers in plain text, keeping nothing between requests. The
 * handler checks the login first, then has MultipartForm split the body, and then looks up each
 * expected field by name. The first check that fails decides the reply: 401 for the login, 422
 * with the missing names for the fields.
 */
#include "tools/demo-services/IdeasService.h"

#include "tools/demo-services/DemoServices.h"
#include "tools/demo-services/MultipartForm.h"
#include "tools/demo-services/SkinService.h"

void IdeasService::install(DemoServices &services)
{
    services.route<>("/ideas", [](const QHttpServerRequest &request) {
        if (!DemoServices::hasBasicAuthorization(request, demoUsername(), demoPassword()))
            return QHttpServerResponse("text/plain", "Login required",
                                       QHttpServerResponse::StatusCode::Unauthorized);
        const MultipartForm form(request);
        const QStringList expected{"bucket_id",
                                   "idea[user_id]",
                                   "idea[title]",
                                   "idea[content]",
                                   "idea[custom1]",
                                   "idea[custom2]",
                                   "idea[custom3]",
                                   "idea[custom4]",
                                   "idea[custom5]",
                                   "idea[custom6]",
                                   "idea[custom7]",
                                   "idea[images_attributes][0][file]",
                                   "idea[images_attributes][1][file]"};
        // A field sent with no bytes counts as missing too, because part() gives an empty part for
        // an unknown name. A body that is no multipart form thus lists all thirteen names.
        QStringList missing;
        for (const QString &name : expected)
            if (form.part(name).data.isEmpty())
                missing << name;
        if (!missing.isEmpty())
            return QHttpServerResponse("text/plain", ("Missing: " + missing.join(", ")).toUtf8(),
                                       QHttpServerResponse::StatusCode::UnprocessableEntity);
        // Both values go into one arg() call, so a title holding "%2" stays as typed.
        return QHttpServerResponse("text/plain", QStringLiteral("Idea \"%1\" saved for %2.")
                                                     .arg(QString::fromUtf8(form.part("idea[title]").data),
                                                          SkinService::demoPlayer())
                                                     .toUtf8());
    });
}
