#pragma once

#include <QCoroTask>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <optional>

#include "transferrig.h"

namespace pabx::test {

// The data the program holds before a download: the exchange's image with every byte changed but the
// model number and the family letters, so each byte a download brings shows.
inline QByteArray programImage(const QByteArray& exchangeImage, uint8_t modelNumber) {
    QByteArray image = exchangeImage;
    for (char& b : image) b = char(uint8_t(b) ^ 0x5A);
    image[0] = char(modelNumber);
    image[2] = exchangeImage[2];
    image[3] = exchangeImage[3];
    return image;
}

// One download against the simulated exchange on a pseudo-terminal, through the program's own serial
// port and link, with a small model of the test's own in a program folder of its own.
struct DownloadRig final : TransferRig {
    std::optional<TransferOutcome> outcome;
    int questions = 0;

    // Waits short enough for a quick test and long enough for a loaded machine: six ticks make a
    // time-out of 1.5 s.
    static LinkTiming timing() {
        LinkTiming t;
        t.tickMs = 250;
        t.downloadAllAckPauseMs = 5;
        t.speedDialAckPauseMs = 5;
        return t;
    }

    // Starts the exchange (configure adds its faults) and puts the program's data in, under the model
    // number given (else the exchange's).
    bool start(const std::function<void(SimulatedExchange&)>& configure = {}, int dataModelNumber = -1) {
        if (!startExchange(timing(), configure)) return false;
        const int number = dataModelNumber >= 0 ? dataModelNumber : exchange.model;
        document.replaceAll(programImage(exchange.dataImage(), uint8_t(number)));
        document.setModified(false);
        document.resetStaging();
        return true;
    }

    TransferOutcome run(QCoro::Task<TransferOutcome> task) {
        outcome = QCoro::waitFor(std::move(task));
        return *outcome;
    }
};

}  // namespace pabx::test
