/*
 * Builds the session's parts in declaration order, so the port exists before the link over it, and
 * the link and texts exist before the receive handler. A null port from the caller is replaced by
 * the real serial port.
 */
#include "session.h"

#include "link/qtserialport.h"

namespace pabx {

namespace {
std::unique_ptr<SerialPort> orRealPort(std::unique_ptr<SerialPort> port) {
    return port ? std::move(port) : std::make_unique<QtSerialPort>();
}
}  // namespace

Session::Session(std::unique_ptr<SerialPort> port, QObject* parent)
    : QObject(parent),
      m_folder(ProgramFolder::current()),
      m_port(orRealPort(std::move(port))),
      m_link(*m_port),
      m_receiveHandler(m_link, m_texts) {}

Session::~Session() = default;

void Session::setDataFilePath(const QString& path) {
    // Setting the same path again emits no dataFileChanged.
    if (m_state.DataFilePath == path) return;
    m_state.DataFilePath = path;
    emit dataFileChanged(path);
}

}  // namespace pabx
