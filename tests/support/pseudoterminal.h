#pragma once

#include <QByteArray>
#include <QString>

namespace pabx::test {

// A pseudo-terminal pair: the program opens the device path as its serial port, the test reads and
// writes the other end as the exchange would.
class PseudoTerminal final {
public:
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    bool isValid() const { return m_master >= 0; }
    QString devicePath() const { return m_device; }

    void write(const QByteArray& bytes);
    // Reads what has arrived within timeoutMs (returns early once at least minBytes are there).
    QByteArray read(int minBytes, int timeoutMs);

private:
    int m_master = -1;
    int m_slave = -1;  // kept open so the line stays up between the program's opens
    QString m_device;
};

}  // namespace pabx::test
