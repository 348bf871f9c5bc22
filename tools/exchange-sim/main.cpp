// exchange-sim: a simulated exchange on a pseudo-terminal, for trying and testing the program
// without an exchange. Run with --help for its options.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <cstdio>

#include "simconfig.h"
#include "simulator.h"

using namespace pabx::sim;

namespace {

// Reports a setup error on standard error with the program's name in front and gives 2, which main
// returns as its exit status for every failure before the event loop runs.
int fail(const QString& message) {
    std::fprintf(stderr, "exchange-sim: %s\n", qPrintable(message));
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    // The application object must exist before the parser processes the arguments, and its event
    // loop runs everything once main reaches exec.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("exchange-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "A simulated exchange on a pseudo-terminal. It prints the device path to open as the serial port "
        "(map it to COM1 in Init/StartUp.ini [ComPort]), then answers the program's frames from its memory.\n"
        "Standard input takes: dump, status, quit, faults <JSON list>."));
    parser.addHelpOption();
    const QCommandLineOption config(QStringLiteral("config"), QStringLiteral("JSON configuration file."),
                                    QStringLiteral("file"));
    const QCommandLineOption data(QStringLiteral("data"),
                                  QStringLiteral("Data file (72,000 bytes) the memory starts from."),
                                  QStringLiteral("file"));
    const QCommandLineOption model(QStringLiteral("model"), QStringLiteral("Model definition file."),
                                   QStringLiteral("file"));
    const QCommandLineOption modem(QStringLiteral("modem"),
                                   QStringLiteral("Put a Hayes modem in front of the exchange."));
    const QCommandLineOption guard(
        QStringLiteral("guard"),
        QStringLiteral("The four guard bytes of the enter-loader frame, in hexadecimal."),
        QStringLiteral("hex"));
    const QCommandLineOption erase(QStringLiteral("erase-code"),
                                   QStringLiteral("The eight digits of the boot loader's erase command."),
                                   QStringLiteral("digits"));
    const QCommandLineOption loader(QStringLiteral("start-in-loader"),
                                    QStringLiteral("Start in the boot loader's countdown."));
    const QCommandLineOption deviceFile(QStringLiteral("device-file"),
                                        QStringLiteral("Write the device path to this file too."),
                                        QStringLiteral("file"));
    const QCommandLineOption memoryOut(QStringLiteral("memory-out"),
                                       QStringLiteral("Where the memory is dumped."), QStringLiteral("file"));
    const QCommandLineOption log(QStringLiteral("log"),
                                 QStringLiteral("Log of the line, written as it happens."),
                                 QStringLiteral("file"));
    const QCommandLineOption stateOut(QStringLiteral("state-out"),
                                      QStringLiteral("Where the clock setting and other state are written."),
                                      QStringLiteral("file"));
    const QCommandLineOption xmodemOut(QStringLiteral("xmodem-out"),
                                       QStringLiteral("Where the received firmware is written."),
                                       QStringLiteral("file"));
    const QCommandLineOption fault(QStringLiteral("fault"),
                                   QStringLiteral("A fault to strike, as a JSON object (repeatable)."),
                                   QStringLiteral("json"));
    const QCommandLineOption idle(
        QStringLiteral("idle-timeout"),
        QStringLiteral("Milliseconds of silence after which a transfer is given up."), QStringLiteral("ms"));
    const QCommandLineOption lineSpeed(
        QStringLiteral("line-speed"),
        QStringLiteral("Carry the bytes both ways at this speed in baud, as a real line would (0: at once)."),
        QStringLiteral("baud"));
    const QCommandLineOption verbose(QStringLiteral("verbose"),
                                     QStringLiteral("Show the log of the line on standard error."));
    const QCommandLineOption stdinEof(QStringLiteral("exit-on-stdin-eof"),
                                      QStringLiteral("End when the standard input closes."));
    // Only options added here are recognised; each QCommandLineOption above still has to be listed
    // to take effect.
    parser.addOptions({config, data, model, modem, guard, erase, loader, deviceFile, memoryOut, log, stateOut,
                       xmodemOut, fault, idle, lineSpeed, verbose, stdinEof});
    // Handles --help itself and stops the program on an unknown option or a missing value, so the
    // code below sees only well-formed options.
    parser.process(app);

    // The configuration is layered: defaults from SimConfig, then the JSON file, then the
    // command-line options, so a set option wins over the file, except faults, which add up.
    SimConfig c;
    if (parser.isSet(config)) {
        QFile f(parser.value(config));
        if (!f.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("%1: %2").arg(f.fileName(), f.errorString()));
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &error);
        // A file that is not a JSON object, such as a list, is refused.
        if (!doc.isObject()) return fail(QStringLiteral("%1: %2").arg(f.fileName(), error.errorString()));
        // Relative paths inside the file are taken from the file's own folder, not from the
        // current one.
        if (auto e = applyJson(c, doc.object(), QFileInfo(f.fileName()).absolutePath()))
            return fail(QStringLiteral("%1: %2").arg(f.fileName(), *e));
    }
    // Paths given on the command line are taken from the current folder instead.
    auto path = [&](const QCommandLineOption& o) {
        return QDir::current().absoluteFilePath(parser.value(o));
    };
    if (parser.isSet(data)) c.dataFile = path(data);
    if (parser.isSet(model)) c.modelFile = path(model);
    if (parser.isSet(modem)) c.modem.enabled = true;
    // Same check as the file's loader.guard: eight hexadecimal digits, with spaces, commas or
    // colons allowed between them.
    if (parser.isSet(guard)) {
        const auto g = parseGuard(parser.value(guard));
        if (!g) return fail(QStringLiteral("--guard: four bytes in hexadecimal are needed"));
        c.loader.guard = *g;
    }
    // The erase code goes through applyJson so that the same eight-digit check applies; keys
    // absent from this small object leave every other setting as it was.
    if (parser.isSet(erase)) {
        QJsonObject o{
            {QLatin1String("loader"), QJsonObject{{QLatin1String("eraseCode"), parser.value(erase)}}}};
        if (auto e = applyJson(c, o, QDir::currentPath())) return fail(*e);
    }
    if (parser.isSet(loader)) c.loader.startInLoader = true;
    if (parser.isSet(deviceFile)) c.outputs.deviceFile = path(deviceFile);
    if (parser.isSet(memoryOut)) c.outputs.memory = path(memoryOut);
    if (parser.isSet(log)) c.outputs.log = path(log);
    if (parser.isSet(stateOut)) c.outputs.state = path(stateOut);
    if (parser.isSet(xmodemOut)) c.outputs.xmodem = path(xmodemOut);
    // Each --fault is one JSON object, parsed alone and added after any faults from the file, so
    // their order is file first, then options in the order given.
    for (const QString& entry : parser.values(fault)) {
        const QJsonDocument doc = QJsonDocument::fromJson(entry.toUtf8());
        Fault f;
        if (!doc.isObject()) return fail(QStringLiteral("--fault: a JSON object is needed: %1").arg(entry));
        if (auto e = parseFault(doc.object(), f)) return fail(*e);
        c.faults.append(f);
    }
    if (parser.isSet(idle)) c.timing.idleTimeoutMs = parser.value(idle).toInt();
    // A speed of 0 is allowed and means bytes pass at once; text that is not a number, or a
    // negative speed, stops the program.
    if (parser.isSet(lineSpeed)) {
        bool ok = false;
        c.timing.lineBaud = parser.value(lineSpeed).toInt(&ok);
        if (!ok || c.timing.lineBaud < 0)
            return fail(
                QStringLiteral("--line-speed: a speed in baud is needed: %1").arg(parser.value(lineSpeed)));
    }
    if (parser.isSet(stdinEof)) c.exitOnStdinEof = true;
    // Checked only after both sources were read, since either the file or --model may supply it.
    if (c.modelFile.isEmpty())
        return fail(
            QStringLiteral("a model definition is needed (--model or the configuration's modelDefinition)"));

    // Verbosity is kept out of SimConfig and handed to the simulator directly.
    Simulator simulator(c, parser.isSet(verbose));
    QString error;
    // A failed start exits with 2 and the reason the simulator gave.
    if (!simulator.start(&error)) return fail(error);
    // From here on the event loop runs the simulation; its exit code becomes the program's.
    return app.exec();
}
