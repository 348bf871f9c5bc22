#pragma once

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonObject>

#include "transferrig.h"

namespace pabx::test {

// An upload against the simulated exchange on a pseudo-terminal, through the program's own serial
// port and link, with a small model of the test's own. The program holds the exchange's data with
// every byte changed, so every block that arrives shows in the exchange's memory.
struct UploadRig final : TransferRig {
    QByteArray imageBefore;

    // Six ticks make a time-out of 1.5 s: short for a test, long enough for a loaded machine to
    // answer in time.
    static LinkTiming timing() {
        LinkTiming t;
        t.tickMs = 250;
        t.blockPauseMs = 20;
        t.nakBackOffMs = 60;
        return t;
    }

    // Starts the exchange with the faults and puts the program's data in.
    bool start(const QJsonArray& faults = {}) {
        const bool started = startExchange(timing(), [&faults](SimulatedExchange& exchangeSim) {
            // The exchange gives a transfer up only well after the program's own waits have run out.
            QJsonObject simTiming = exchangeSim.config().value(QLatin1String("timing")).toObject();
            simTiming.insert(QLatin1String("idleTimeoutMs"), 8000);
            exchangeSim.config().insert(QLatin1String("timing"), simTiming);
            for (const auto& f : faults) exchangeSim.addFault(f.toObject());
        });
        if (!started) return false;
        QByteArray image = exchange.dataImage();
        for (char& b : image) b = char(uint8_t(b) ^ 0x5A);
        document.replaceAll(image);
        document.setModified(false);
        imageBefore = image;
        return true;
    }

    TransferOutcome run(QCoro::Task<TransferOutcome> task) { return QCoro::waitFor(std::move(task)); }
};

}  // namespace pabx::test
