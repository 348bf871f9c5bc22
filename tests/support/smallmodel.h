#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace pabx::test {

// A small model of the test's own: a complete model definition and a data file that fits it, written
// by code so that every byte of the fixture has a source. The memory is filled with a pattern that
// differs from block to block, so a block stored in the wrong place shows.
struct SmallModel {
    // What to write.
    int model = 5;
    QByteArray family = "Na";
    bool fac = false;  // a model with a force-account-code table of its own (family "F", model 3)
    QByteArray password = QByteArray::fromHex("010203045F5F5F5F");  // digit codes in Zone301's first block
    QString name = QStringLiteral("small.ini");

    // The layout the definition gives (filled in by write()).
    struct Range {
        int address = 0;
        int length = 0;
    };
    QList<Range> blocks;
    QList<Range> speedDialBlocks;
    QList<Range> facBlocks;
    int zone301Block = 2;
    int smdrAddr = 5300;
    int zoneSpdNumber = 4000;
    int zoneSpdName = 4178;
    // System-parameter offsets.
    int mpuVer = 0, sysTrfMax = 6, stTotal = 7, tkTotal = 8, maxSt = 9, maxTk = 10, stType = 16, stSlot = 272,
        stNdx = 528, ipuCardIns = 784, stPos = 912;

    QString definitionPath;  // define/<name> under the root
    QString dataPath;        // dbf/<name without .ini>.qvr

    // Writes define/<name> and dbf/<base>.qvr under root; false when a file could not be written.
    bool write(const QString& root);

    QByteArray definitionText() const;
    QByteArray dataImage() const;
    static uint8_t patternByte(int offset) { return uint8_t((offset * 7 + offset / 256 + 3) & 0xFF); }
};

}  // namespace pabx::test
