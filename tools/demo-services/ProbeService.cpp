/*
 * Answers the probe path with one fixed HTML page, whatever the request carries.
 */
#include "tools/demo-services/ProbeService.h"

#include "tools/demo-services/DemoServices.h"

void ProbeService::install(DemoServices &services)
{
    services.route<>("/probe", [](const QHttpServerRequest &) {
        return QHttpServerResponse("text/html", "<html><body>Success</body></html>\n");
    });
}
