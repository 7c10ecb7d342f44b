/*
 * Starts the services on the loopback address with the options given, then serves until the event
 * loop ends; a failed listen or settings write ends the program with 1.
 */
#include "tools/demo-services/DemoServices.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Loopback stand-in for the Stoneholm web services");
    parser.addHelpOption();
    parser.addOption({"port", "Port on 127.0.0.1 (0 picks one).", "port", "47810"});
    parser.addOption({"write-settings", "Write the app settings that point at these services.", "file"});
    parser.addOption(
        {"broadcasts", "The status service's scenarios, <visual>/<text>.", "scenario", "lantern/message"});
    // Exits by itself for the help option or an unknown one.
    parser.process(app);

    DemoServices services;
    services.setBroadcastScenario(parser.value("broadcasts"));
    // Comes before the settings and the printed address, as port 0 is settled only by listening.
    // Text that is no number reads as 0.
    if (!services.listen(quint16(parser.value("port").toUInt()))) {
        QTextStream(stderr) << "demo-services: cannot listen on 127.0.0.1:" << parser.value("port") << "\n";
        return 1;
    }
    if (parser.isSet("write-settings") && !services.writeSettings(parser.value("write-settings"))) {
        QTextStream(stderr) << "demo-services: cannot write " << parser.value("write-settings") << "\n";
        return 1;
    }
    // The temporary stream flushes at the end of the statement, so the line is out before exec()
    // blocks.
    QTextStream(stdout) << "demo-services listening on " << services.baseUrl().toString() << "\n";
    return app.exec();
}
