/*
 * Builds a boot-loader test rig around a simulator and a real loader form. `start` writes the
 * guard and erase code into StartUp.ini, hands the same values to the simulator with the test's
 * own settings and faults, then opens a fresh session's link on the simulator's device and creates
 * the form. `start` must succeed before any other helper, since they all use `session` and
 * `loader`. The remaining helpers click steps and wait, build test images, and read what the
 * simulator recorded.
 */
#include "loaderrig.h"

#include <QAbstractButton>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "core/inifile.h"
#include "link/firmwareimage.h"
#include "link/link.h"
#include "uitext/texttable.h"

namespace pabx::test {

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs) {
    // Polls every 10 ms while still processing events; the condition is checked once more after
    // the deadline, so a condition that turns true at the last moment still counts.
    QDeadlineTimer deadline(timeoutMs);
    while (!condition() && !deadline.hasExpired()) QTest::qWait(10);
    return condition();
}

FirmwareTiming LoaderRig::quickTiming() {
    FirmwareTiming t;
    t.packetPauseRs232Ms = 5;
    t.resendPauseMs = 20;
    t.typePauseMs = 2;
    t.slowTypePauseMs = 3;
    t.secondEscapePauseMs = 20;
    t.transferEscapePauseMs = 50;
    t.xmodemStartPauseMs = 20;
    return t;
}

bool LoaderRig::start(const QJsonObject& loaderSettings, const QJsonArray& faults, int tickMs) {
    IniFile startUp(folder.path(QStringLiteral("Init/StartUp.ini")));
    startUp.writeString(QStringLiteral("Loader"), QStringLiteral("Guard"), QLatin1String(kGuard));
    startUp.writeString(QStringLiteral("Loader"), QStringLiteral("EraseCode"), QLatin1String(kEraseCode));
    if (!startUp.save()) return false;

    sim.setModel(folder.path(QStringLiteral("define/qx824.ini")),
                 folder.path(QStringLiteral("dbf/QX824.QVR")));
    sim.useQuickTiming();
    QJsonObject settings{{QLatin1String("guard"), QLatin1String(kGuard)},
                         {QLatin1String("eraseCode"), QLatin1String(kEraseCode)},
                         {QLatin1String("countdownSeconds"), 60},
                         {QLatin1String("countdownTickMs"), 500}};
    // Test entries overwrite defaults with the same key, so one test can change only
    // `countdownSeconds` and keep the rest.
    for (auto it = loaderSettings.begin(); it != loaderSettings.end(); ++it)
        settings.insert(it.key(), it.value());
    sim.setSection(QStringLiteral("loader"), settings);
    for (const auto& fault : faults) sim.addFault(fault.toObject());
    if (!sim.start(30000)) {
        qWarning("%s", qPrintable(sim.errorString()));
        return false;
    }

    session = std::make_unique<Session>();
    LoadMessageStrings(session->texts(), folder.path(QStringLiteral("Init/English.ini")));
    // Only the tick is replaced; the session's other link timings stay as they were.
    LinkTiming timing = session->link().timing();
    timing.tickMs = tickMs;
    session->link().setTiming(timing);
    PortSettings port;
    port.device = sim.devicePath();
    port.baudRate = 9600;
    port.readIntervalMs = 30;
    if (!session->link().open(port)) return false;
    loader = TfrmLoader::create(*session, nullptr, quickTiming());
    if (!loader) return false;
    loader->show();
    return true;
}

QByteArray LoaderRig::image(int packets) const {
    // Adds the skipped top blocks so exactly `packets` packets get sent. For example, packets = 2
    // gives (kSkippedTopBlocks + 2) * 128 bytes, and the i/128*3 term makes each block's bytes
    // differ.
    const int size = (kSkippedTopBlocks + packets) * 128;
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i) bytes[i] = char((i / 128 * 3 + i) & 0xFF);
    return bytes;
}

QString LoaderRig::writeImage(int packets, const QString& name) {
    return folder.write(QStringLiteral("Bin/") + name, image(packets));
}

bool LoaderRig::runStep(QAbstractButton* button, int timeoutMs) {
    // A disabled button is not clicked and counts as failure. Otherwise this returns true only
    // once the step stops running within the timeout.
    if (!button->isEnabled()) return false;
    button->click();
    return WaitUntil([this] { return !loader->stepRunning(); }, timeoutMs);
}

void LoaderRig::choose(const QString& path) {
    // The answer is queued before the click because the click opens the file dialog that consumes
    // it.
    dialogs.answerFileName(path);
    loader->btnOpenFirm->click();
}

bool LoaderRig::enterBootLoader() {
    if (!runStep(loader->btnLoader)) return false;
    // Both must hold: Enter becomes enabled within 30 s, and status panel 0 shows loader text 521.
    return WaitUntil([this] { return loader->btnEnter->isEnabled(); }, 30000) &&
           loader->statusPanel(0) == text(521);
}

QString LoaderRig::text(int key) const {
    return session->texts().loaderText(key);
}

QStringList LoaderRig::loaderCommands() {
    QStringList commands;
    for (const auto& c : sim.state().value(QLatin1String("loaderCommands")).toArray())
        commands << c.toString();
    return commands;
}

QJsonObject LoaderRig::xmodemState() {
    return sim.state().value(QLatin1String("xmodem")).toObject();
}

}  // namespace pabx::test
