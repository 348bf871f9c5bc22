#pragma once

#include <QString>
#include <stdexcept>

namespace pabx {

// The program's own failure: raised where a step cannot go on (an image offset outside the image,
// a value that is not a number where a number is needed). The event boundary shows its message in a
// message box and the program goes on.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

}  // namespace pabx
