#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace pabx::sim {

// The log of the line, one line per event, written as it happens so that it survives a crash:
//   <ms> rx <hex>          a whole, sound frame received
//   <ms> rx-bad <hex>      a frame whose header bytes or checksum are wrong
//   <ms> rx-partial <hex>  the start of a frame that never completed
//   <ms> rx-text <hex>     bytes that begin no frame
//   <ms> rx-modem <hex>    bytes the modem took as commands
//   <ms> rx-loader <hex>   bytes the boot loader received
//   <ms> tx <hex>          bytes written to the line, one write per line
//   <ms> note <text>       what the exchange made of it
class LineLog final {
public:
    LineLog();
    bool open(const QString& path);
    // Every line also to the standard error, for a person watching the line.
    void setEcho(bool echo) { m_echo = echo; }
    void line(const QString& tag, const QString& text);
    void rx(const QString& tag, const QByteArray& bytes);
    void tx(const QByteArray& bytes);
    void note(const QString& text);
    qint64 elapsed() const { return m_clock.elapsed(); }

private:
    QFile m_file;
    QElapsedTimer m_clock;
    bool m_echo = false;
};

// What the exchange keeps besides its memory, for the tests to read back: the clock it was set to,
// the SMDR code, the modem's commands, the boot loader's doings.
struct SimState {
    QJsonObject clock;  // the last clock setting, empty until one arrived
    int clockSettings = 0;
    QByteArray smdrCoded;      // the 8 coded SMDR bytes of the last setting
    QJsonArray modemCommands;  // every command line the modem took, as text
    QJsonArray dialled;        // the dial strings, as typed after "D"
    int hangUps = 0;
    QString mode = QStringLiteral("exchange");
    QJsonArray loaderCommands;
    int loaderEntries = 0;
    int erased = 0;
    QJsonObject xmodem;    // packets, naks, duplicates, complete, cancelled
    int uploadBlocks = 0;  // blocks stored by uploads
    int nakReplies = 0;    // negative answers sent

    QJsonObject toJson() const;
};

}  // namespace pabx::sim
