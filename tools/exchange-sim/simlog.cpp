/*
 * Keeps the line log and turns the state record into JSON for the tests. LineLog stamps each line
 * with the milliseconds since it was constructed, echoes it to the standard error when echo is
 * set, and appends it to the file. rx and tx differ only in the tag, and both render their bytes
 * through hexText.
 */
#include "simlog.h"

#include <cstdio>

#include "linebytes.h"

namespace pabx::sim {

LineLog::LineLog() {
    m_clock.start();
}

bool LineLog::open(const QString& path) {
    m_file.setFileName(path);
    return m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
}

void LineLog::line(const QString& tag, const QString& text) {
    // With neither a file nor echo there is nowhere to write, so the line is not even formatted.
    if (!m_file.isOpen() && !m_echo) return;
    const QByteArray l = QStringLiteral("%1 %2 %3\n").arg(m_clock.elapsed()).arg(tag, text).toUtf8();
    if (m_echo) std::fputs(l.constData(), stderr);
    if (!m_file.isOpen()) return;
    m_file.write(l);
    // Flushing after every line keeps the file complete up to the last event if the process dies.
    m_file.flush();
}

void LineLog::rx(const QString& tag, const QByteArray& bytes) {
    line(tag, hexText(bytes));
}

void LineLog::tx(const QByteArray& bytes) {
    line(QStringLiteral("tx"), hexText(bytes));
}

void LineLog::note(const QString& text) {
    line(QStringLiteral("note"), text);
}

QJsonObject SimState::toJson() const {
    QJsonObject o;
    // A null value, not an empty object, tells the reader that no clock setting has arrived yet.
    o.insert(QLatin1String("clock"), clock.isEmpty() ? QJsonValue() : QJsonValue(clock));
    o.insert(QLatin1String("clockSettings"), clockSettings);
    // Uppercase hex without separators; it is an empty string until a setting arrives.
    o.insert(QLatin1String("smdrCoded"), QString::fromLatin1(smdrCoded.toHex().toUpper()));
    o.insert(QLatin1String("modemCommands"), modemCommands);
    o.insert(QLatin1String("dialled"), dialled);
    o.insert(QLatin1String("hangUps"), hangUps);
    o.insert(QLatin1String("mode"), mode);
    o.insert(QLatin1String("loaderCommands"), loaderCommands);
    o.insert(QLatin1String("loaderEntries"), loaderEntries);
    o.insert(QLatin1String("erased"), erased);
    o.insert(QLatin1String("xmodem"), xmodem);
    o.insert(QLatin1String("uploadBlocks"), uploadBlocks);
    o.insert(QLatin1String("nakReplies"), nakReplies);
    return o;
}

}  // namespace pabx::sim
