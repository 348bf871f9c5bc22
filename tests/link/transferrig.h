#pragma once

#include <QObject>
#include <QStringList>
#include <functional>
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

// Texts that name themselves, so a test sees which message a transfer chose.
inline TextTable markedTexts() {
    TextTable texts;
    for (size_t k = 0; k < texts.MessageStringText.size(); ++k)
        texts.MessageStringText[k] = QStringLiteral("MessageString %1").arg(k, 3, 10, QLatin1Char('0'));
    return texts;
}

// What the download and upload rigs share: the simulated exchange on a pseudo-terminal, reached
// through the program's own serial port and link, with a small model of the test's own in a program
// folder of its own, and the program's side of a transfer (data, model, state, texts, events).
struct TransferRig {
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

    TransferRig() {
        QObject::connect(&events, &TransferEvents::finished,
                         [this](TransferOutcome, const QString& message) { finishedMessages << message; });
    }

    // Writes the model and the start-up file's model list, starts the simulator (configure adds its
    // timing and faults), opens the line with the link's timing and puts the model in force. The
    // program's data are the rig's own to put in.
    bool startExchange(const LinkTiming& timing, const std::function<void(SimulatedExchange&)>& configure) {
        if (!exchange.write(folder.root())) return false;
        const QByteArray entry =
            QByteArray::number(exchange.model) + "=" + exchange.name.toLatin1() + ",Small,\n";
        folder.write(QStringLiteral("Init/StartUp.ini"), "[PABXVersion]\n" + entry);
        sim.setModel(exchange.definitionPath, exchange.dataPath);
        sim.useQuickTiming();
        if (configure) configure(sim);
        if (!sim.start()) return false;
        port = std::make_unique<QtSerialPort>();
        link = std::make_unique<Link>(*port, timing);
        if (!link->open(PortSettings{sim.devicePath(), 9600, 100})) return false;
        ModelLoad load = LoadModel(exchange.name, uint8_t(exchange.model), uint8_t(exchange.family[0]));
        if (!load) return false;
        model = *load.model;
        state.ModelCode = uint8_t(exchange.model);
        state.ModelFileName = exchange.name;
        return true;
    }

    TransferContext context() { return {*link, document, model, state, texts}; }
};

}  // namespace pabx::test
