#pragma once

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QStringList>
#include <memory>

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

// An upload against the simulated exchange on a pseudo-terminal, through the program's own serial
// port and link, with a small model of the test's own. The program holds the exchange's data with
// every byte changed, so every block that arrives shows in the exchange's memory.
struct UploadRig {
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
    QByteArray imageBefore;

    // Texts that name themselves, so a test sees which message a transfer chose.
    static TextTable markedTexts() {
        TextTable t;
        for (size_t k = 0; k < t.MessageStringText.size(); ++k)
            t.MessageStringText[k] = QStringLiteral("MessageString %1").arg(k, 3, 10, QLatin1Char('0'));
        return t;
    }

    // Six ticks make a time-out of 1.5 s: short for a test, long enough for a loaded machine to
    // answer in time.
    static LinkTiming timing() {
        LinkTiming t;
        t.tickMs = 250;
        t.blockPauseMs = 20;
        t.nakBackOffMs = 60;
        return t;
    }

    UploadRig() {
        QObject::connect(&events, &TransferEvents::finished,
                         [this](TransferOutcome, const QString& message) { finishedMessages << message; });
    }

    // Writes the model, starts the simulator with the faults, opens the line and puts the model in
    // force with the program's data.
    bool start(const QJsonArray& faults = {}) {
        if (!exchange.write(folder.root())) return false;
        folder.write(QStringLiteral("Init/StartUp.ini"), "[PABXVersion]\n" +
                                                             QByteArray::number(exchange.model) + "=" +
                                                             exchange.name.toLatin1() + ",Small,\n");
        sim.setModel(exchange.definitionPath, exchange.dataPath);
        sim.useQuickTiming();
        // The exchange gives a transfer up only well after the program's own waits have run out.
        QJsonObject simTiming = sim.config().value(QLatin1String("timing")).toObject();
        simTiming.insert(QLatin1String("idleTimeoutMs"), 8000);
        sim.config().insert(QLatin1String("timing"), simTiming);
        for (const auto& f : faults) sim.addFault(f.toObject());
        if (!sim.start()) return false;
        port = std::make_unique<QtSerialPort>();
        link = std::make_unique<Link>(*port, timing());
        if (!link->open(PortSettings{sim.devicePath(), 9600, 100})) return false;
        ModelLoad load = LoadModel(exchange.name, uint8_t(exchange.model), uint8_t(exchange.family[0]));
        if (!load) return false;
        model = *load.model;
        state.ModelCode = uint8_t(exchange.model);
        state.ModelFileName = exchange.name;
        QByteArray image = exchange.dataImage();
        for (char& b : image) b = char(uint8_t(b) ^ 0x5A);
        document.replaceAll(image);
        document.setModified(false);
        imageBefore = image;
        return true;
    }

    TransferContext context() { return {*link, document, model, state, texts}; }

    TransferOutcome run(QCoro::Task<TransferOutcome> task) { return QCoro::waitFor(std::move(task)); }
};

}  // namespace pabx::test
