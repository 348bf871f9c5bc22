#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace pabx {

// Station and CO line names: twelve bytes, one Latin-1 character each.
constexpr int NameLength = 12;

// The name the bytes hold: the characters up to the first zero byte.
QString NameText(const QByteArray& bytes);
// The twelve bytes of a typed name: cut to twelve characters, padded with blanks. Nothing when a
// character has no Latin-1 code: such a name is refused, never stored with a stand-in.
std::optional<QByteArray> NameBytes(const QString& text);

}  // namespace pabx
