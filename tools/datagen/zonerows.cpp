/*
 * Holds the fixed row tables of Zone100 (label and default) and Zone200 (label, value-domain name
 * and default), and builds the value domains the Zone200 rows name. The row lists are built once
 * and shared. The domains are rebuilt per call, since the speed-dial size list comes from the
 * model. Each domain name used by a Zone200 row is defined by Zone200Domains, except the one row
 * with an empty name.
 */
#include "zonerows.h"

#include "shippedmodels.h"

namespace pabx::datagen {

// 51 rows, as many as the largest max100 of the shipped models (QX-1228); the other models set
// fewer.
const QList<Zone100Row>& Zone100Rows() {
    static const QList<Zone100Row> rows = {
        {QStringLiteral("Hook-flash time, longest (x10 ms)"), 80},
        {QStringLiteral("Hook-flash time, shortest (x10 ms)"), 10},
        {QStringLiteral("First-digit time-out (s)"), 10},
        {QStringLiteral("Inter-digit time-out (s)"), 5},
        {QStringLiteral("Forward on no answer after (s)"), 15},
        {QStringLiteral("Hold recall time (s)"), 60},
        {QStringLiteral("Transfer recall time (s)"), 30},
        {QStringLiteral("Park recall time (s)"), 90},
        {QStringLiteral("Camp-on recall time (s)"), 30},
        {QStringLiteral("Operator recall time (s)"), 45},
        {QStringLiteral("Call duration warning (min)"), 10},
        {QStringLiteral("CO disconnect detection (x100 ms)"), 5},
        {QStringLiteral("CO flash time (x10 ms)"), 60},
        {QStringLiteral("CO pause time (s)"), 2},
        {QStringLiteral("DTMF tone length (x10 ms)"), 10},
        {QStringLiteral("DTMF pause length (x10 ms)"), 10},
        {QStringLiteral("Dial tone wait time (x100 ms)"), 30},
        {QStringLiteral("Ring detection time (x10 ms)"), 30},
        {QStringLiteral("Ring end detection time (s)"), 6},
        {QStringLiteral("SMDR start delay (s)"), 10},
        {QStringLiteral("Caller ID wait time (s)"), 4},
        {QStringLiteral("Door phone ring time (s)"), 20},
        {QStringLiteral("Door open relay time (s)"), 3},
        {QStringLiteral("Paging time limit (s)"), 45},
        {QStringLiteral("Auto-answer delay (rings)"), 3},
        {QStringLiteral("DISA answer delay (rings)"), 2},
        {QStringLiteral("DISA digit time-out (s)"), 8},
        {QStringLiteral("Voice mail answer delay (rings)"), 4},
        {QStringLiteral("Night service switch delay (min)"), 0},
        {QStringLiteral("Hunt group no-answer time (s)"), 20},
        {QStringLiteral("Queue waiting time (s)"), 60},
        {QStringLiteral("Music on hold level (0-15)"), 8},
        {QStringLiteral("Ring volume (0-15)"), 12},
        {QStringLiteral("Paging volume (0-15)"), 10},
        {QStringLiteral("Line lockout time (s)"), 30},
        {QStringLiteral("Alarm ring time (s)"), 60},
        {QStringLiteral("Wake-up call ring time (s)"), 60},
        {QStringLiteral("Conference time limit (min)"), 30},
        {QStringLiteral("Busy tone before lockout (s)"), 10},
        {QStringLiteral("Howler tone time (s)"), 30},
        {QStringLiteral("CO release guard time (x100 ms)"), 15},
        {QStringLiteral("CO seize guard time (x100 ms)"), 10},
        {QStringLiteral("Polarity reversal detection (x10 ms)"), 20},
        {QStringLiteral("Forced release time (min)"), 0},
        {QStringLiteral("Hot line delay (s)"), 2},
        {QStringLiteral("Message lamp flash rate (x100 ms)"), 5},
        {QStringLiteral("Call-back ring time (s)"), 30},
        {QStringLiteral("Account code entry time (s)"), 10},
        {QStringLiteral("CO-to-CO call limit (min)"), 30},
        {QStringLiteral("Override warning tone time (s)"), 3},
        {QStringLiteral("Intercom ring time (s)"), 30},
    };
    return rows;
}

// 61 rows, as many as the largest zone200Rows of the shipped models (QX-1228). Each list row's
// default is below its domain's item count: SystemMode 2 of three items, AccessCode 2 of three,
// TimeFormat 1 of two.
const QList<Zone200Row>& Zone200Rows() {
    static const QList<Zone200Row> rows = {
        {QStringLiteral("System mode at start-up"), QStringLiteral("SystemMode"), 2},
        {QStringLiteral("Night service switching"), QStringLiteral("NightSwitch"), 1},
        {QStringLiteral("Extension dialling"), QStringLiteral("DialMode"), 0},
        {QStringLiteral("Operator station"), QStringLiteral("Operator"), 0},
        {QStringLiteral("Call waiting tone"), QStringLiteral("OffOn"), 1},
        {QStringLiteral("Extension number digits"), QStringLiteral("ExtDigits"), 3},
        {QStringLiteral("CO line access code"), QStringLiteral("AccessCode"), 2},
        {QStringLiteral("Operator access code"), QStringLiteral("OperatorCode"), 0},
        {QStringLiteral("Intercom answer mode"), QStringLiteral("AnswerMode"), 0},
        {QStringLiteral("Forward on busy"), QStringLiteral("OffOn"), 1},
        {QStringLiteral("Forward on no answer"), QStringLiteral("OffOn"), 1},
        {QStringLiteral("Do not disturb"), QStringLiteral("OffOn"), 1},
        {QStringLiteral("Call pickup"), QStringLiteral("OffOn"), 1},
        {QStringLiteral("Paging"), QStringLiteral("OffOn"), 1},
        {QStringLiteral("Music on hold source"), QStringLiteral("MusicSource"), 0},
        {QStringLiteral("Background music"), QStringLiteral("OffOn"), 0},
        {QStringLiteral("Conference calls"), QStringLiteral("OffOn"), 1},
        {QStringLiteral("Camp-on"), QStringLiteral("OffOn"), 1},
        {QStringLiteral("Call back"), QStringLiteral("OffOn"), 1},
        {QStringLiteral("Call park"), QStringLiteral("OffOn"), 1},
        {QStringLiteral("Account code entry"), QStringLiteral("AccountMode"), 0},
        {QStringLiteral("Toll restriction"), QStringLiteral("TollLevel"), 2},
        {QStringLiteral("SMDR output"), QStringLiteral("OffOn"), 0},
        {QStringLiteral("SMDR of incoming calls"), QStringLiteral("OffOn"), 0},
        {QStringLiteral("Caller ID display"), QStringLiteral("CallerId"), 1},
        {QStringLiteral("Speed-dial table size"), QStringLiteral("SPDSize"), 0},
        {QStringLiteral("Speed-dial codes free of toll check (from:to)"), QString(), 0},
        {QStringLiteral("Speed-dial names"), QStringLiteral("OffOn"), 0},
        {QStringLiteral("Door phone"), QStringLiteral("OffOn"), 1},
        {QStringLiteral("Door open relay"), QStringLiteral("DoorRelay"), 0},
        {QStringLiteral("DISA"), QStringLiteral("OffOn"), 0},
        {QStringLiteral("Auto attendant"), QStringLiteral("OffOn"), 0},
        {QStringLiteral("Voice mail"), QStringLiteral("OffOn"), 0},
        {QStringLiteral("Hot line"), QStringLiteral("OffOn"), 1},
        {QStringLiteral("Hunting"), QStringLiteral("Hunting"), 0},
        {QStringLiteral("Transfer of CO calls"), QStringLiteral("OffOn"), 1},
        {QStringLiteral("CO-to-CO transfer"), QStringLiteral("OffOn"), 0},
        {QStringLiteral("Last number redial"), QStringLiteral("OffOn"), 1},
        {QStringLiteral("Flash on CO lines"), QStringLiteral("OffOn"), 1},
        {QStringLiteral("Hook-flash function"), QStringLiteral("FlashFunction"), 0},
        {QStringLiteral("Executive override"), QStringLiteral("OffOn"), 0},
        {QStringLiteral("Privacy"), QStringLiteral("OffOn"), 1},
        {QStringLiteral("Alarm sensor input"), QStringLiteral("OffOn"), 0},
        {QStringLiteral("Date display format"), QStringLiteral("DateFormat"), 0},
        {QStringLiteral("Time display format"), QStringLiteral("TimeFormat"), 1},
        {QStringLiteral("Display language"), QStringLiteral("DisplayLanguage"), 0},
        {QStringLiteral("Ring-back tone source"), QStringLiteral("RingBackSource"), 0},
        {QStringLiteral("Dial tone type"), QStringLiteral("DialTone"), 0},
        {QStringLiteral("Busy tone detection"), QStringLiteral("OffOn"), 1},
        {QStringLiteral("Polarity reversal detection"), QStringLiteral("OffOn"), 0},
        {QStringLiteral("Remote programming"), QStringLiteral("OffOn"), 1},
        {QStringLiteral("Remote programming by modem"), QStringLiteral("OffOn"), 1},
        {QStringLiteral("Power failure transfer"), QStringLiteral("OffOn"), 1},
        {QStringLiteral("Battery alarm"), QStringLiteral("OffOn"), 1},
        {QStringLiteral("Least cost routing"), QStringLiteral("OffOn"), 0},
        {QStringLiteral("Emergency numbers"), QStringLiteral("OffOn"), 1},
        {QStringLiteral("Wake-up calls"), QStringLiteral("OffOn"), 0},
        {QStringLiteral("Room status"), QStringLiteral("OffOn"), 0},
        {QStringLiteral("Message waiting"), QStringLiteral("OffOn"), 1},
        {QStringLiteral("Call duration display"), QStringLiteral("OffOn"), 1},
        {QStringLiteral("Clock correction (s per week)"), QStringLiteral("Timer15"), 0},
    };
    return rows;
}

// Only SPDSize depends on the model: its ten items come from speedDialSizes, giving "10 codes" to
// "100 codes" for QX-824 and starting with "0 codes" for QX-816F.
QList<ValueDomain> Zone200Domains(const ModelSpec& model) {
    QStringList sizes;
    for (int n : model.speedDialSizes) sizes << QStringLiteral("%1 codes").arg(n);
    // A list domain has empty bounds (0, 0) and carries its items.
    auto list = [](const char* name, std::initializer_list<const char*> items) {
        ValueDomain d{QString::fromLatin1(name), 0, 0, {}};
        for (const char* item : items) d.items << QString::fromUtf8(item);
        return d;
    };
    // A range domain has only bounds and no items; ExtDigits allows 2 to 4 and Timer15 0 to 15.
    auto range = [](const char* name, int lo, int hi) {
        return ValueDomain{QString::fromLatin1(name), lo, hi, {}};
    };
    // Names must match the domain names in Zone200Rows exactly; a row naming a domain absent here
    // would have none to look up.
    return {
        list("OffOn", {"Off", "On"}),
        list("SystemMode", {"Day service", "Night service", "Automatic by time table"}),
        list("NightSwitch", {"Manual", "Automatic"}),
        list("DialMode", {"DTMF", "Pulse", "Automatic"}),
        list("Operator", {"First listed station", "Operator group", "None"}),
        range("ExtDigits", 2, 4),
        list("AccessCode", {"0", "8", "9"}),
        list("OperatorCode", {"0", "9", "None"}),
        list("AnswerMode", {"Ring", "Voice announce", "Hands-free"}),
        list("MusicSource", {"Internal", "External", "Silence"}),
        list("AccountMode", {"None", "Verified", "Forced"}),
        range("TollLevel", 0, 7),
        list("CallerId", {"Off", "FSK", "DTMF"}),
        ValueDomain{QStringLiteral("SPDSize"), 0, 0, sizes},
        list("DoorRelay", {"Relay 1", "Relay 2"}),
        list("Hunting", {"Sequential", "Circular"}),
        list("FlashFunction", {"Transfer", "Hold", "Flash to the CO line"}),
        list("DateFormat", {"DD/MM/YY", "MM/DD/YY"}),
        list("TimeFormat", {"12 hours", "24 hours"}),
        list("DisplayLanguage", {"English", "Second language"}),
        list("RingBackSource", {"Tone", "Music on hold"}),
        list("DialTone", {"Continuous", "Interrupted"}),
        range("Timer15", 0, 15),
    };
}

}  // namespace pabx::datagen
