#pragma once

#include <QByteArray>
#include <QString>

namespace pabx {

struct TextTable;

// The commands the program gives a Hayes modem on the line, byte for byte.

// The set-up before a dial: "ATS11=100", CR and a zero byte.
QByteArray ModemSetUpCommand();
// The dial: "ATQ0", "D,," (dial type 0, the modem's own way) or "DT,," (any other type, tone), the
// number, "," and CR.
QByteArray ModemDialCommand(const QString& number, int dialType);
// The hang-up: "ATH0" and CR; withTerminator adds a zero byte, as a declined dial and the status
// box's Disconnect send it.
QByteArray ModemHangUpCommand(bool withTerminator);

// A telephone number goes into the modem's command line, so it may hold only what a dial string
// holds: the digits, * # , and the modem's dial modifiers W P T ! @, at most MaxDialNumberLength of
// them. An empty text when the number may be dialled, else what is wrong with it, in the words of
// the texts given.
constexpr int MaxDialNumberLength = 40;
QString DialNumberProblem(const QString& number, const TextTable& texts);

}  // namespace pabx
