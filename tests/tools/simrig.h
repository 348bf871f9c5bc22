#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "support/deviceline.h"
#include "support/simulatedexchange.h"
#include "support/smallmodel.h"

// What the simulator's tests share: a small model in a temporary folder, the simulator started on it
// with short timings, and the program's end of the line, opened as the program would open it. The
// frames the tests send and expect are written out by hand here, apart from both the program's link
// code and the simulator's, so that each side is checked against the line's own rules.
namespace pabx::test {

inline uint8_t sum8(const QByteArray& b) {
    unsigned s = 0;
    for (char c : b) s += uint8_t(c);
    return uint8_t(s);
}

// 02 FD k ~k part FF L data sum
inline QByteArray dataBlock(uint8_t k, const QByteArray& data, uint8_t part = 0) {
    QByteArray f = QByteArray::fromHex("02FD");
    f.append(char(k)).append(char(uint8_t(0xFF - k))).append(char(part)).append(char(0xFF));
    f.append(char(uint8_t(data.size()))).append(data).append(char(sum8(data)));
    return f;
}

inline const QByteArray kAck = QByteArray::fromHex("01FE0200FDFF0000");
inline const QByteArray kNak = QByteArray::fromHex("01FE0300FCFF0000");
inline const QByteArray kEnd = QByteArray::fromHex("01FE0700F8FF0000");

struct SimRig {
    QTemporaryDir dir;
    SmallModel model;
    SimulatedExchange sim;
    std::unique_ptr<DeviceLine> line;

    // Writes the model (set its fields first), lets the test adjust the configuration, starts the
    // simulator and opens the line.
    bool start(const std::function<void(SimulatedExchange&)>& configure = {}) {
        if (!model.write(dir.path())) return false;
        sim.setModel(model.definitionPath, model.dataPath);
        sim.useQuickTiming();
        if (configure) configure(sim);
        if (!sim.start()) return false;
        line = std::make_unique<DeviceLine>(sim.devicePath());
        return line->isOpen();
    }

    QByteArray image() const { return model.dataImage(); }
    QByteArray block(int k) const { return image().mid(model.blocks[k].address, model.blocks[k].length); }
};

}  // namespace pabx::test

// Reads as many bytes as expected and compares them.
#define EXPECT_BYTES(rig, expected)                                                 \
    do {                                                                            \
        const QByteArray want_ = (expected);                                        \
        QCOMPARE((rig).line->read(int(want_.size())).toHex(' '), want_.toHex(' ')); \
    } while (false)

#define START_RIG(rig, ...) QVERIFY2((rig).start(__VA_ARGS__), qPrintable((rig).sim.errorString()))
