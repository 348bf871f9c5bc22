#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cstdint>

namespace pabx {

class Link;

// The seven values the exchange's clock is set to, plain binary.
struct ClockValues {
    uint8_t second = 0;
    uint8_t minute = 0;
    uint8_t hour = 0;       // 0 to 23
    uint8_t day = 1;        // day of the month
    uint8_t month = 1;      // 1 to 12
    uint8_t year = 0;       // (year + 48) modulo 256: the year less 2000 for 2000 to 2255
    uint8_t dayOfWeek = 0;  // 0 Sunday to 6 Saturday

    bool operator==(const ClockValues&) const = default;
};

// The values of a date and time, the day of the week taken from the date.
ClockValues ClockValuesOf(const QDateTime& when);
// The values the user entered: the day of the week as chosen, whatever the date says.
ClockValues ClockValuesOf(const QDate& date, const QTime& time, int dayOfWeek);

// The clock setting on the line: 01 FE 33 00 CC FF 08 00, the seven values in the order second,
// minute, hour, day, month, year, day of week, and their checksum.
QByteArray ClockSettingFrame(const ClockValues& values);

// Sends the clock setting and waits once for the exchange's answer. Only a data answer sets the
// clock: a command frame (its acknowledgement or its refusal included), anything else or silence is a
// failure, and so is a port that does not take the frame. Nothing is sent again.
QCoro::Task<bool> SendClockSetting(Link& link, ClockValues values);

}  // namespace pabx
