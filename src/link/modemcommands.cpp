/*
 * Builds the byte strings sent to the modem, and checks a telephone number before it goes into the
 * dial command.
 */
#include "modemcommands.h"

#include "uitext/texttable.h"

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

QString DialNumberProblem(const QString& number, const TextTable& texts) {
    static const QString kDialCharacters = QStringLiteral("0123456789*#,WPT!@");
    // The length is checked before the characters, so a number that is too long and also holds bad
    // characters reports only its length.
    if (number.size() > MaxDialNumberLength)
        return texts.messageString(52).arg(number.size()).arg(MaxDialNumberLength);
    for (const QChar c : number) {
        if (kDialCharacters.contains(c)) continue;
        // Only the first bad character is reported. A blank or a control character is shown as its
        // four-digit hexadecimal code, so a tab shows as 0009.
        const QString shown = c.isPrint() && !c.isSpace()
                                  ? QStringLiteral("\"%1\"").arg(c)
                                  : texts.messageString(54).arg(c.unicode(), 4, 16, QLatin1Char('0'));
        return texts.messageString(53).arg(shown);
    }
    return {};
}

}  // namespace pabx
