#include "modemcommands.h"

namespace pabx {

QByteArray ModemSetUpCommand() {
    return QByteArray("ATS11=100\r") + QByteArray(1, '\0');
}

QByteArray ModemDialCommand(const QString& number, int dialType) {
    QByteArray command("ATQ0");
    command += dialType == 0 ? "D,," : "DT,,";
    command += number.toLatin1();
    command += ",\r";
    return command;
}

QByteArray ModemHangUpCommand(bool withTerminator) {
    QByteArray command("ATH0\r");
    if (withTerminator) command += '\0';
    return command;
}

QString DialNumberProblem(const QString& number) {
    static const QString kDialCharacters = QStringLiteral("0123456789*#,WPT!@");
    if (number.size() > MaxDialNumberLength)
        return QStringLiteral("The telephone number is %1 characters long; a modem dials at most %2.")
            .arg(number.size())
            .arg(MaxDialNumberLength);
    for (const QChar c : number) {
        if (kDialCharacters.contains(c)) continue;
        const QString shown =
            c.isPrint() && !c.isSpace()
                ? QStringLiteral("\"%1\"").arg(c)
                : QStringLiteral("the character U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        return QStringLiteral(
                   "The telephone number holds %1, which a modem does not dial. A number may hold only "
                   "the digits 0-9, * # , and W P T ! @.")
            .arg(shown);
    }
    return {};
}

}  // namespace pabx
