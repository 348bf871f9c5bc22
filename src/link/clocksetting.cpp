#include "clocksetting.h"

#include "frames.h"
#include "link.h"

namespace pabx {

ClockValues ClockValuesOf(const QDateTime& when) {
    // Qt counts the days of the week from Monday = 1 to Sunday = 7.
    return ClockValuesOf(when.date(), when.time(), when.date().dayOfWeek() % 7);
}

ClockValues ClockValuesOf(const QDate& date, const QTime& time, int dayOfWeek) {
    ClockValues v;
    v.second = uint8_t(time.second());
    v.minute = uint8_t(time.minute());
    v.hour = uint8_t(time.hour());
    v.day = uint8_t(date.day());
    v.month = uint8_t(date.month());
    v.year = uint8_t((date.year() + 48) & 0xFF);
    v.dayOfWeek = uint8_t(dayOfWeek);
    return v;
}

QByteArray ClockSettingFrame(const ClockValues& v) {
    QByteArray payload(1, '\0');
    for (const uint8_t value : {v.second, v.minute, v.hour, v.day, v.month, v.year, v.dayOfWeek})
        payload.append(char(value));
    return BuildCommandFrame(uint8_t(ControlCode::SetClock), payload);
}

QCoro::Task<bool> SendClockSetting(Link& link, ClockValues values) {
    // A new exchange with the exchange: a Disconnect of an earlier transfer does not end this wait.
    link.clearAbort();
    link.TxFrame = ClockSettingFrame(values);
    if (!link.port().send(link.TxFrame)) co_return false;
    const bool answered = co_await link.waitForReply(link.timing().replyWaitTicks);
    co_return answered&& link.ClassifyReply() == ReplyClass::ReplyData;
}

}  // namespace pabx
