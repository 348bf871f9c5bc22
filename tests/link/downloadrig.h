#pragma once

#include <QCoroTask>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>

#include "core/datadocument.h"
#include "core/mainstate.h"
#include "core/model.h"
#include "core/modelloader.h"
#include "link/link.h"
#include "link/linktiming.h"
#include "link/qtserialport.h"
#include "link/transfer.h"
#include "support/simulatedexchange.h"
#include "support/smallmodel.h"
#include "support/testprogramfolder.h"
#include "uitext/texttable.h"

namespace pabx::test {

// Texts that name themselves, so a test sees which message a transfer chose.
inline TextTable markedTexts() {
    TextTable texts;
    for (size_t k = 0; k < texts.MessageStringText.size(); ++k)
        texts.MessageStringText[k] = QStringLiteral("MessageString %1").arg(k, 3, 10, QLatin1Char('0'));
    return texts;
}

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
struct DownloadRig {
    TestProgramFolder folder{false};
    SmallModel exchange;  // what the simulator runs
    SimulatedExchange sim;
    std::unique_ptr<QtSerialPort> port;
    std::unique_ptr<Link> link;
    DataDocument document;
    Model model;
    MainState state;
    TextTable texts = markedTexts();
    TransferEvents events;
    QStringList finishedMessages;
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

    DownloadRig() {
        QObject::connect(&events, &TransferEvents::finished,
                         [this](TransferOutcome, const QString& message) { finishedMessages << message; });
    }

    // Writes the model and the start-up file's model list, starts the simulator (configure adds its
    // faults), opens the line and puts the model in force with the program's data.
    bool start(const std::function<void(SimulatedExchange&)>& configure = {}, int dataModelNumber = -1) {
        if (!exchange.write(folder.root())) return false;
        const QByteArray entry =
            QByteArray::number(exchange.model) + "=" + exchange.name.toLatin1() + ",Small,\n";
        folder.write(QStringLiteral("Init/StartUp.ini"), "[PABXVersion]\n" + entry);
        sim.setModel(exchange.definitionPath, exchange.dataPath);
        sim.useQuickTiming();
        if (configure) configure(sim);
        if (!sim.start()) return false;
        port = std::make_unique<QtSerialPort>();
        link = std::make_unique<Link>(*port, timing());
        if (!link->open(PortSettings{sim.devicePath(), 9600, 100})) return false;
        const uint8_t byte2 = uint8_t(exchange.family[0]);
        ModelLoad load = LoadModel(exchange.name, uint8_t(exchange.model), byte2);
        if (!load) return false;
        model = *load.model;
        state.ModelCode = uint8_t(exchange.model);
        state.ModelFileName = exchange.name;
        const int number = dataModelNumber >= 0 ? dataModelNumber : exchange.model;
        document.replaceAll(programImage(exchange.dataImage(), uint8_t(number)));
        document.setModified(false);
        document.resetStaging();
        return true;
    }

    TransferContext context() { return {*link, document, model, state, texts}; }

    TransferOutcome run(QCoro::Task<TransferOutcome> task) {
        outcome = QCoro::waitFor(std::move(task));
        return *outcome;
    }
};

}  // namespace pabx::test
