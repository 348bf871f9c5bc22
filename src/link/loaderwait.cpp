/*
 * Finds loader texts in received chunks, and waits on the link until a condition over those chunks
 * holds or the time runs out.
 */
#include "loaderwait.h"

#include <QElapsedTimer>
#include <cstring>

#include "link.h"

namespace pabx {

bool LoaderTextIn(const QByteArray& chunk, const char* text) {
    const qsizetype end = chunk.indexOf('\0');
    const QByteArrayView readable = end < 0 ? QByteArrayView(chunk) : QByteArrayView(chunk).first(end);
    return readable.contains(QByteArrayView(text, qsizetype(std::strlen(text))));
}

QCoro::Task<bool> WaitForLoader(Link& link, std::function<bool()> done, int limit,
                                std::function<bool()> restart) {
    if (done()) co_return true;
    // The tick is at least 1 ms, so the division below never divides by zero.
    const qint64 tickMs = std::max(1, link.timing().tickMs);
    // With limit 5 and ticks of 1000 ms, the wait may last 6000 ms in all.
    const qint64 allowedMs = qint64(limit + 1) * tickMs;
    QElapsedTimer clock;
    clock.start();
    while (true) {
        const qint64 leftMs = allowedMs - clock.elapsed();
        if (leftMs <= 0) co_return false;
        // The link counts in whole ticks from the moment a wait begins.
        const int ticks = int((leftMs + tickMs - 1) / tickMs);
        const bool answered = co_await link.waitForReply(ticks);
        if (!answered) co_return false;
        if (done()) co_return true;
        // The whole allowance starts again from this chunk.
        if (restart && restart()) clock.restart();
    }
}

}  // namespace pabx
