#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

#include "core/dataimage.h"

namespace pabx::sim {

struct BlockRange {
    int address = 0;
    int length = 0;
};

// Offsets of the system values, as the model definition's [SystemParam] gives them.
struct SystemOffsets {
    int mpuVer = 0, sysTrfMax = 0, stTotal = 0, tkTotal = 0, maxSt = 0, maxTk = 0, stType = 0, stSlot = 0,
        stNdx = 0, ipuCardIns = 0, stPos = 0;
};

// The exchange's own memory: 72,000 bytes and the tables that cut it into the blocks of the line.
// The tables come from the same model definition the program reads, so that both sides agree on
// every block, but they are read here on the exchange's own terms.
class ExchangeMemory final {
public:
    // Reads the model definition and the data file (or starts from zeros when dataFile is empty).
    // Nothing is taken unless both are whole and sound; the error names the file and the key.
    std::optional<QString> load(const QString& modelFile, const QString& dataFile);

    DataImage& image() { return m_image; }
    const DataImage& image() const { return m_image; }

    const QList<BlockRange>& blocks() const { return m_blocks; }
    const QList<BlockRange>& speedDialBlocks() const { return m_speedDial; }
    const QList<BlockRange>& facBlocks() const { return m_fac; }
    const SystemOffsets& offsets() const { return m_offsets; }
    int smdrAddress() const { return m_smdrAddr; }

    uint8_t modelNumber() const { return m_image.byte(m_offsets.mpuVer); }
    QByteArray read(const BlockRange& r) const { return m_image.bytes(r.address, r.length); }
    void write(const BlockRange& r, const QByteArray& data) {
        m_image.setBytes(r.address, data.left(r.length));
    }

private:
    DataImage m_image;
    QList<BlockRange> m_blocks;
    QList<BlockRange> m_speedDial;
    QList<BlockRange> m_fac;
    SystemOffsets m_offsets;
    int m_smdrAddr = 0;
};

}  // namespace pabx::sim
