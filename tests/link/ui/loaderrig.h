#pragma once

#include <QAbstractButton>
#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "link/firmwaretiming.h"
#include "link/ui/frmloader.h"
#include "session/session.h"
#include "support/scripteddialogs.h"
#include "support/simulatedexchange.h"
#include "support/testprogramfolder.h"

namespace pabx::test {

// Lets the event loop run until the condition holds or the time is up; whether it holds.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs);

// The firmware loader against the simulated exchange's boot loader on a pseudo-terminal: a program
// folder whose start-up file holds the guard bytes and the erase code, the exchange with the same
// two, a session on the real serial port at 9600 baud, the loader shown, and dialogs answered by the
// test. Waits count in ticks long enough for a slow machine; pauses are short.
struct LoaderRig {
    static constexpr const char* kGuard = "A5 5A 12 34";
    static constexpr const char* kEraseCode = "20110628";

    TestProgramFolder folder;
    SimulatedExchange sim;
    ScriptedDialogs dialogs;
    std::unique_ptr<Session> session;
    std::unique_ptr<TfrmLoader> loader;

    // Starts the exchange with these boot-loader settings and faults, and the loader window.
    bool start(const QJsonObject& loaderSettings = {}, const QJsonArray& faults = {}, int tickMs = 300);
    static FirmwareTiming quickTiming();

    // An image of the given number of packets above the skipped top, written into the program
    // folder's Bin; each byte tells where it lies.
    QString writeImage(int packets, const QString& name = QStringLiteral("image.bin"));
    QByteArray image(int packets) const;

    // Clicks the button and waits until the step it began has ended.
    bool runStep(QAbstractButton* button, int timeoutMs = 60000);
    // Chooses the file through the file dialog.
    void choose(const QString& path);
    // Enters the boot loader and waits for its countdown.
    bool enterBootLoader();

    QString text(int key) const;  // a LOADER text
    QStringList messages() const { return dialogs.texts(); }
    QStringList loaderCommands();
    QJsonObject xmodemState();
};

}  // namespace pabx::test
